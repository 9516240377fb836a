#pragma once

#include "scene/effects/ParticlePreset.h"

namespace kivo {

/// The red flash in which an enemy dies.
class EnemyDeath3Particle final : public PresetOf<EnemyDeath3Particle> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// Stars where a firefly is picked up.
class FireflyDepositParticle final : public PresetOf<FireflyDepositParticle> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// Sparks where a firefly enters a flower.
class FireflyDisappearParticle final : public PresetOf<FireflyDisappearParticle> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// The flash on the hero when a boss strikes.
class KivoBossHitFx final : public PresetOf<KivoBossHitFx> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// Sparks as the hero leaves a magnet, coil or cannon.
class KivoJumpImpulsion final : public PresetOf<KivoJumpImpulsion> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// The smoke that goes with those sparks.
class KivoJumpImpulsionSmoke final : public PresetOf<KivoJumpImpulsionSmoke> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// The widening glow that goes with them.
class Propulsion_Magnet_1 final : public PresetOf<Propulsion_Magnet_1> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

/// A haze that closes in as a magnet takes the hero.
class MagnetSnapIn final : public PresetOf<MagnetSnapIn> {
public:
    bool initWithTotalParticles(int totalParticles) override;
};

} // namespace kivo
