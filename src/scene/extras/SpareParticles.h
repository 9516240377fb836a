#pragma once

#include "scene/effects/ParticlePreset.h"

namespace kivo {

// Both keep the emitter's default colours, which are transparent: whoever uses one has to set them.

/// Glowing motes over a menu; it also needs a duration.
class MainMenuParticleSnow final : public PresetOf<MainMenuParticleSnow> {
public:
    static constexpr int DEFAULT_PARTICLES = 60;

    static MainMenuParticleSnow* emitterWithDefaultEmitter() { return create(DEFAULT_PARTICLES); }

    bool initWithTotalParticles(int totalParticles) override;
};

/// Slanting rain. It always has 100 drops, whatever is asked for.
class ParticleRain final : public PresetOf<ParticleRain> {
public:
    static ParticleRain* createWithTotalParticles(int totalParticles) { return create(totalParticles); }

    bool initWithTotalParticles(int totalParticles) override;
};

} // namespace kivo
