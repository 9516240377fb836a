/*
 * Moves fireflies from the hero's counter into a flower while a finger holds the flower's button.
 * A press starts a repeating timer whose ticks take one firefly off the HUD counter; the counter's
 * notice then credits the flower, raises the saved count and starts the flight animation. After
 * five such ticks a burst of quicker deposits is queued as well. The target is m_giantFlower if
 * that is set and m_depositFlower otherwise, and the carriers' notices lead on to the achievement
 * and completion checks.
 */
#include "enemies/EnemyBaseClass.h"
#include "engine/actions/Actions.h"
#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "frame/audio/AudioManager.h"
#include "objects/fireflies/Firefly.h"
#include "objects/flowers/Flower.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/Hero.h"
#include "progress/Achievements.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/effects/BurstParticles.h"
#include "scene/hud/FirefliesLabel.h"
#include "scene/hud/GameHUD.h"
#include "scene/lighting/GameLightings.h"

#include <algorithm>

namespace kivo {
namespace {

/// How near a flower the hero has to stand, and a finger to the giant flower.
constexpr float FLOWER_REACH = 45;
constexpr float DEPOSIT_INTERVAL = 0.5f;
constexpr int DEPOSITS_BEFORE_BURST = 5;
constexpr float FLIGHT_SECONDS = 0.3f;
constexpr Point BLOSSOM_OFFSET{0, 1.5f * LEVELSCALEFACTOR};
constexpr int HOARD = 50;

struct Burst {
    /// The deposit that starts it included.
    int longest;
    float firstDelay;
    float interval;
};

// At its longest, 10 - 1 = 9 queued deposits run from 0.15 s to 0.15 + 8 × 0.05 = 0.55 s after the
// tick that starts them.
constexpr Burst FLOWER_BURST{10, 0.15f, 0.05f};
constexpr Burst GIANT_FLOWER_BURST{65, 0.2f, 0.1f};

SingleLevelFireflyInfo& fireflyCounts()
{
    return *GameSaveManager::sharedManager()->getSingleLevelFireflyInfo();
}

// Also true when nothing is listed under FLOWERS_KEY.
bool areAllFlowersEmpty()
{
    for (const Flower* flower : SpriteManager::sharedInstance()->all<Flower>(FLOWERS_KEY)) {
        if (flower->getFireflyCarrier()->getnumberOfFireflies() > 0)
            return false;
    }
    return true;
}

} // namespace

// The button

TouchCallbackResult GameLayer::onPointFlower(const TouchPosition& touch)
{
    const Point point = GameCamera::sharedCamera()->convertCamToWorld(touch.getStartPosition());
    // The same touch may just have opened the pause menu, which could never close with pausing disabled.
    if (GameManager::sharedManager()->getBIsGamePaused() || m_hero->getSnappedTo() || !pressFlowerButtonAt(point))
        return TouchCallbackResult::NotHandled;

    // Pausing stays disabled until endDeposit(), so whatever stops a deposit has to go through
    // there.
    GameManager::sharedManager()->setBIsPauseDisabled(true);
    // Dropped first, so that a second press does not schedule the method on top of a running
    // timer.
    unschedule(&GameLayer::onDepositFireflies);
    schedule(&GameLayer::onDepositFireflies, DEPOSIT_INTERVAL);
    return TouchCallbackResult::Claimed;
}

// Changes state only when it finds an ordinary flower to press. For the giant flower it just tests
// the finger, and m_depositFlower stays unset.
bool GameLayer::pressFlowerButtonAt(Point point)
{
    if (m_giantFlower)
        return m_giantFlower->getBIsShowingYellowButton() &&
               point.distanceTo(m_giantFlower->getPosition()) < FLOWER_REACH;

    const Point hero = m_hero->getPosition();
    // A finger this far from the hero cannot be on the button of a flower within his reach, so the
    // search is skipped.
    if (point.distanceTo(hero) >= FLOWER_YELLOW_BUTTON_OFFSET + FLOWER_REACH)
        return false;
    for (Flower* flower : SpriteManager::sharedInstance()->all<Flower>(FLOWERS_KEY)) {
        if (flower->getCanDepositFireflies() && flower->getIsShowingButton() &&
            hero.distanceTo(flower->getPosition()) < FLOWER_REACH && flower->isPointCollidesWithYellowButton(point)) {
            flower->pressYellowButton(true);
            m_hero->setCanJump(false);
            m_depositFlower = flower;
            return true;
        }
    }
    return false;
}

TouchCallbackResult GameLayer::onReleaseFlower(const TouchPosition& /*touch*/)
{
    endDeposit();
    return TouchCallbackResult::Handled;
}

// Shared by the release, a cut-scene and the hero's death. It can run again without a deposit in
// progress, since the flower is tested before its button is let go. Clearing the count makes the
// next press start at the slow pace.
void GameLayer::endDeposit()
{
    GameManager::sharedManager()->setBIsPauseDisabled(false);
    m_numFirefliesConsecutive = 0;
    unschedule(&GameLayer::onDepositFireflies);
    if (m_depositFlower)
        m_depositFlower->pressYellowButton(false);
    m_depositFlower = nullptr;
}

// Depositing

FireflyCarrier* GameLayer::carrierBeingFilled() const
{
    // Null means that no flower is being held; callers have to test for it unless they already
    // know there is one.
    if (m_giantFlower)
        return m_giantFlower->getFireflyCarrier();
    return m_depositFlower ? m_depositFlower->getFireflyCarrier() : nullptr;
}

void GameLayer::onDepositFireflies()
{
    // A cut-scene has begun. It cannot resume the game while the finger keeps pausing disabled.
    if (GameManager::sharedManager()->getBIsGamePaused()) {
        endDeposit();
        return;
    }
    if (m_hero->getIsDead())
        endDeposit();

    // Walking out of reach only skips ticks. The timer and the count stay as they are, so stepping
    // back with the finger still down resumes the deposit.
    const bool isTaking = m_giantFlower
                              ? !m_giantFlower->getBIsSwitchedOn()
                              : m_depositFlower && !m_depositFlower->getIsSwitchedOn() &&
                                    m_hero->getPosition().distanceTo(m_depositFlower->getPosition()) <= FLOWER_REACH;
    if (!isTaking)
        return;

    const FireflyCarrier& flower = *carrierBeingFilled();
    updateGameHUD();
    // Counts ticks, not the deposits of a burst: the burst comes with the fifth.
    if (++m_numFirefliesConsecutive >= DEPOSITS_BEFORE_BURST)
        startBurst(flower);
}

/// A burst never fills the flower: the last firefly goes in at the slow pace.
void GameLayer::startBurst(const FireflyCarrier& flower)
{
    m_numFirefliesConsecutive = 0;
    const Burst& burst = m_giantFlower ? GIANT_FLOWER_BURST : FLOWER_BURST;
    const int room = flower.getnumberMaxFireflies() - flower.getnumberOfFireflies();
    // With 30 on the counter and room for 4, an ordinary flower gets min(30, 10, 4) - 1 = 3 queued
    // deposits. With nothing on the counter the result is -1 and the loop does not run.
    const int count = std::min({m_hud->getCurrentFirefliesCollectedCount(), burst.longest, room}) - 1;
    for (int index = 0; index < count; ++index) {
        const float delay = burst.firstDelay + static_cast<float>(index) * burst.interval;
        // Each call looks up the carrier afresh, so calls still queued when an ordinary flower is
        // let go find none and do nothing.
        runAction(act::sequence({act::delay(delay), act::call([this] { updateGameHUD(); })}));
    }
}

/// Takes one firefly off the counter, whose notice then moves it into the flower.
void GameLayer::updateGameHUD()
{
    // Bursts into the giant flower overlap, and together may be more than it takes.
    if (const FireflyCarrier* flower = carrierBeingFilled(); flower && !flower->isFull())
        m_hud->decrementFirefliesCollectedCount();
}

void GameLayer::carrierDidDecrementFirefly()
{
    // There is none when the boss of level 9 takes the firefly.
    FireflyCarrier* carrier = carrierBeingFilled();
    if (!carrier)
        return;

    const Point flower = m_giantFlower ? m_giantFlower->getPosition() : m_depositFlower->getPosition();
    // Raised before the carrier is filled, so that a completion check set off by the filling
    // already includes this firefly.
    fireflyCounts().setNumFirefliesDeposited(fireflyCounts().getNumFirefliesDeposited() + 1);
    carrier->incrementFirefly();
    playKivoToFlowerFireflyAnimationWithFlowerPoint(flower);
}

// Only for show: the counts have changed by the time the firefly takes off. It is both a child of
// the layer and listed under DEPOSITED_FIREFLIES_KEY, and its landing has to undo both.
void GameLayer::playKivoToFlowerFireflyAnimationWithFlowerPoint(Point flower)
{
    Firefly* firefly = Firefly::create(m_hero->getPosition());
    m_inGameLayer->addChild(firefly);
    SpriteManager::sharedInstance()->addObj(firefly, DEPOSITED_FIREFLIES_KEY);
    firefly->runAction(act::sequence({act::moveTo(FLIGHT_SECONDS, flower + BLOSSOM_OFFSET), act::call([this, firefly] {
                                          onPlayKivoToFlowerFireflyAnimationWithFlowerPointFinish(*firefly);
                                      })}));
}

void GameLayer::onPlayKivoToFlowerFireflyAnimationWithFlowerPointFinish(Firefly& firefly)
{
    AudioManager::getInstance()->playSoundGame(Sound::FireflyDeposit);
    FireflyDisappearParticle* sparks = FireflyDisappearParticle::create(50);
    sparks->setScale(0.2f);
    sparks->setPosition(firefly.getPosition());
    sparks->settings().removeWhenFinished = true;
    m_inGameLayer->addChild(sparks);

    // Comes after the last use of the firefly's position; leaving the parent is last because the
    // object may not outlive it.
    SpriteManager::sharedInstance()->removeObj(&firefly, DEPOSITED_FIREFLIES_KEY);
    firefly.removeFromParent();
}

// Completion

void GameLayer::carrierDidIncrementFirefly()
{
    checkIfLevelComplete();
    // The counter must stand at exactly 50. The flag keeps a later return to that number from
    // awarding again.
    if (!m_hoarderGranted && m_hud->getCurrentFirefliesCollectedCount() == HOARD && areAllFlowersEmpty()) {
        Achievements::sharedAchievements()->award(AchievementId::Hoarder, "game.hoarder");
        m_hoarderGranted = true;
    }
}

void GameLayer::carrierDidReachMaxFireflies()
{
    checkIsFlowersAllOn();
    checkIfLevelComplete();
}

/// On a return visit, finding the last firefly counts at once, without a walk to the exit.
void GameLayer::checkIfLevelComplete()
{
    const SingleLevelFireflyInfo& counts = fireflyCounts();
    // Fireflies in hand and in flowers count alike: in a level of 60, 20 collected and 40
    // deposited are enough.
    const int found = counts.getNumFirefliesCollected() + counts.getNumFirefliesDeposited();
    if (m_levelUnlocked && found >= counts.getNumFirefliesInLevel())
        m_hero->completeCurrentLevel();
}

bool GameLayer::checkIsFlowersAllOn()
{
    // These levels never count as fully lit, so their lighting layer is not hidden here.
    if (m_levelNumber == 4 || m_levelNumber == 9)
        return false;
    const bool hasGiantFlower = m_levelNumber == 7;
    if (!(hasGiantFlower ? GameLightings::checkingIfGiantFlowerOn() : GameLightings::checkingIfFlowerOn()))
        return false;

    // The highlights go together with the lighting layer that is hidden next.
    for (EnemyBaseClass* enemy : SpriteManager::sharedInstance()->all<EnemyBaseClass>(ENEMY_KEY))
        enemy->hideHighlight();
    m_lightings->setVisible(false);
    if (!hasGiantFlower)
        Achievements::sharedAchievements()->award(AchievementId::FlowersAllLitInLevel, "game.flowersAllLitInLevel");
    checkIfLevelComplete();
    return true;
}

} // namespace kivo
