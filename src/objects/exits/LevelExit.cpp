/*
 * Builds the exit from three stretched pictures and switches it between closed and open. Set-up
 * ends in setOpen(), which is the one place that changes the open flag and the scale and starts
 * the turning. An animated opening also fires three particle bursts, which are handed to the
 * level's lights layer and are not children of the exit. From then on update() turns each ring at
 * its own pace.
 */
#include "objects/exits/LevelExit.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/render/TextureCache.h"
#include "frame/Constants.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "leveldata/records/LevelExitData.h"
#include "objects/RunningLevel.h"
#include "objects/Turning.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "scene/lighting/LightsLayer.h"

namespace kivo {

namespace {

constexpr Size RING_SIZE = Size{LEVELEXIT_HARDCODED_WIDTH, LEVELEXIT_HARDCODED_HEIGHT} * LEVELSCALEFACTOR;
constexpr float CLOSED_SCALE = 0.2f;
constexpr float OPENING_TIME = 2;
/// Radians a second, of the dot; the rings lag behind it.
constexpr float LEVEL_EXIT_MIN_ROTATION_SPEED = 0.62831849f;
constexpr int BURST_Z = 100;

struct Burst {
    const char* image;
    int particles;
    ParticleSettings look;
};

// Channels are written from 0 to 255 and divided here: 168, 255, 87, 200 becomes about 0.66, 1,
// 0.34, 0.78.
constexpr Varied<ColorF> rgba(float red, float green, float blue, float alpha)
{
    return {ColorF{red, green, blue, alpha} / 255};
}

/// Swirling arcs, a fountain of stars and one widening ring.
constexpr Burst OPENING_BURSTS[] = {
    {"Content/Texture/FX/demi_cercle.png",
     10,
     {.life = {0.4f, 0.2f},
      .angle = {0, 180},
      .startSize = {0.7f, 70},
      .endSize = {210},
      .startSpin = {0, 360},
      .endSpin = {360, 360},
      .startColor = rgba(168, 255, 87, 200),
      .endColor = rgba(255, 54, 161, 0),
      .speed = {0, 2.1f}}},
    {"Content/Texture/FX/etoile02.png",
     20,
     {.life = {0.9f, 0.2f},
      .angle = {90, 80},
      .startSize = {56},
      .endSize = {56},
      .startSpin = {0, 57.29578f},
      .endSpin = {0, 401.07046f},
      .startColor = rgba(255, 216, 199, 255),
      .endColor = rgba(255, 216, 199, 0),
      .gravity = {0, -210},
      .speed = {105, 28}}},
    {"Content/Texture/FX/magnet06.png",
     1,
     {.life = {0.6f},
      .startSize = {14},
      .endSize = {490},
      .startColor = rgba(255, 255, 255, 255),
      .endColor = rgba(255, 255, 255, 0),
      .speed = {7}}},
};

ParticleEmitter* createEmitter(const Burst& burst)
{
    // A copy, because the table is constant; the settings that all the bursts share are filled in
    // below.
    ParticleSettings settings = burst.look;
    settings.duration = 0.2f;
    // Over the 0.2 seconds this allows about 12 particles, against the 10, 20 and 1 that the table
    // passes to create().
    settings.emissionRate = 62.5f;
    settings.positionVariance = {0.7f, 0.7f};
    settings.blend = BLEND_ADD_BY_ALPHA;
    settings.space = ParticleSpace::Relative;
    settings.removeWhenFinished = true;

    // Has to stay in scope until addImage() below has loaded the picture.
    const LowerPixelFormat lowerFormat;
    Texture* texture = TextureCache::shared().addImage(ResourceUtil::getFile(burst.image));
    return ParticleEmitter::create(burst.particles, settings, texture);
}

bool isExitTutorialDue()
{
    const SpriteManager& registry = running::registry();
    const auto* hud = registry.spriteLayerWithKey<GameHUD>(GAME_HUD_LAYER_KEY);
    // The HUD is tested before it is asked, so without one the answer is no.
    return registry.getLevelNum() == 1 && hud && hud->shouldShowTutorialWithIndex(TutorialType::LevelExit);
}

} // namespace

bool LevelExit::initWithGameData(LevelExitData* data)
{
    if (!data || !init())
        return false;
    m_levelExitData = data;
    m_inner = addRing(LEVELEXIT_INNER_IMAGE_NAME);
    m_outer = addRing(LEVELEXIT_OUTER_IMAGE_NAME);
    m_dot = addRing(LEVELEXIT_DOT_IMAGE_NAME);
    // Read after addRing() has scaled the ring, so the exit takes the size on screen and not that
    // of the picture file.
    setContentSize(m_outer->boundingBox().size);
    setPosition(data->getPosition());
    // The rings must exist by now, and the scale must be set without an action so that the exit
    // appears small from the start.
    setOpen(false, false);
    return true;
}

void LevelExit::setLevelExitData(LevelExitData* data)
{
    // Swaps the record only; the position was read during set-up and does not follow.
    m_levelExitData = data;
}

Sprite* LevelExit::addRing(const std::string& image)
{
    Sprite* ring = Sprite::create(ResourceUtil::getFile(image));
    const Size size = ring->getContentSize();
    // Width and height are fitted separately, so all three pictures cover the same area whatever
    // their own proportions.
    ring->setScaleXY(RING_SIZE.width / size.width, RING_SIZE.height / size.height);
    addChild(ring);
    return ring;
}

void LevelExit::setOpen(bool open, bool animated)
{
    // Only a repeated opening is dropped, which keeps the bursts from firing twice. Closing a
    // closed exit goes through, and initWithGameData() relies on that to get the small scale.
    if (open && m_isOpen)
        return;
    m_isOpen = open;

    const float scale = open ? 1 : CLOSED_SCALE;
    // The flag above has already changed, so getBIsOpen() gives the new state during the two
    // seconds of scaling.
    if (animated)
        runAction(act::scaleTo(OPENING_TIME, scale));
    else
        setScale(scale);
    if (open && animated)
        startParticle();
    if (open)
        scheduleUpdate();
    if (isExitTutorialDue())
        addTutorialLabel();
}

void LevelExit::update(float dt)
{
    // At about 0.628 radians a second the dot takes 10 seconds for a full turn, the inner ring 25
    // and the outer ring 50.
    turnBy(*m_dot, LEVEL_EXIT_MIN_ROTATION_SPEED * dt);
    turnBy(*m_inner, 0.4f * LEVEL_EXIT_MIN_ROTATION_SPEED * dt);
    turnBy(*m_outer, 0.2f * LEVEL_EXIT_MIN_ROTATION_SPEED * dt);
}

void LevelExit::startParticle()
{
    const GameLayer* level = running::scene();
    if (!level)
        return;
    for (const Burst& burst : OPENING_BURSTS) {
        ParticleEmitter* emitter = createEmitter(burst);
        // The emitter has another parent, so it needs the exit's position, and it is spared the
        // small scale that the exit still has when the opening begins.
        emitter->setPosition(getPosition());
        level->getLightsLayer()->addChild(emitter, BURST_Z);
    }
}

void LevelExit::addTutorialLabel()
{
    Label* label = Label::create("EXIT", ResourceUtil::getFile(KIVO_FONT));
    label->setScale(0.5f);
    label->setPosition({0, -30});
    // As a child the label shares the exit's scale: at 0.2 its own 0.5 comes out as 0.1, and the
    // offset of 30 as 6.
    addChild(label);
}

} // namespace kivo
