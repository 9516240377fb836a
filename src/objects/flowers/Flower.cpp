/*
 * Builds a flower from its record, restores its saved deposits and reacts as its carrier fills.
 * The closed setup comes first and makes the carrier, light, sprites and button; only then are
 * saved counts replayed onto the glows. From there, a deposit reaches the flower as a carrier
 * notice: one that leaves room grows a glow, while the filling one switches the flower on and may
 * send the camera to the exit. Glows, button and hint sit in the lights layer rather than under
 * the flower, so they are placed by its position, not carried along with it.
 */
#include "objects/flowers/Flower.h"

#include "engine/nodes/Label.h"
#include "frame/ResourceUtil.h"
#include "leveldata/records/FlowerData.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/flowers/FlowerEffects.h"
#include "objects/flowers/FlowerLight.h"
#include "objects/hero/Hero.h"
#include "objects/props/SheetSprite.h"
#include "progress/GameSaveManager.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "scene/lighting/CLight.h"

#include <algorithm>

namespace kivo {

namespace {

constexpr int TUTORIAL_LEVEL = 2;
/// The deposit hint has done its work once a flower holds this many.
constexpr int TUTORIAL_DEPOSITS = 3;

constexpr float FLOWER_YELLOW_BUTTON_ACTIVE_SIZE = 78;
// 78 * 1.2 = 93.6, the radius around the button's position within which a point hits it.
constexpr float BUTTON_REACH = FLOWER_YELLOW_BUTTON_ACTIVE_SIZE * 1.2f;
constexpr float BUTTON_PRESSED_SCALE = 0.4f;
constexpr float BUTTON_RELEASED_SCALE = 0.325f;
constexpr Point FINGER_OFFSET{18, -20};

/// All but the last cell are the blossoming; the last is the flower in full bloom.
constexpr SheetLayout BLOSSOM_SHEET{"Content_Texture_Object_Flower_Light_0.png", 6, 6, 128, 90, 32};

constexpr float UNIT = LEVELSCALEFACTOR;
constexpr std::array<Point, 5> GLOW_OFFSETS{{
    {-2.5f * UNIT, -UNIT},
    {2.1f * UNIT, -2 * UNIT},
    {2.2f * UNIT, UNIT},
    {-2 * UNIT, 1.2f * UNIT},
    {0.2f * UNIT, 4 * UNIT},
}};
/// Each glow grows through these with three fireflies; then the next one starts.
constexpr std::array<float, 3> GLOW_SCALES{0.33f, 0.66f, 1};

} // namespace

Flower* Flower::create(FlowerData* data, int savedCount, int index)
{
    return make<Flower>(&Flower::initWithGameData, data, savedCount, index);
}

bool Flower::initWithGameData(FlowerData* data, int savedCount, int index)
{
    initClosedWithGameData(data);
    // Each count is replayed because updateGlow sets the size of just one glow. For a saved count
    // of 7, count 3 brings glow 0 to full size, count 6 does so for glow 1, and count 7 leaves
    // glow 2 at 0.33. The count is set silently, so a full one does not light the flower here;
    // Flowers does that.
    for (int count = 1; count <= std::min(savedCount, BONUS_TO_LIGHT); ++count) {
        m_fireflyCarrier.setnumberOfFireflies(count);
        updateGlow(false);
    }
    m_indexInArray = index;
    m_canDepositFireflies = true;
    return true;
}

// The position must be set before the light, glows and button are made, since they are placed by
// it. setOn comes last because it touches the sprites, the light and the button.
bool Flower::initClosedWithGameData(FlowerData* data)
{
    m_flowerData = data;
    setPosition(data->getPosition());
    m_fireflyCarrier.initWithDelegate(this, BONUS_TO_LIGHT);
    m_light = createFlowerLight(getPosition());
    initAnimations();
    initYellowButton();
    setOn(data->getToLight(), false);
    return true;
}

void Flower::initAnimations()
{
    m_litSprite = spriteNamed(FLOWER_LIGHT_ON_IMAGE_NAME);
    m_unlitSprite = spriteNamed(FLOWER_LIGHT_OFF_IMAGE_NAME);
    for (Sprite* sprite : {m_litSprite, m_unlitSprite}) {
        scaleToSize(*sprite, m_flowerData->getSize());
        addChild(sprite);
    }
    initBlossom();

    // Where this is skipped m_dimGlow stays null, which the end of the blossoming allows for.
    if (running::level() != NUM_LEVELS)
        initDimGlow();
    m_glows = flower_effects::addGlows(*atlasSpriteNamed("Content/Texture/FX/flower_glow01.png"), getPosition(),
                                       GLOW_OFFSETS);
    m_halo = flower_effects::prepareHalo(effectSpriteNamed("Content/Texture/FX/halo01.png"), getPosition());
}

void Flower::initBlossom()
{
    SheetSprite* blossom = SheetSprite::createFromAtlas(BLOSSOM_SHEET);
    m_blossom = blossom;
    m_blossomAnimation = blossom->getAnimation();
    // The last frame becomes a sprite of its own and leaves the animation, so it can stay on show
    // once the others have played.
    m_litBlossom = Sprite::createWithSpriteFrame(m_blossomAnimation.frames.back());
    m_blossomAnimation.frames.pop_back();
    for (Sprite* sprite : {m_blossom, m_litBlossom}) {
        scaleToSize(*sprite, {90, 60});
        sprite->setPosition({0, -15});
        addChild(sprite);
    }
}

/// A slow pulse that gives an unlit flower away in the dark.
void Flower::initDimGlow()
{
    m_dimGlow = atlasSpriteNamed("flower_glow_eteint.png");
    scaleToSize(*m_dimGlow, Size{8, 12} * LEVELSCALEFACTOR);
    m_dimGlow->setOpacity(0);
    m_dimGlow->setPosition(getPosition());
    // One pulse lasts 3 + 1 + 3 + 0.5 = 7.5 seconds.
    m_dimGlow->runAction(
        act::repeatForever(act::sequence({act::fadeIn(3), act::delay(1), act::fadeOut(3), act::delay(0.5f)})));
    running::lightsLayer()->addChild(m_dimGlow, flower_effects::Z_ORDER);
}

void Flower::initYellowButton()
{
    m_button = flower_effects::addButton(spriteNamed(YELLOW_BUTTON_FILE_NAME));

    m_caption = Label::create("Deposit 15", ResourceUtil::getFile(KIVO_FONT));
    m_caption->setScale(0.625f);
    running::lightsLayer()->addChild(m_caption, flower_effects::Z_ORDER);

    m_finger = spriteNamed("swipe_finger.png");
    m_finger->setScale(0.2f);
    m_finger->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 0.3f), act::scaleTo(0.3f, 0.2f)})));
    running::lightsLayer()->addChild(m_finger, flower_effects::Z_ORDER + 1);
    toggleTutorial(false);
    fixYellowButtonLocation();
}

