/*
 * Runs a boss that is beaten by being fed fireflies, along with the camera and the deadly falls of
 * its tower. init restores the number already fed, and m_bonusStillNeeded, counted down from
 * there, decides both the stage of the fight and the win. A held touch feeds one firefly per
 * interval; the last one sets the state to Won, and the next update starts the ending. From there
 * one step schedules the next: magnet, shrinking orbit, shrinking hero, explosion, fade, new
 * scene. The schedules share this node, so the order in which they are stopped and started
 * matters.
 */
#include "enemies/bosses/BossLevel9.h"

#include "enemies/bosses/BossLevel9Arena.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceUtil.h"
#include "frame/audio/AudioManager.h"
#include "frame/util/Utilities.h"
#include "leveldata/records/MagnetData.h"
#include "objects/RunningLevel.h"
#include "objects/exits/LevelExit.h"
#include "objects/fireflies/Firefly.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "progress/SaveKeys.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "scene/input/ButtonControls.h"
#include "ui/screens/LoadingScene.h"

#include <algorithm>

namespace kivo {

namespace {

/// The numbers fed from which the second and the third stage run.
constexpr int FED_FOR_TRIPLES = 30;
constexpr int FED_FOR_BEAM = 60;

constexpr float BUTTON_REACH = 30;
constexpr float FEED_INTERVAL = 0.25f;
constexpr int MOST_DROPPED_PER_HIT = 6;

constexpr Point CAMERA_FOCUS = arena::BOSS_POSITION - Point{0, 80};
constexpr float CAMERA_FOCUS_TIME = 1.3f;
constexpr float CAMERA_FOCUS_FLOOR = 120 * LEVELSCALEFACTOR;
constexpr float CAMERA_FOCUS_MARGIN = 60;

/// Above this height the sky flashes only with the boss's own strikes.
constexpr float STORM_CEILING = 75 * LEVELSCALEFACTOR;

/// The tower's platforms from the top down, in level units.
constexpr std::array FALL_POINTS{87.5127f,  54.1742f,   16.4342f,   -12.6495f,
                                 -93.9147f, -132.6786f, -165.0369f, -186.1808f};
/// From the lower storeys no fall is long enough to kill.
constexpr std::size_t DEADLY_STOREYS = 5;

// The ending
constexpr float ORBIT_SHRINK_STEP = 1.25f;
constexpr float ORBIT_SHRINK_INTERVAL = 0.5f;
constexpr float HERO_SHRINK_TIME = 2;
constexpr float EXPLOSION_TIME = 2.5f;

float platformHeight(std::size_t index)
{
    return FALL_POINTS[index] * LEVELSCALEFACTOR;
}

// A storey reaches from just above one platform up to and including the one overhead. At 60 level
// units the answer is 0, as 54.1742 < 60 <= 87.5127; above the top platform, or at and below the
// sixth, there is none.
std::optional<std::size_t> storeyAt(float y)
{
    for (std::size_t storey = 0; storey < DEADLY_STOREYS; ++storey) {
        if (platformHeight(storey + 1) < y && y <= platformHeight(storey))
            return storey;
    }
    return std::nullopt;
}

// The firefly is only shown here, not listed under FIREFLIES_KEY, so it cannot be collected until
// something registers it. The layer for fireflies must already exist.
Firefly* addFireflyAt(Point position)
{
    Firefly* firefly = Firefly::create(position);
    running::registry().spriteLayerWithKey(FIREFLIES_LAYER_KEY)->addChild(firefly);
    return firefly;
}

void afterFireFlyGoToBoss(Firefly& firefly)
{
    running::audio().playSoundGame(Sound::Boss9Bonus);
    firefly.removeFromParent();
}

void afterFireflyScattered(Firefly& firefly)
{
    running::registry().addObj(&firefly, FIREFLIES_KEY);
    firefly.schedule(&Firefly::update);
}

} // namespace

BossLevel9::~BossLevel9()
{
    for (Node* part : std::initializer_list<Node*>{m_hugeBeam, m_beamCurtain, m_beamEdges[0], m_beamEdges[1]}) {
        if (part)
            part->removeFromParent();
    }
}

bool BossLevel9::init()
{
    setPosition(arena::BOSS_POSITION);
    m_hero = running::hero();
    m_cameraFocus = Node::create();
    m_cameraFocus->setPosition(CAMERA_FOCUS);
    addChild(m_cameraFocus);

    const bool beaten = GameSaveManager::sharedManager()->retrieveSaveFileForLevel(running::level()).getBIsUnlocked();
    m_state = beaten ? State::BeatenBefore : State::Waiting;
    restoreProgress(beaten);
    if (!beaten)
        initImages();
    if (LevelExit* exit = running::firstExit()) {
        exit->setVisible(beaten);
        if (beaten)
            exit->setOpen(true, false);
    }

    schedule(&BossLevel9::updateKivoFallChecking);
    running::registry().registerNodeForUpdate(this);
    return true;
}

void BossLevel9::restoreProgress(bool completedBefore)
{
    // An unbeaten boss must still want one, or it could never be beaten.
    const int mostFed = completedBefore ? FIREFLIES_TO_WIN : FIREFLIES_TO_WIN - 1;
    // The saved number is forced into range: -3 becomes 0, and with an unbeaten boss a count equal
    // to FIREFLIES_TO_WIN becomes one less.
    const int fed = std::clamp(ResourceUtil::readIntWithKey(saveKey(SAVE_FIREFLIES_DEPOSITED_BOSS_9), 0), 0, mostFed);
    running::fireflyInfo().setNumFirefliesDeposited(fed);
    m_bonusStillNeeded = FIREFLIES_TO_WIN - fed;
    bossStageUpdate();

    for (Firefly* firefly : running::registry().all<Firefly>(FIREFLIES_KEY)) {
        if (firefly->getinitialIndex() == Firefly::NO_INDEX)
            m_arrayFireflyInfo.emplace_back(firefly);
    }
}

void BossLevel9::bossStageUpdate()
{
    // The number fed is derived, not stored. 29 gives Singles, 30 and 59 give SinglesAndTriples,
    // 60 gives TriplesAndBeam.
    const int fed = FIREFLIES_TO_WIN - m_bonusStillNeeded;
    if (fed < FED_FOR_TRIPLES)
        m_stage = Stage::Singles;
    else
        m_stage = fed < FED_FOR_BEAM ? Stage::SinglesAndTriples : Stage::TriplesAndBeam;
}

void BossLevel9::forceCleanup()
{
    for (Node* child : getChildren())
        child->removeAllChildrenWithCleanup(true);
}

bool BossLevel9::isPointInsideAttackZone(Point point)
{
    return std::abs(point.x) <= arena::ZONE_HALF_WIDTH && point.y >= arena::ZONE_BOTTOM && point.y <= arena::ZONE_TOP;
}

// Every frame

void BossLevel9::update(float dt)
{
    updateCamera();
    // Won comes first, and swallowHero runs once because it unschedules this update. The beam is
    // checked here only while no fight is active.
    if (m_state == State::Won)
        swallowHero();
    else if (m_fightActive)
        fight(dt);
    else if (m_beamCheck)
        checkBeamHitKivo(dt);
}

void BossLevel9::updateCamera()
{
    GameCamera* camera = GameCamera::sharedCamera();
    if (!camera->getObjFollowed())
        return;

    const Point hero = m_hero->getPosition();
    // The zone reaches 60 points further on each side during a fight, so a hero dodging at its
    // edge does not make the camera swing back and forth.
    const float reach = arena::ZONE_HALF_WIDTH + (m_fightActive ? CAMERA_FOCUS_MARGIN : 0);
    const bool inArena = hero.y >= CAMERA_FOCUS_FLOOR && std::abs(hero.x) <= reach;
    Node* subject = inArena ? m_cameraFocus.get() : m_hero.get();
    if (camera->getObjFollowed() != subject)
        camera->followObj(subject, inArena ? CAMERA_FOCUS_TIME : CAMERA_FOLLOWSPEED);
}

/// A hero that falls past the platform below the next is left behind by the camera, and dies out of sight.
void BossLevel9::updateKivoFallChecking()
{
    GameCamera* camera = GameCamera::sharedCamera();
    if (!m_hero->isFalling()) {
        m_fallIndex.reset();
        if (!m_hero->getIsDead())
            camera->enableFollow(true);
        return;
    }

    m_hero->setKivoFalled(true);
    const float y = m_hero->getPosition().y;
    // The storey is fixed where the fall began and kept until the landing, otherwise it would move
    // down with the hero and no fall would be long enough.
    if (!m_fallIndex)
        m_fallIndex = storeyAt(y);
    // A fall from storey 0 counts once the hero is below platform 2, at 16.4342 level units. The
    // highest index used is 4 + 2 = 6, inside the table.
    if (!m_fallIndex || y >= platformHeight(*m_fallIndex + 2))
        return;

    camera->enableFollow(false);
    if (camera->getCamRect().minY() > y + 4 * m_hero->getRadius())
        m_hero->getHitFromDamageSource(EDamageSource::KillBox, {1, 0});
}

void BossLevel9::flashLightningDidFinish()
{
    // Above the ceiling no further flash is planned, so the chain stops until scheduleFlash is
    // called again.
    if (m_hero->getPosition().y < STORM_CEILING)
        scheduleFlash(static_cast<float>(Utilities::randomIntWithMin(3, 8)));
}

void BossLevel9::scheduleFlash(float seconds)
{
    if (LightningLayer* lightning = running::registry().getLightningLayer())
        lightning->scheduleNextFlash(seconds);
}

// Feeding

bool BossLevel9::canBeFed() const
{
    return m_state != State::BeatenBefore && isPointInsideAttackZone(m_hero->getPosition()) &&
           running::hud()->getCurrentFirefliesCollectedCount() > 0;
}

TouchCallbackResult BossLevel9::onTap(const TouchPosition& touch)
{
    const Point finger = GameCamera::sharedCamera()->convertCamToWorld(touch.getStartPosition());
    // The button lies at an offset from the boss in world points, so the touch is converted first.
    // A tap that is not on it, or finds nothing to feed, is reported as not handled.
    if (m_hero->getIsDead() || !canBeFed() || finger.distanceTo(getPosition() + arena::BUTTON_OFFSET) >= BUTTON_REACH)
        return TouchCallbackResult::NotHandled;

    schedule(&BossLevel9::onHoldBoss, FEED_INTERVAL);
    m_hero->setSpeed({});
    // Stays locked until onRelease, even if feeding stops earlier because the hero has run out.
    m_hero->setIsKivoMovementLocked(true);
    return TouchCallbackResult::Claimed;
}

TouchCallbackResult BossLevel9::onRelease(const TouchPosition& /*touch*/)
{
    m_hero->setIsKivoMovementLocked(false);
    unschedule(&BossLevel9::onHoldBoss);
    return TouchCallbackResult::Handled;
}

void BossLevel9::onHoldBoss()
{
    if (m_hero->getIsDead())
        return;
    if (canBeFed())
        addFirefly();
    else
        unschedule(&BossLevel9::onHoldBoss);
}

void BossLevel9::addFirefly()
{
    // Holding on after the win must not count below zero.
    if (m_bonusStillNeeded <= 0)
        return;

    // The counters move at once, and the flight below is only for show. Fed plus still needed
    // stays equal to FIREFLIES_TO_WIN, and bossStageUpdate has to come after the countdown it
    // reads.
    --m_bonusStillNeeded;
    running::hud()->decrementFirefliesCollectedCount();
    running::fireflyInfo().setNumFirefliesDeposited(running::fireflyInfo().getNumFirefliesDeposited() + 1);
    resizeGlow();
    bossStageUpdate();

    Firefly* firefly = addFireflyAt(m_hero->getPosition());
    firefly->runAction(
        act::sequence({act::moveTo(0.5f, getPosition()), act::call([firefly] { afterFireFlyGoToBoss(*firefly); })}));

    if (m_bonusStillNeeded == 0) {
        m_state = State::Won;
        stopFighting();
        m_hero->completeCurrentLevel();
    }
}

void BossLevel9::loseFireFlies()
{
    const Point hero = m_hero->getPosition();
    // A hero carrying 9 drops 6, one carrying 4 drops all 4. The number is read before the loop,
    // because each turn lowers the collected count.
    const int dropped = std::min(running::hud()->getCurrentFirefliesCollectedCount(), MOST_DROPPED_PER_HIT);
    for (int count = 0; count < dropped; ++count) {
        // Lands up to 20 level units to either side of the hero, at a height between 125 and 133.
        const Point goal{hero.x + 20 * LEVELSCALEFACTOR * Random::shared().signedUnit(),
                         (125 + 8 * Random::shared().unit()) * LEVELSCALEFACTOR};
        Firefly* firefly = addFireflyAt(hero);
        firefly->runAction(act::sequence(
            {act::easeOut(act::moveTo(0.75f, goal), 3), act::call([firefly] { afterFireflyScattered(*firefly); })}));
        // Listed while still in flight, so that a save at this moment keeps it.
        m_arrayFireflyInfo.emplace_back(firefly);
        running::hud()->decrementFirefliesCollectedCount();
    }
}

void BossLevel9::forgetFirefly(const Firefly* firefly)
{
    std::erase_if(m_arrayFireflyInfo, [firefly](const Firefly* listed) { return listed == firefly; });
}

// The ending: a magnet draws the hero into the boss, where it shrinks away.

void BossLevel9::swallowHero()
{
    addMagnet();
    // The pull alone is too weak to take the hero off the floor or off another magnet.
    if (m_hero->getSnappedTo())
        m_hero->unSnap();
    m_hero->forceJump();
    m_hero->setIsAuraPolarityForced(true);
    m_hero->getImgArrow()->setScale(0);
    // Repeated while the pull lasts, so a change of polarity made elsewhere does not hold; the
    // magnet is given the same value of 1.
    schedule(&BossLevel9::forcePolarity);
    schedule(&BossLevel9::shrinkMagnet, ORBIT_SHRINK_INTERVAL);
    running::scene()->getControls()->enableAllControls(false);
    showTarget(false);
    m_yellowButton->setVisible(false);
    // The ending runs on schedules from here; without this line, update would make another magnet
    // each frame.
    unscheduleUpdate();
}

void BossLevel9::addMagnet()
{
    MagnetData* data = MagnetData::create();
    data->defaultMagnet();
    data->setPosition(getPosition());
    data->setRadiusMinimum(1);
    data->attractionRadius = 300;
    data->setOrbitRadius(3.25f * LEVELSCALEFACTOR);
    data->setPolarity(1);
    data->setPolarityFactor(10 * LEVELSCALEFACTOR);

    m_winMagnet = static_cast<Magnet*>(running::registry().createObj(data, GAME_MAGNET_LAYER_KEY));
    m_winMagnet->setSpritesVisible(false);
}

void BossLevel9::forcePolarity()
{
    m_hero->setPolarity(1);
}

void BossLevel9::shrinkMagnet()
{
    MagnetData* data = m_winMagnet->getMagnetData();
    // From a radius of 10, eight calls take it to 0 in steps of 1.25, half a second apart, and the
    // ninth call ends the shrinking.
    if (data->getOrbitRadius() >= 1) {
        data->setOrbitRadius(data->getOrbitRadius() - ORBIT_SHRINK_STEP);
        return;
    }
    unschedule(&BossLevel9::shrinkMagnet);
    fadeOutAndShrinkSprites();
}

void BossLevel9::fadeOutAndShrinkSprites()
{
    fadeGlow();
    m_hero->runAction(act::scaleTo(HERO_SHRINK_TIME, 0));
    // Same length as the scaling, so the ending moves on when the hero has shrunk to nothing.
    scheduleOnce(&BossLevel9::loadNextScene, HERO_SHRINK_TIME);
}

void BossLevel9::loadNextScene()
{
    m_state = State::Ending;
    // Also stops forcePolarity and the fall check. It has to stand before scheduleOnce, which it
    // would otherwise cancel.
    unscheduleAll();
    playFlowerExplodedParticle();
    scheduleOnce(&BossLevel9::fadeScreenToBlack, EXPLOSION_TIME);
}

void BossLevel9::fadeScreenToBlack()
{
    // Set before the fade, whose end calls fadeOutDidFinish and brings in the next scene.
    running::scene()->setDelegate(this);
    running::scene()->fadeOut();
}

void BossLevel9::fadeOutDidFinish()
{
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(LoadingScene::LEVEL_9_MOVIE));
}

} // namespace kivo
