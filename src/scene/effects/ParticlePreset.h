#pragma once

#include "engine/nodes/ParticleEmitter.h"

namespace kivo {

/// An emitter whose class fixes its look; whoever makes one chooses only the number of particles and the place.
class ParticlePreset : public ParticleEmitter {
protected:
    /// `image` is a resource name. It is loaded in 16 bits on small screens.
    bool initPreset(int totalParticles, const char* image, float scale, const ParticleSettings& look);
};

/// Gives a preset its factory.
template <class Preset, class Base = ParticlePreset>
class PresetOf : public Base {
public:
    static Preset* create(int totalParticles) { return make<Preset>(&Preset::initWithTotalParticles, totalParticles); }
};

} // namespace kivo
