/*
 * Builds the sights and the sound of a flower lighting up, and the glows and button that a flower
 * starts with. The prepare and add functions run at setup; `celebrate` later plays both bursts,
 * the sound and the halo as delayed actions on the flower. The bursts differ in their particle
 * settings and share addBurst, which puts them in the lights layer and has them removed when they
 * end.
 */
#include "objects/flowers/FlowerEffects.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/SpriteBatch.h"
#include "frame/audio/AudioManager.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"

#include <limits>

namespace kivo::flower_effects {

namespace {

constexpr int SWIRL_PARTICLES = 125;
constexpr Color3 GLOW_COLOR{90, 255, 255};
constexpr std::uint8_t GLOW_OPACITY = 180;

// The settings made here override those in the caller's `look`. Callers need not keep the result,
// as the emitter removes itself.
ParticleEmitter* addBurst(int particles, ParticleSettings look, const char* image, Point position)
{
    look.mode = EmitterMode::Gravity;
    look.blend = BLEND_ADD_BY_ALPHA;
    look.space = ParticleSpace::Relative;
    look.removeWhenFinished = true;
    ParticleEmitter* burst = ParticleEmitter::create(particles, look, textureNamed(image));
    burst->setPosition(position);
    running::lightsLayer()->addChild(burst);
    return burst;
}

} // namespace

void burstBlue(Point position, const Fireworks& fireworks)
{
    ParticleSettings look = ParticleSettings::explosion();
    look.duration = 0.1f;
    look.life = {fireworks.sparkLife, 1.118f};
    look.startSize = {34, 38};
    look.endSize = {14, 12};
    look.speed = {243, 10};
    look.gravity = {1.15f, 1.58f};
    look.startColor = {{0, 0.26f, 0.8f, 1}, {0.2f, 0.2f, 0.62f, 1}};
    look.endColor.value = {0, 0, 0.85f, 0.9f};
    addBurst(fireworks.sparks, look, "Content_Texture_FX_spark.png", position);
}

void burstGreen(Point position, const Fireworks& fireworks)
{
    ParticleSettings look = ParticleSettings::galaxy();
    look.duration = fireworks.swirlDuration;
    // No limit by rate: the count of 125 and the duration are what bound the swirl.
    look.emissionRate = std::numeric_limits<float>::infinity();
    look.life = {0, 1.5f};
    look.startSize = {64, 64};
    look.endSize = {64, 64};
    look.speed = {200, 0};
    look.radialAcceleration = {-380, 0};
    look.gravity = {};
    look.startColor = {{0.45f, 1, 0.72f, 1}, {}};
    look.endColor.value = {};
    addBurst(SWIRL_PARTICLES, look, "Content_Texture_FX_hero_glow03.png", position)->setScale(fireworks.swirlScale);
}

void spreadHalo(Sprite& halo, const Fireworks& fireworks)
{
    running::lightsLayer()->addChild(&halo);
    // Both actions run side by side. By default growth ends after 1 second and the fade after 1.1,
    // so the ring is gone only once it has its full size.
    halo.runAction(act::scaleTo(fireworks.haloGrowTime, fireworks.haloScale));
    halo.runAction(act::fadeTo(fireworks.haloFadeTime, 0));
}

void celebrate(Node& flower, Sprite* halo, const Fireworks& fireworks)
{
    // The delays all count from the call, not from one another. The actions belong to the flower,
    // which is why they may hold it by reference; the fireworks are copied because the caller's
    // may be a temporary.
    const auto after = [&flower](float seconds, std::function<void()> effect) {
        flower.runAction(act::sequence({act::delay(seconds), act::call(std::move(effect))}));
    };
    after(0.1f, [&flower, fireworks] { burstBlue(flower.getPosition(), fireworks); });
    after(0.2f, [] { running::audio().playSoundGame(Sound::FlowerLightUp); });
    after(0.3f, [&flower, fireworks] { burstGreen(flower.getPosition(), fireworks); });
    // The Ref keeps the halo alive through the delay.
    after(0.8f, [halo = Ref(halo), fireworks] { spreadHalo(*halo, fireworks); });
}

Sprite* prepareHalo(Sprite* sprite, Point position)
{
    sprite->setPosition(position);
    sprite->setBlendFunc(BLEND_ADD);
    return sprite;
}

Node* addGlows(const Sprite& model, Point position, std::span<const Point> offsets)
{
    // The batch itself stays unplaced, so each glow carries its full position. Its tag is its
    // place in `offsets`, by which updateGlow finds it.
    SpriteBatch* glows = SpriteBatch::createWithTexture(model.getTexture());
    int tag = 0;
    for (const Point offset : offsets) {
        Sprite* glow = Sprite::createWithTexture(model.getTexture(), model.getTextureRect());
        glow->setColor(GLOW_COLOR);
        glow->setBlendFunc(BLEND_ADD);
        glow->setOpacity(GLOW_OPACITY);
        glow->setScale(0);
        glow->setPosition(position + offset);
        glows->addChild(glow, 0, tag++);
    }
    running::lightsLayer()->addChild(glows, Z_ORDER);
    return glows;
}

Sprite* addButton(Sprite* sprite)
{
    scaleToSize(*sprite, {FLOWER_YELLOW_BUTTON_SIZE, FLOWER_YELLOW_BUTTON_SIZE});
    sprite->setOpacity(0);
    running::lightsLayer()->addChild(sprite, Z_ORDER);
    return sprite;
}

} // namespace kivo::flower_effects
