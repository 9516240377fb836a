#pragma once

#include "engine/nodes/ParticleEmitter.h"
#include "objects/hero/HeroTypes.h"

#include <array>

namespace kivo {

class HeroLooks;

/// The hero's particles: the aura of its polarity and the bursts of what it does. They stand beside the hero in the
/// level, so that they stay behind as it moves on.
class HeroEffects final {
public:
    HeroEffects(Node& hero, HeroLooks& looks) : m_hero(hero), m_looks(looks) {}

    /// Colours the glow to match.
    void setAuraPolarity(AuraKind kind);
    AuraKind getAuraKind() const { return m_auraKind; }
    void updateAura(HeroState state);

    void playMagnetSnapInParticle();
    void playKivoJumpOutPolarizedParticle();
    void playFireflyCollectedAnimation(Point position);
    void playEnemyDeathParticleAnimation(Point position);
    void playDieFromBossAnimation();
    void playGrassParticle();

private:
    void initAuraParticle();
    void addBesideHero(ParticleEmitter* emitter, Point position);
    void playOnce(ParticleEmitter* emitter, Point position);

    Node& m_hero;
    HeroLooks& m_looks;
    Ref<ParticleEmitter> m_aura;
    AuraKind m_auraKind = AuraKind::None;
    std::array<Ref<ParticleEmitter>, 3> m_jumpOut;
};

} // namespace kivo
