/*
 * Runs the big flower that takes up to BONUS_TO_LIGHT_GIANT_FLOWER fireflies. Setup builds
 * sprites, glows, button and grass, then replays the saved deposits through the carrier as if they
 * were being made; m_isLive stays false meanwhile, which holds back fireworks and camera trips.
 * Later, filling the carrier switches on the grass, a range of magnets and the lit picture, and
 * sends the camera to the exit and back to the flower. That trip is a chain of scheduled steps,
 * opened by cutscene::begin and closed by resetCameraSpeedFollow.
 */
#include "objects/flowers/GiantFlower.h"

#include "objects/CutScene.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/exits/LevelExit.h"
#include "objects/flowers/FlowerEffects.h"
#include "objects/flowers/FlowerLight.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "objects/props/SheetSprite.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/lighting/CLight.h"

#include <algorithm>

namespace kivo {

namespace {

/// Among the level's magnets, coils and cannons.
constexpr int FIRST_MAGNET = 12;
// Inclusive, so six slots; one that yields no Magnet is skipped.
constexpr int LAST_MAGNET = 17;

constexpr std::array<Point, 7> GLOW_OFFSETS{{
    {-35.5f, -107.1451f},
    {62.7f, -60.1451f},
    {-66.6f, -28.1451f},
    {-46, 22.2549f},
    {65.4f, 19.8549f},
    {51, 41.8549f},
    {9, 97.8549f},
}};
/// Each glow grows from its base by 1 over seven fireflies; then the next one starts.
constexpr std::array<float, 7> GLOW_BASE_SCALES{0.1f, 0.45f, 0.6f, 0.85f, 0.7f, 0, 1.7f};
// Seven glows of seven make room for 49 fireflies; updateGlow ignores counts beyond that.
constexpr int FIREFLIES_PER_GLOW = 7;
// Seven steps come to 0.98 only, so updateGlow uses 1 for the last.
constexpr float GLOW_SCALE_STEP = 0.14f;

constexpr SheetLayout GRASS_SHEET{"Content/Kit/Flower_Light_Blue.png", 6, 6, 128, 90, 31};
constexpr Size GRASS_SIZE{130, 85};

constexpr flower_effects::Fireworks FIREWORKS{
    .sparks = 60,
    .sparkLife = 0.4f,
    .swirlScale = 4,
    .swirlDuration = 1.5f,
    .haloScale = 10,
    .haloGrowTime = 1.5f,
    .haloFadeTime = 1.5f,
};

// Seconds
constexpr float WAIT_AT_EXIT = 2;
constexpr float WAIT_AT_FLOWER = 1.5f;
constexpr float RETURN_TIME_PER_POINT = 0.0025f;

int savedCount()
{
    // Reads the saved count rather than the carrier's. It is held within range so that the replay
    // never goes past the maximum.
    auto counts =
        GameSaveManager::sharedManager()->dictionaryFlowerIndexAndFireflyNumberFromSlot(SAVE_SLOT, running::level());
    return std::clamp(counts["0"], 0, BONUS_TO_LIGHT_GIANT_FLOWER);
}

} // namespace

bool GiantFlower::initWithPosition(Point position)
{
    setPosition(position);
    initSprites();
    initGrass();
    // Last, because a full count lights the flower at once and needs its sprites, grass and
    // button.
    replaySavedDeposits();
    return true;
}

void GiantFlower::initSprites()
{
    m_litSprite = spriteNamed("Content_Texture_Object_flower_light_on_large.png");
    m_unlitSprite = spriteNamed("Content_Texture_Object_flower_light_off_large.png");
    for (Sprite* sprite : {m_litSprite, m_unlitSprite}) {
        sprite->setScale(0.45f);
        addChild(sprite);
    }
    showLit(false);

    const Point position = getPosition();
    m_halo = flower_effects::prepareHalo(atlasSpriteNamed("Content_Texture_FX_halo01.png"), position);
    m_glows = flower_effects::addGlows(*spriteNamed("Content/Texture/FX/flower_glow01.png"), position, GLOW_OFFSETS);
    m_button = flower_effects::addButton(atlasSpriteNamed(YELLOW_BUTTON_FILE_NAME));
    m_button->setPosition(position);
}

void GiantFlower::initGrass()
{
    // Tufts go left and right by turns, at -45.5 and 45.5.
    float x = -0.35f * GRASS_SIZE.width;
    for (Ref<SheetSprite>& tuft : m_grass) {
        tuft = SheetSprite::create(GRASS_SHEET);
        scaleToSize(*tuft, GRASS_SIZE);
        tuft->setPosition({x, -120});
        tuft->setVisible(false);
        addChild(tuft);
        x = -x;
    }
}

void GiantFlower::replaySavedDeposits()
{
    m_fireflyCarrier.initWithDelegate(this, BONUS_TO_LIGHT_GIANT_FLOWER);
    m_fireflyCarrier.setnextResponder(running::scene());

    const int count = savedCount();
    // Goes through incrementFirefly, so the flower and the scene are told of each deposit. With a
    // full count, the last one calls setOn without animation.
    for (int deposit = 0; deposit < count; ++deposit)
        m_fireflyCarrier.incrementFirefly();
    running::fireflyInfo().setNumFirefliesDeposited(count);
    m_isLive = true;
}

void GiantFlower::showYellowButton(bool show)
{
    // A lit flower may hide its button but not show it.
    if (show == m_isShowingYellowButton || (show && m_isSwitchedOn))
        return;
    m_isShowingYellowButton = show;
    const float seconds = flower_effects::BUTTON_FADE_TIME;
    m_button->runAction(show ? act::fadeIn(seconds) : act::fadeOut(seconds));
}

void GiantFlower::updateGlow()
{
    const int count = m_fireflyCarrier.getnumberOfFireflies();
    // Count 10 gives div(9, 7): glow 1, step 2, so the scale is 0.45 + 0.14 * 3 = 0.87. Count 7
    // completes glow 0 at 0.1 + 1 = 1.1. Count 0 is dropped before its step of -1 is used.
    const auto [tag, step] = std::div(count - 1, FIREFLIES_PER_GLOW);
    if (count < 1 || tag >= std::ssize(GLOW_BASE_SCALES))
        return;

    const float growth = step + 1 == FIREFLIES_PER_GLOW ? 1 : GLOW_SCALE_STEP * static_cast<float>(step + 1);
    Node* glow = m_glows->getChildByTag(tag);
    // When deposits come less than half a second apart, the earlier growth would otherwise run on
    // beside the new one.
    glow->stopAllActions();
    glow->runAction(act::scaleTo(0.5f, GLOW_BASE_SCALES[tag] + growth));
}

// Lighting

void GiantFlower::carrierDidReachMaxFireflies()
{
    // A full carrier reports the maximum again on further increments, but the flower lights up
    // once.
    if (!m_isSwitchedOn)
        setOn(true, m_isLive);
    if (m_isLive && checkFirefliesCountShouldOpenExit())
        setCameraTargetToLevelExit();
}

bool GiantFlower::checkFirefliesCountShouldOpenExit() const
{
    const LevelExit* exit = running::firstExit();
    return savedCount() == BONUS_TO_LIGHT_GIANT_FLOWER && (!exit || exit->getBIsOpen());
}

void GiantFlower::setOn(bool on, bool animated)
{
    m_isSwitchedOn = on;
    if (on) {
        showYellowButton(false);
        growGrass();
    }
    setAllMagnetsIsOn(on);

    if (!animated) {
        showLit(on);
    } else if (on) {
        flower_effects::celebrate(*this, m_halo, FIREWORKS);
        // The picture changes between the green burst at 0.3 seconds and the halo at 0.8.
        runAction(act::sequence({act::delay(0.5f), act::call([this] { showLit(true); })}));
        setCameraTargetToLevelExit();
    }
}

void GiantFlower::setAllMagnetsIsOn(bool on)
{
    for (int index = FIRST_MAGNET; index <= LAST_MAGNET; ++index) {
        if (auto* magnet = running::registry().getPolarizedObjects().at<Magnet>(index))
            magnet->turnMagnetOn(on, m_isLive);
    }
}

void GiantFlower::showLit(bool lit)
{
    m_litSprite->setVisible(lit);
    m_unlitSprite->setVisible(!lit);
}

void GiantFlower::growGrass()
{
    for (SheetSprite* tuft : m_grass) {
        tuft->setVisible(true);
        tuft->playOnce();
    }
}

void GiantFlower::initLight()
{
    m_light = createFlowerLight(getPosition());
}

void GiantFlower::startLightAnimation()
{
    // The light exists only after initLight, which initWithPosition does not call.
    if (m_light)
        schedule(&GiantFlower::updateLight);
}

void GiantFlower::updateLight(float dt)
{
    if (growFlowerLight(*m_light, dt))
        unschedule(&GiantFlower::updateLight);
}

// The camera's trip

void GiantFlower::checkIfRunTutorial()
{
    if (!running::hero()->getCanJump())
        return;
    // Stays set until resetCameraSpeedFollow clears it.
    m_isTutorialRunning = true;
    scheduleOnce(&GiantFlower::runTutorial, 1);
}

void GiantFlower::setCameraTargetToLevelExit()
{
    // Without an exit nothing starts, so the later steps can use firstExit unchecked.
    LevelExit* exit = running::firstExit();
    if (!exit)
        return;
    cutscene::begin();
    cutscene::travelTo(*exit, getPosition().distanceTo(exit->getPosition()));
    schedule(&GiantFlower::checkLevelExitIfInsideCamera);
}

void GiantFlower::checkLevelExitIfInsideCamera()
{
    if (!cutscene::hasArrived())
        return;
    unschedule(&GiantFlower::checkLevelExitIfInsideCamera);
    scheduleOnce(&GiantFlower::setCameraToGiantFlower, WAIT_AT_EXIT);
}

void GiantFlower::setCameraToGiantFlower()
{
    cutscene::travelTo(*this, getPosition().distanceTo(running::firstExit()->getPosition()));
    schedule(&GiantFlower::checkIfSelfInsidePosition);
}

void GiantFlower::checkIfSelfInsidePosition()
{
    if (!cutscene::hasArrived())
        return;
    unschedule(&GiantFlower::checkIfSelfInsidePosition);
    scheduleOnce(&GiantFlower::showTutorial, WAIT_AT_FLOWER);
}

void GiantFlower::returnCameraToKivo()
{
    Hero* hero = running::hero();
    // A distance of 400 takes 400 * 0.0025 = 1 second.
    GameCamera::sharedCamera()->followObj(hero, getPosition().distanceTo(hero->getPosition()) * RETURN_TIME_PER_POINT);
    // A delay of 0 ends the cut scene without waiting for the camera to arrive.
    scheduleOnce(&GiantFlower::resetCameraSpeedFollow, 0);
}

void GiantFlower::resetCameraSpeedFollow()
{
    cutscene::end();
    m_isTutorialRunning = false;
    running::hero()->setIsKivoMovementLocked(false);
}

void GiantFlower::fadeInDidFinish()
{
    running::scene()->setDelegate(nullptr);
}

} // namespace kivo
