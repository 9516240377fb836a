/*
 * Configures four endless emitters that send leaves, grass, snow and fog through the camera's
 * view. Each reads the view's size, sets an offset that puts its source past an edge, and hands
 * its look to `initPreset`. The offset is added only when `setPosition` is called, so a preset has
 * to be positioned after it is initialised.
 */
#include "scene/effects/WeatherParticles.h"

#include "frame/Constants.h"
#include "scene/GameCamera.h"

namespace kivo {
namespace {

constexpr float UNIT = LEVELSCALEFACTOR;
constexpr Varied<ColorF> WHITE{{1, 1, 1, 1}};

// Read once when a preset is initialised; offsets, spreads and lifetimes do not follow a later
// change of the camera's size.
Size viewSize()
{
    return GameCamera::sharedCamera()->getCamSize();
}

} // namespace

bool LeafParticle::initWithTotalParticles(int totalParticles)
{
    const Size view = viewSize();
    setOffset({0, 5 * UNIT + view.height / 2});
    // The life grows with the view so that a leaf has time to cross it: a height of 640 gives 9
    // seconds, which at 3.5 a second asks for about 31 leaves at once. The angles span 180 to 360,
    // the downward half.
    const ParticleSettings look{
        .duration = ParticleSettings::ENDLESS,
        .emissionRate = 3.5f,
        .life = {view.height * 0.0140625f},
        .angle = {270, 90},
        .positionVariance = {view.width, 0},
        .startSize = {2.5714285f * UNIT, 1.2857143f * UNIT},
        .endSize = {1.2857143f * UNIT},
        .startSpin = {0, 180},
        .endSpin = {720, 720},
        .startColor = {{0.22f, 0.43f, 0.2f, 1}},
        .endColor = {{0.5f, 0.67f, 0.2f, 0}},
        .gravity = {0, -1.4285715f * UNIT},
        .speed = {14.285714f * UNIT, 2.857143f * UNIT},
        .blend = BLEND_STRAIGHT_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/feuille.png", 1, look);
}

bool LevelGrassParticle::initWithTotalParticles(int totalParticles)
{
    constexpr Varied<float> BLADE{4.571429f * UNIT, 4.571429f * UNIT};
    const Size view = viewSize();
    setOffset({view.width / 2 + 5 * UNIT, 0});
    // Blades cross sideways, so their life follows the width: 1000 gives about 17 seconds. Gravity
    // points the same way as their launch and speeds them up.
    const ParticleSettings look{
        .duration = ParticleSettings::ENDLESS,
        .emissionRate = 2,
        .life = {view.width * 0.01724f},
        .angle = {180},
        .positionVariance = {0, view.height},
        .startSize = BLADE,
        .endSize = BLADE,
        .startSpin = {360, 340},
        .endSpin = {330, 320},
        .startColor = {{0.51f, 0.56f, 0.29f, 1}, {0, 0, 0, 0.1f}},
        .endColor = {{0.35f, 0.42f, 0.19f, 0}},
        .gravity = {-5 * UNIT, 0},
        .speed = {10 * UNIT},
        .blend = BLEND_STRAIGHT_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/brin_d_herbe.png", 0.5f, look);
}

bool SnowFx::initWithTotalParticles(int totalParticles)
{
    constexpr Varied<float> FLAKE{0.71428573f * UNIT, 0.14285715f * UNIT};
    const Size view = viewSize();
    setOffset({0, 2 * UNIT + view.height / 2});
    // The source reaches a full view width to either side. Launch angle and gravity both lean
    // left, so flakes from beyond the right edge drift into view.
    const ParticleSettings look{
        .duration = ParticleSettings::ENDLESS,
        .emissionRate = 25,
        .life = {view.height * 0.03125f, 0.1f},
        .angle = {255, 60},
        .positionVariance = {view.width, 0},
        .startSize = FLAKE,
        .endSize = FLAKE,
        .startColor = WHITE,
        .endColor = WHITE,
        .gravity = Point{-1.4285715f, -3.5714285f} * UNIT,
        .speed = {5.714286f * UNIT},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Grouped,
    };
    return initPreset(totalParticles, "Content/Texture/FX/flower_glow01.png", 1, look);
}

bool SnowFog::initWithTotalParticles(int totalParticles)
{
    const Size view = viewSize();
    // The margin is half a bank's size of 64.28571 units, so an unturned bank starts with its left
    // side at the view's edge.
    setOffset({view.width / 2 + 32.142857f * UNIT, 0});
    const ParticleSettings look{
        .duration = ParticleSettings::ENDLESS,
        .emissionRate = 1,
        .life = {20, 5},
        .angle = {175, 20},
        .positionVariance = {0, view.height / 2},
        .startSize = {64.28571f * UNIT},
        .endSize = {ParticleSettings::SAME_AS_START},
        .startSpin = {0, 180},
        .startColor = WHITE,
        .endColor = WHITE,
        .gravity = {-4.285714f * UNIT, 0},
        .speed = {7.142857f * UNIT},
        .blend = BLEND_ADD_BY_ALPHA,
        .space = ParticleSpace::Relative,
    };
    return initPreset(totalParticles, "Content/Texture/FX/brume03.png", 1, look);
}

} // namespace kivo
