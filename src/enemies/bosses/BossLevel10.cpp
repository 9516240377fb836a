/*
 * Places twelve attack points around four flowers and later runs the level's ending as a chain of
 * timed steps. init builds the points from a table and a saved list of survivors, and closes each
 * flower whose guard is alive. startEndCinematic opens the hole and polls until the camera has
 * arrived; then an action sequence grows the hole, after which updateThatSucks pulls magnets and
 * hero into it frame by frame. Once the hero is in, a movie plays, and its callback records the
 * completion and moves on to the credits.
 */
#include "enemies/bosses/BossLevel10.h"

#include "enemies/Attacker.h"
#include "engine/Director.h"
#include "engine/nodes/ParticleEmitter.h"
#include "frame/MovieManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/util/Utilities.h"
#include "objects/CutScene.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/flowers/Flower.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "ui/screens/CreditsScene.h"

#include <algorithm>

namespace kivo {

namespace {

constexpr float POINTS_RADIUS = 21;
constexpr Size POINT_SIZE{POINTS_RADIUS, POINTS_RADIUS * 2.8f};
constexpr int GUARD_LIVES = 3;
constexpr int CARRIER_LIVES = 1;
constexpr float GUARDED_FLOWER_SCALE = 0.3f;

/// One row for each flower, in level units: a carrier, the flower's guard and another carrier.
constexpr std::array<std::array<Point, 3>, 4> ATTACK_POINTS{{
    {{{-93.8031f, 100.0581f}, {-85.6907f, 100.0781f}, {-77.5783f, 100.0581f}}},
    {{{96.8275f, 150.4294f}, {105.4175f, 150.4494f}, {114.0075f, 150.4294f}}},
    {{{112.61492f, -114.0403f}, {120.5592f, -114.0203f}, {128.9692f, -114.0403f}}},
    {{{-89.3874f, -111.0475f}, {-81.671f, -111.5275f}, {-76.5674f, -111.0475f}}},
}};

constexpr Point HOLE_POSITION{0, 10 * LEVELSCALEFACTOR};
constexpr int HOLE_Z = 5;
/// Shares of the hole's radius
constexpr float SWALLOWED_WITHIN = 0.05f;
constexpr float FAST_PULL_WITHIN = 0.45f;
/// Points a second
constexpr float MAGNET_DRIFT_SPEED = 5 * LEVELSCALEFACTOR;
constexpr float MAGNET_PULL_SPEED = 40 * LEVELSCALEFACTOR;
constexpr float HERO_PULL_SPEED = 25 * LEVELSCALEFACTOR;

void closeFlower(int index)
{
    auto* flower = running::registry().arraySpriteWithKey(FLOWERS_KEY).at<Flower>(index);
    if (!flower)
        return;
    flower->setScale(GUARDED_FLOWER_SCALE);
    flower->setPositionY(flower->getPosition().y - Attacker::FLOWER_SINK);
    flower->setCanDepositFireflies(false);
}

Sprite* createVortex(std::uint8_t opacity, float degreesPerSecond)
{
    Sprite* vortex = spriteNamed("Content/Texture/Boss/Level10/dark_portal.png");
    vortex->setOpacity(opacity);
    vortex->runAction(act::repeatForever(act::rotateBy(1, degreesPerSecond)));
    return vortex;
}

float distanceToHole(const Node& node)
{
    return node.getPosition().distanceTo(HOLE_POSITION);
}

/// Never past the centre, or a step wider than the centre could carry it to and fro for ever.
void pullTowardsHole(Node& node, float step)
{
    // At 3 points from the centre a step of 10 is cut to 3, and the node lands on the centre.
    const Point way = HOLE_POSITION - node.getPosition();
    node.setPosition(node.getPosition() + way.normalized() * std::min(step, way.length()));
}

} // namespace

void BossLevel10::AssignEnemyPosition(std::span<Point> points)
{
    // The scaling overwrites the input, so a second call on the same points scales them twice.
    for (Point& point : points)
        point *= LEVELSCALEFACTOR;
}

bool BossLevel10::init()
{
    running::registry().createArraySpriteWithKey(KEY_LIST_ATTACKER);
    const std::vector<int> survivors = GameSaveManager::sharedManager()->arrayIndexAttackerAlive();

    for (int flower = 0; flower < std::ssize(ATTACK_POINTS); ++flower) {
        // The order of these calls fixes the tags: the guard of flower 2 gets 2 * 3 + 1 = 7.
        // Survivors are saved by tag, so a change in the order or in the rows would bring back the
        // wrong points.
        const auto& [left, middle, right] = ATTACK_POINTS[flower];
        addAttacker(left, AttackerType::Carrier, survivors);
        Attacker* guard = addAttacker(middle, AttackerType::Guard, survivors);
        addAttacker(right, AttackerType::Carrier, survivors);

        guard->setFlowerIndex(flower);
        if (!guard->getIsDead())
            closeFlower(flower);
    }
    return true;
}

Attacker* BossLevel10::addAttacker(Point place, AttackerType type, const std::vector<int>& survivors)
{
    // Read before the attacker is added, so the tag equals its index in m_attackers.
    const int tag = static_cast<int>(m_attackers.size());
    const bool alive = survivors.empty() || Utilities::checkArrayOfNSNumberContainsInt(tag, survivors);
    Attacker* attacker = Attacker::create(POINT_SIZE, alive, type);
    attacker->setPosition(place * LEVELSCALEFACTOR);
    attacker->setLife(type == AttackerType::Guard ? GUARD_LIVES : CARRIER_LIVES);
    addChild(attacker, 0, tag);
    return m_attackers.emplace_back(attacker);
}

std::vector<int> BossLevel10::arrayIndexAttackAlive() const
{
    std::vector<int> tags;
    for (const Attacker* attacker : m_attackers) {
        if (!attacker->getIsDead())
            tags.push_back(attacker->getTag());
    }
    return tags;
}

// The ending

void BossLevel10::startEndCinematic()
{
    // m_hole doubles as the mark that the ending has begun; a second call does nothing.
    if (m_hole)
        return;

    cutscene::begin();
    running::hud()->setVisible(false);
    running::audio().stopAllLoopingSounds();
    running::audio().stopMusic();
    running::audio().playBGMWithKey(Sound::MusicBoss9);

    createHole();
    cutscene::travelTo(*m_hole, distanceToHole(*running::hero()));
    schedule(&BossLevel10::checkL10CenterIfInsideCamera);
}

void BossLevel10::createHole()
{
    m_hole = NodePauseResume::create();
    m_hole->addChild(createVortex(215, 45));
    Sprite* front = createVortex(180, 90);
    m_hole->addChild(front);
    // This is the front vortex's full width at the final scale of 1.2, not half of it. For a
    // picture 100 wide it is 120, so a body is swallowed within 6 points and a magnet speeds up
    // within 54.
    m_holeRadius = front->getContentSize().width * 1.2f;

    m_hole->setPosition(HOLE_POSITION);
    m_hole->setScale(0.01f);
    running::lightsLayer()->addChild(m_hole, HOLE_Z);
}

void BossLevel10::checkL10CenterIfInsideCamera()
{
    if (!cutscene::hasArrived())
        return;
    // Without this the sequence below would start anew at every check.
    unschedule(&BossLevel10::checkL10CenterIfInsideCamera);
    // Timeline from the camera's arrival: 1 second of rest, then the inflow starts, 1.5 seconds of
    // growth, 5 more of waiting, and blackHoleGrowDidFinish after 7.5 in all. The coils are
    // removed right at the start.
    m_hole->runAction(
        act::sequence({act::delay(1), act::call([this] { startSuckingParticleSystem(); }), act::scaleTo(1.5f, 1.2f),
                       act::delay(5), act::call([this] { blackHoleGrowDidFinish(); })}));
    presuckCleanup();
}

void BossLevel10::presuckCleanup()
{
    for (Coil* coil : running::registry().all<Coil>(COILS_KEY)) {
        coil->disposeParticle();
        coil->removeFromParent();
        // Leaving the screen is not enough: the registry would still hand the coil to whoever
        // walks its lists.
        running::registry().removeFromAllLists(coil);
    }
}

void BossLevel10::startSuckingParticleSystem()
{
    constexpr int PARTICLES = 25;
    constexpr float LIFE = 0.5f;
    constexpr ColorF NIGHT_BLUE{0, 0.15f, 0.4f, 1};
    const ParticleSettings inflow{
        .duration = ParticleSettings::ENDLESS,
        .emissionRate = PARTICLES / LIFE,
        .life = {LIFE, 0.1f},
        .angle = {0, 360},
        .startSize = {20},
        .endSize = {7},
        .startColor = {NIGHT_BLUE},
        .endColor = {NIGHT_BLUE},
        .mode = EmitterMode::Radius,
        .startRadius = {0.4f * m_holeRadius, 0.15f * m_holeRadius},
        .space = ParticleSpace::Relative,
    };
    ParticleEmitter* emitter =
        ParticleEmitter::create(PARTICLES, inflow, textureNamed("Content/Texture/FX/ennemi01.png"));
    emitter->setPosition(HOLE_POSITION);
    // The emitter is added beside the hole, not inside it, so the hole's scale does not stretch
    // it.
    running::lightsLayer()->addChild(emitter, HOLE_Z);
    GameCamera::sharedCamera()->enableCameraShakeWithIntensity({5, 5});
}

void BossLevel10::blackHoleGrowDidFinish()
{
    running::hero()->setAnimation("fall");
    GameCamera::sharedCamera()->followObj(running::hero(), CAMERA_FOLLOWSPEED);
    schedule(&BossLevel10::updateThatSucks);
}

void BossLevel10::updateThatSucks(float dt)
{
    pullMagnets(dt);
    // Ends the hero's part once it is swallowed. Otherwise pullHero would schedule the ending
    // scene again in each frame of the one second wait; the magnets go on being drawn in.
    if (!m_endingStarted)
        pullHero(dt);
}

void BossLevel10::pullMagnets(float dt)
{
    for (Magnet* magnet : running::registry().all<Magnet>(MAGNETS_KEY)) {
        // A swallowed magnet is only hidden and stays in the registry, so its visibility tells
        // that it is done.
        if (!magnet->isVisible())
            continue;
        const float distance = distanceToHole(*magnet);
        if (distance < SWALLOWED_WITHIN * m_holeRadius) {
            magnet->setSpritesVisible(false);
            magnet->setVisible(false);
        } else {
            const bool close = distance < FAST_PULL_WITHIN * m_holeRadius;
            pullTowardsHole(*magnet, (close ? MAGNET_PULL_SPEED : MAGNET_DRIFT_SPEED) * dt);
        }
    }
}

void BossLevel10::pullHero(float dt)
{
    Hero& hero = *running::hero();
    if (distanceToHole(hero) < SWALLOWED_WITHIN * m_holeRadius) {
        m_endingStarted = true;
        scheduleOnce(&BossLevel10::runEndingScene, 1);
        return;
    }
    pullTowardsHole(hero, HERO_PULL_SPEED * dt);
    hero.updateTrail(dt);
}

void BossLevel10::runEndingScene()
{
    unschedule(&BossLevel10::updateThatSucks);
    running::audio().stopAllLoopingSounds();
    running::audio().stopSoundGame(Sound::Boss9Eclair1);
    GameCamera::sharedCamera()->disableCameraShake();
    MovieManager::sharedManager()->setDidFinishCallback([this] { onMovieComplete(); }, this);
    MovieManager::sharedManager()->playMovieWithFileName("fin1", "mov");
}

void BossLevel10::onMovieComplete()
{
    GameSaveManager::sharedManager()->triggerCompletedTheGame();
    running::audio().playBGMWithKey(Sound::MusicEnding);
    // The callback is cleared before the manager is purged, and the scene is replaced last, since
    // that can end this object's life.
    MovieManager::sharedManager()->setDidFinishCallback(nullptr, nullptr);
    MovieManager::sharedManager()->purgeMovieManager();
    Director::shared().replaceScene(CreditsScene::create());
}

void BossLevel10::fadeToBlack()
{
    // The delegate is set first, so that fadeOutDidFinish gets called here when the fade is over.
    running::scene()->setDelegate(this);
    running::scene()->fadeOut();
}

void BossLevel10::fadeOutDidFinish()
{
    // A movie that ends after the fade no longer calls back into this object.
    MovieManager::sharedManager()->setDidFinishCallback(nullptr, nullptr);
}

} // namespace kivo