/// Done once: the button stays where it is when level 10's guard sinks the flower.
void Flower::fixYellowButtonLocation()
{
    const Point offset{0, FLOWER_YELLOW_BUTTON_OFFSET};
    m_button->setPosition(getPosition() - offset);
    m_caption->setPosition(getPosition() + offset);
    m_finger->setPosition(m_button->getPosition() + FINGER_OFFSET);
}

void Flower::setVisible(bool visible)
{
    for (Node* glow : m_glows->getChildren())
        glow->setVisible(visible);
    NodePauseResume::setVisible(visible);
}

// The deposit button

void Flower::showYellowButton(bool show)
{
    // Repeated calls with the same value stop here, so a fade starts only on a change. A lit
    // flower may still hide its button, which setOn relies on.
    if (!m_canDepositFireflies || show == m_isShowingButton || (show && m_isSwitchedOn))
        return;

    m_isShowingButton = show;
    const float seconds = flower_effects::BUTTON_FADE_TIME;
    m_button->runAction(show ? act::fadeIn(seconds) : act::fadeOut(seconds));
    toggleTutorial(show && isTutorialDue());
}

bool Flower::isTutorialDue() const
{
    return running::level() == TUTORIAL_LEVEL && m_fireflyCarrier.getnumberOfFireflies() < TUTORIAL_DEPOSITS &&
           running::hud()->shouldShowTutorialWithIndex(TutorialType::FlowerButton);
}

