/*
 * Defines the looks of short particle bursts. Each method fills a ParticleSettings and passes it
 * to initPreset() with a texture and the caller's particle total. Where a setting has two values,
 * the second is the spread around the first. Settings that a preset leaves out keep the defaults
 * of ParticleSettings.
 */
#include "scene/effects/BurstParticles.h"

#include <limits>

namespace kivo {
namespace {

// A spread of 360 covers the full circle, whatever the base angle.
constexpr Varied<float> ALL_ROUND{360, 360};
constexpr Point FAINT_UPDRAUGHT{1.15f, 1.58f};
// Makes all the particles due in the first instant, however short the duration.
constexpr float ALL_AT_ONCE = std::numeric_limits<float>::infinity();

} // namespace

// Asks for 0.14 × 1500 = 210 particles, so a smaller total is what limits the burst. The negative
// radial acceleration pulls against the outward speed: at -1000, a speed of 296 is used up after
// about 0.3 s, which is also the longest life.
bool EnemyDeath3Particle::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.14f,
        .emissionRate = 1500,
        .life = {0.05f, 0.25f},
        .angle = ALL_ROUND,
        .startSize = {64},
        .endSize = {0},
        .startColor = {{1, 0.3f, 0.3f, 0.8f}},
        .endColor = {{1, 0, 0.017f, 0}},
        .speed = {296},
        .radialAcceleration = {-1000, 500},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Free,
    };
    return initPreset(totalParticles, "Content/Texture/FX/b2.png", 1.2f, look);
}

// The sparsest of these effects: 0.2 × 30 = 6 particles.
bool FireflyDepositParticle::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.2f,
        .emissionRate = 30,
        .life = {0.3f, 0.1f},
        .angle = {90, 360},
        .startSize = {60},
        .endSize = {0},
        .startColor = {{1, 1, 1, 1}, {0, 0, 0, 0.5f}},
        .endColor = {{1, 0.5f, 0, 1}, {0, 0, 0, 0.1f}},
        .speed = {1},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/etoile02.png", 1, look);
}

// The rate is far above what is needed, so the total decides the number: the 50 asked for by a
// landing firefly are due within 0.005 s. They grow from nothing while they fade.
bool FireflyDisappearParticle::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.1f,
        .emissionRate = 10000,
        .life = {1, 1},
        .angle = ALL_ROUND,
        .startSize = {0},
        .endSize = {15},
        .startColor = {{1, 1, 0.5f, 1}, {0, 0, 0, 0.1f}},
        .endColor = {{0, 0, 0, 0}},
        .gravity = FAINT_UPDRAUGHT,
        .speed = {100},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/b4.png", 1, look);
}

bool KivoBossHitFx::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.01f,
        .emissionRate = 1000,
        .life = {1.5f},
        .startSize = {80},
        .endSize = {100},
        .startColor = {{1, 1, 1, 1}},
        .endColor = {{1, 1, 1, 0.5f}},
        .speed = {1},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/FXHeroHit.png", 0.8f, look);
}

// The base life is 0, so how long a particle lasts comes from the spread alone, at most 0.318 s.
bool KivoJumpImpulsion::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.01f,
        .emissionRate = ALL_AT_ONCE,
        .life = {0, 0.318f},
        .angle = ALL_ROUND,
        .startSize = {2},
        .endSize = {5, 2},
        .startColor = {{1, 1, 1, 1}},
        .endColor = {{0.5f, 0.5f, 1, 0.3f}, {0, 0, 0.22f, 0}},
        .gravity = FAINT_UPDRAUGHT,
        .speed = {200},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/perticule_point_01.png", 0.5f, look);
}

// 0.03 × 2000 = 60 puffs, which swell to about five times their size as they fade; the spin
// spreads keep them from turning in step.
bool KivoJumpImpulsionSmoke::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.03f,
        .emissionRate = 2000,
        .life = {0.5f},
        .angle = ALL_ROUND,
        .startSize = {20, 2},
        .endSize = {100},
        .startSpin = {0, 90},
        .endSpin = {180, 90},
        .startColor = {{0.83f, 0.75f, 0.77f, 0.5f}},
        .endColor = {{0.64f, 0.6f, 0.58f, 0}},
        .gravity = FAINT_UPDRAUGHT,
        .speed = {120},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/brume03.png", 0.5f, look);
}

// Sets neither speed nor angle: the effect lies in the growth from 0 to 150 while the glow fades
// out.
bool Propulsion_Magnet_1::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.01f,
        .emissionRate = 1000,
        .life = {0.5f},
        .startSize = {0},
        .endSize = {150},
        .startColor = {{1, 1, 1, 0.78f}},
        .endColor = {{1, 1, 1, 0}},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/hero_glow07.png", 0.5f, look);
}

// The reverse of a burst outwards: particles shrink from 120 to 20 as they fade, up to 0.05 × 1000
// = 50 of them.
bool MagnetSnapIn::initWithTotalParticles(int totalParticles)
{
    const ParticleSettings look{
        .duration = 0.05f,
        .emissionRate = 1000,
        .life = {0.3f, 0.1f},
        .startSize = {120},
        .endSize = {20},
        .startSpin = {0, 90},
        .endSpin = {0, 180},
        .startColor = {{1, 0.69f, 0.3f, 0.59f}},
        .endColor = {{1, 0, 0.93f, 0}},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Free,
    };
    return initPreset(totalParticles, "Content/Texture/FX/brume03.png", 1, look);
}

} // namespace kivo
