/*
 * Fills in the settings of two particle looks and hands each to initPreset, whose failure makes
 * the initialiser fail too.
 */
#include "scene/extras/SpareParticles.h"

#include "engine/Director.h"

namespace kivo {

bool MainMenuParticleSnow::initWithTotalParticles(int totalParticles)
{
    constexpr float LIFE = 25;
    // The full count comes out within one mean life: the default 60 motes over 25 seconds make 2.4
    // a second.
    const ParticleSettings look{
        .emissionRate = static_cast<float>(totalParticles) / LIFE,
        .life = {LIFE, 3},
        .positionVariance = winSize().at(0.36363637f, 0),
        .startSize = {13, 10},
        .endSize = {ParticleSettings::SAME_AS_START},
        .startColor = {{0.9f, 0.9f, 0.9f}, {0, 0, 0.1f}},
        .speed = {-20, 20},
    };
    setPosition(winSize().at(0.5f, 0.4347826f));
    return initPreset(totalParticles, "Content/Texture/FX/menu_glow.png", 1, look);
}

bool ParticleRain::initWithTotalParticles(int /*totalParticles*/)
{
    // This cap bounds the rain, not the rate: 50 a second over a mean life of 20 seconds would
    // need 1000 drops.
    constexpr int DROPS = 100;
    const ParticleSettings look{
        .duration = ParticleSettings::ENDLESS,
        .emissionRate = 50,
        .life = {20, 20},
        .positionVariance = winSize().at(2, 0),
        .startSize = {256},
        .endSize = {256},
        .gravity = {250, -450},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
        .removeWhenFinished = true,
    };
    if (!initPreset(DROPS, "Content_Texture_FX_pluie.png", 1, look))
        return false;
    setScaleXY(0.7f, 2.2f);
    return true;
}

} // namespace kivo
