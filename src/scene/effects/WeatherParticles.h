#pragma once

#include "scene/effects/ParticlePreset.h"

namespace kivo {

/// Weather is put at the camera's position every frame, and keeps just outside the view from there.
class WeatherPreset : public ParticlePreset {
public:
    void setPosition(Point position) override { ParticlePreset::setPosition(position + m_offset); }

protected:
    void setOffset(Point offset) { m_offset = offset; }

private:
    Point m_offset;
};

/// Leaves tumbling from above.
class LeafParticle final : public PresetOf<LeafParticle, WeatherPreset> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// Blades of grass blown in from the right.
class LevelGrassParticle final : public PresetOf<LevelGrassParticle, WeatherPreset> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// Snowflakes.
class SnowFx final : public PresetOf<SnowFx, WeatherPreset> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// Banks of fog drifting in from the right.
class SnowFog final : public PresetOf<SnowFog, WeatherPreset> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

} // namespace kivo