void Flower::toggleTutorial(bool on)
{
    m_caption->setOpacity(on ? OPAQUE : 0);
    m_finger->setOpacity(on ? OPAQUE : 0);
}

void Flower::pressYellowButton(bool pressed)
{
    if (m_isSwitchedOn || pressed == m_isYellowButtonPressed)
        return;
    m_isYellowButtonPressed = pressed;
    m_button->runAction(act::scaleTo(0.2f, pressed ? BUTTON_PRESSED_SCALE : BUTTON_RELEASED_SCALE));
}

// The point is taken in the lights layer's coordinates, where the button lives.
bool Flower::isPointCollidesWithYellowButton(Point point) const
{
    return point.distanceTo(m_button->getPosition()) < BUTTON_REACH;
}

// Filling and lighting

void Flower::carrierDidIncrementFirefly()
{
    // Runs for deposits that leave room; the one that fills the carrier goes to
    // carrierDidReachMaxFireflies instead.
    if (m_fireflyCarrier.getnumberOfFireflies() >= TUTORIAL_DEPOSITS) {
        toggleTutorial(false);
        GameSaveManager::sharedManager()->saveTutorialProgress(running::level(), TutorialType::FlowerButton);
    }
    updateGlow(true);
}

void Flower::carrierDidReachMaxFireflies()
{
    // The carrier reports the maximum again for each increment while full, so lighting is guarded;
    // the exit is checked each time.
    if (!m_isSwitchedOn)
        setOn(true, true);
    if (!checkFirefliesCountShouldOpenExit())
        return;

    if (running::level() == NUM_LEVELS) {
        running::hero()->completeCurrentLevel();
        running::scene()->startFinalLevelCinematic();
    } else {
        setCameraTargetToLevelExit();
    }
}

void Flower::updateGlow(bool animated)
{
    const int count = m_fireflyCarrier.getnumberOfFireflies();
    if (count < 1 || count > BONUS_TO_LIGHT)
        return;

    // Three counts to a glow: 5 gives div(4, 3), so glow 1 at step 1, scale 0.66. With five glows
    // the highest count that finds one is 15, so BONUS_TO_LIGHT must not pass that.
    const auto [tag, step] = std::div(count - 1, static_cast<int>(GLOW_SCALES.size()));
    Node* growing = m_glows->getChildByTag(tag);
    if (animated)
        growing->runAction(act::scaleTo(0.5f, GLOW_SCALES[step]));
    else
        growing->setScale(GLOW_SCALES[step]);

    if (count == BONUS_TO_LIGHT) {
        for (Node* glow : m_glows->getChildren())
            glow->runAction(act::repeatForever(act::sequence({act::scaleTo(2, 1.1f), act::scaleTo(2, 0.9f)})));
    }
}

void Flower::setOn(bool on, bool animated)
{
    m_isSwitchedOn = on;
    m_litSprite->setVisible(on);
    m_unlitSprite->setVisible(!on);
    if (!on) {
        m_litBlossom->setVisible(false);
        return;
    }

    // The flag is already set, so the button cannot be shown again while the flower is lit.
    showYellowButton(false);
    startLightAnimation();
    // Both ways end in the same finishing step; without animation it runs before setOn returns,
    // and there are no fireworks.
    if (animated) {
        m_blossom->runAction(act::sequence(
            {act::animate(m_blossomAnimation), act::call([this] { onSpriteBlossomLightOnAnimationDidFinish(); })}));
        flower_effects::celebrate(*this, m_halo, {});
    } else {
        onSpriteBlossomLightOnAnimationDidFinish();
    }
}

void Flower::onSpriteBlossomLightOnAnimationDidFinish()
{
    m_litBlossom->setVisible(true);
    if (m_dimGlow)
        m_dimGlow->removeFromParent();
    // The scene is told once the blossom is open, not when the carrier fills.
    running::scene()->carrierDidReachMaxFireflies();
}

void Flower::startLightAnimation()
{
    m_light->setbVisible(true);
    schedule(&Flower::updateLight);
}

void Flower::updateLight(float dt)
{
    if (growFlowerLight(*m_light, dt))
        unschedule(&Flower::updateLight);
}

} // namespace kivo
