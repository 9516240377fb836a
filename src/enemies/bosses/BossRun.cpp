/*
 * Moves a chasing boss along the level frame by frame, keeps it behind the hero and hurts him on
 * contact. The entrance comes first: onEnter() polls for the hero's CannonTutorial state, and that
 * starts the camera sequence and schedules update(). Each update() then skips ahead, runs, follows
 * the ground and tests contact in that order, sharing the node's position and m_speed. Fades and
 * respawns act from outside this loop by setting m_speed.
 */
#include "enemies/bosses/BossRun.h"

#include "engine/nodes/ParticleEmitter.h"
#include "frame/CallbackManager.h"
#include "frame/DeviceManager.h"
#include "frame/GameManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/util/Utilities.h"
#include "leveldata/records/WallPolygonData.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "scene/CollisionLine.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"

#include <algorithm>

namespace kivo {

namespace {

// Places along the level, in game points

/// The camera waits at the first until the boss has reached the second.
constexpr float CAMERA_MARK = -322.5f * LEVELSCALEFACTOR;
constexpr float ARRIVAL_MARK = -360.5f * LEVELSCALEFACTOR;
/// Between these it keeps to the ground.
constexpr float GROUND_START = -300 * LEVELSCALEFACTOR;
constexpr float GROUND_END = 6800;
constexpr float SECOND_LEG = 0;
constexpr float LAST_LEG = 2100;
constexpr float LATE_RESPAWN = 3000;

// A frame's step is speed x dt x dt, so at 60 frames a second 1200 is 20 points a second.
constexpr float OPENING_SPEED = 1225;
constexpr float SECOND_LEG_SPEED = 1200;
constexpr float LAST_LEG_SPEED = 1700;
constexpr float LATE_RESPAWN_SPEED = 3000;
/// A frame longer than the first counts as the second.
constexpr float LONGEST_FRAME = 0.06f;
constexpr float LONG_FRAME_STAND_IN = 0.04f;

constexpr float MAX_LAG = 2000;
constexpr float CONTACT_RANGE = 300;
constexpr float HEAD_RADIUS = 14 * LEVELSCALEFACTOR;
constexpr Point JAW_OFFSET{-20, -80};
constexpr float GROUND_CLEARANCE = 40;
constexpr float BOTTOMLESS = -1048576;
constexpr Point HIT_DIRECTION{-1, -0.5f};
constexpr double GROWL_INTERVAL = 7;

struct BodyLine {
    Point start;
    Point end;
    EDamageSource harm = EDamageSource::BossRun;
};

// Offsets from the boss's position. m_arrayCollision holds one line per entry in the same order,
// so one index serves both. The line from (95, -60) down to (0, -400) kills outright.
constexpr std::array<BodyLine, 9> BODY{{
    {{60, 95}, {180, 50}},
    {{60, 95}, {-60, 95}},
    {{-60, 95}, {200, 0}},
    {{95, 80}, {95, -60}},
    {{95, -60}, {0, -400}, EDamageSource::BossRunInstantKill},
    {{95, -60}, {270, -60}},
    {{270, -60}, {210, 10}},
    {{210, 10}, {210, -40}},
    {{210, -40}, {95, -40}},
}};

constexpr int GRASS_PARTICLES = 35;
constexpr float GRASS_LIFE = 0.6f;
// 35 blades over a life of 0.6 seconds make about 58 new ones a second, enough to keep roughly 35
// alive at a time.
constexpr ParticleSettings GRASS_SPRAY{
    .duration = ParticleSettings::ENDLESS,
    .emissionRate = GRASS_PARTICLES / GRASS_LIFE,
    .life = {GRASS_LIFE, 0.25f},
    .angle = {-30, 10},
    .positionVariance = {-28, -28},
    .startSize = {21},
    .endSize = {42},
    .startSpin = {150, 30},
    .endSpin = {-120, 60},
    .startColor = {{0, 255, 0, 1}, {0.5f, 0.5f, 0.5f, 1}},
    .endColor = {{0.1f, 0.3f, 0.18f, 0.25f}, {0.1f, 0.1f, 0.1f, 0.2f}},
    .gravity = {-175, 0},
    .speed = {2.5f, 1.75f},
    .radialAcceleration = {360, 20},
    .space = ParticleSpace::Relative,
};

/// Where the boss takes up the chase once the hero is past a checkpoint.
float markOfCheckpoint(int checkpoint)
{
    switch (checkpoint) {
    case 0: return -20 * LEVELSCALEFACTOR;
    case 1: return 510 * LEVELSCALEFACTOR;
    default: return 0;
    }
}

// A distance right on a limit gets the quieter volume: 400 gives 0.7 and 600 gives 0.4.
float growlVolumeAt(float distance)
{
    if (distance < 400)
        return 1;
    if (distance < 600)
        return 0.7f;
    return distance < 14000 ? 0.4f : 0.1f;
}

/// The highest wall at this x.
float groundHeight(GameWall& walls, float x)
{
    float height = BOTTOMLESS;
    for (WallPolygonData* wall : walls.getPolys()) {
        for (const CollisionLine* line : wall->getArrayPointsCollision()) {
            const Point start = line->getStart();
            const Point end = line->getEnd();
            // Upright lines are skipped, as their slope would divide by zero. A line from (0, 10)
            // to (100, 60) gives 10 + 0.5 x 40 = 30 at x 40.
            if (start.x != end.x && std::min(start.x, end.x) <= x && x <= std::max(start.x, end.x))
                height = std::max(height, start.y + (end.y - start.y) / (end.x - start.x) * (x - start.x));
        }
    }
    return height;
}

// Drops the hero's centre onto the line and measures the gap to that foot, which relies on
// getDirection() having length 1. From (0, 0) along (1, 0), a hero at (30, 12) has its foot at
// (30, 0) and is 12 away.
bool touches(const CollisionLine& line, Point hero)
{
    const Point along = line.getDirection();
    const Point foot = line.getStart() + along * (hero - line.getStart()).dot(along);
    return line.getRough().contains(foot) && hero.distanceTo(foot) <= HERO_RADIUS;
}

} // namespace

// The sprite must come before the particles, which are placed by its size. A fade can already set
// the speed after this, but update() is not scheduled until the mini movie starts.
bool BossRun::initWithInitialPosition(Point position)
{
    initSpritesAndAnimations();
    initParticles();
    initArrayCollision();
    m_gameWall = running::registry().spriteLayerWithKey<GameWall>(GAME_WALL_LAYER_KEY);
    m_initialPosition = position;
    setPosition(position);
    m_growlTimer = GROWL_INTERVAL;
    listenToNextFade();
    return true;
}

void BossRun::initSpritesAndAnimations()
{
    constexpr int FRAMES = 18;
    const bool isHD = DeviceManager::sharedManager()->getBIsHD();
    const std::string name = isHD ? "Content_Texture_Boss_Level4_boss_run-hd" : "Content_Texture_Boss_Level4_boss_run";

    m_sprite = spriteNamed(name + "_0.png");
    scaleToSize(*m_sprite, {640, 480});
    m_sprite->runAction(act::repeatForever(act::animate(
        Utilities::AnimationWithTextureName(name, FRAMES, isHD ? 488 : 400, isHD ? 366 : 300, false, true))));
    addChild(m_sprite);
}

void BossRun::initParticles()
{
    ParticleEmitter* grass =
        ParticleEmitter::create(GRASS_PARTICLES, GRASS_SPRAY, textureNamed("Content/Texture/FX/brin_d_herbe.png"));
    grass->setPosition(m_sprite->getContentSize().at(0.25f, -0.25f) - Point{0, GROUND_CLEARANCE});
    addChild(grass);
}

// Built at the bare offsets, so updateCollisionLines() has to move the lines to the boss before
// they are tested.
void BossRun::initArrayCollision()
{
    for (const BodyLine& line : BODY)
        m_arrayCollision.push_back(makeRef<CollisionLine>(line.start, line.end));
}

void BossRun::onEnter()
{
    NodePauseResume::onEnter();
    schedule(&BossRun::checkTriggerForMiniMovie);
    CallbackManager::sharedInstance()->registerCallback([this] { resetBoss4Position(); }, this, EVENT_KIVO_RESPAWN,
                                                        "BossRun::resetBoss4Position");
}

Color3 BossRun::color() const
{
    return m_sprite->getColor();
}

void BossRun::setColor(Color3 color)
{
    m_sprite->setColor(color);
}

// The entrance

void BossRun::checkTriggerForMiniMovie()
{
    Hero* hero = running::hero();
    if (m_hasPlayedMiniMovie || hero->getSpecialHeroState() != ESpecialHeroState::CannonTutorial)
        return;
    unschedule(&BossRun::checkTriggerForMiniMovie);
    hero->setSpecialHeroState(ESpecialHeroState::None);

    CallbackManager* events = CallbackManager::sharedInstance();
    events->registerEvent(EVENT_LEVEL_4_SEQUENCE);
    events->registerCallback([this] { checkBossPosition(); }, this, EVENT_LEVEL_4_SEQUENCE,
                             "BossRun::checkBossPosition");

    GameCamera* camera = GameCamera::sharedCamera();
    const Point mark{CAMERA_MARK, hero->getPosition().y};
    camera->addSequencefromPoint(hero->getPosition(), mark);
    camera->addSequenceExecuteEvent(EVENT_LEVEL_4_SEQUENCE);
    camera->addSequencefromPoint(mark, hero->getPosition());
    camera->runSequence();

    // The boss has to run while the camera waits, or it would never reach ARRIVAL_MARK and release
    // the sequence.
    scheduleUpdate();
    m_hasPlayedMiniMovie = true;
}

void BossRun::checkBossPosition()
{
    if (getPosition().x < ARRIVAL_MARK)
        return;
    CallbackManager::sharedInstance()->removeEvent(EVENT_LEVEL_4_SEQUENCE);
    GameManager::sharedManager()->resumeGame();
    GameCamera::sharedCamera()->continueSequence();
}

// The chase

void BossRun::update(float dt)
{
    if (dt > LONGEST_FRAME)
        dt = LONG_FRAME_STAND_IN;
    Hero& hero = *running::hero();

    // Done before the distance is taken, so a jump counts at once for contact and growl. The
    // distance is signed: once the boss has passed the hero it is negative, and contact is still
    // tested.
    skipToCheckpoint(hero);
    const float distance = hero.getPosition().x - getPosition().x;
    run(dt);
    followGround();
    if (!hero.getIsDead())
        stayBehind(hero);
    if (distance < CONTACT_RANGE) {
        updateCollisionLines();
        collideWithKivo(hero);
    }
    growl(dt, distance);
}

void BossRun::skipToCheckpoint(const Hero& hero)
{
    // Without this, CHECKPOINT_NONE would still get a mark from the switch.
    if (hero.getCurrentCheckpointIndex() == CHECKPOINT_NONE)
        return;
    const float mark = markOfCheckpoint(hero.getCurrentCheckpointIndex());
    // Jumps forward only, and not past the hero: with the mark at 0 and the boss at -500, a hero
    // at 300 brings it to 0, a hero at -10 leaves it alone.
    if (getPosition().x < mark && mark < hero.getPosition().x)
        setPositionX(mark);
}

// Left of SECOND_LEG the speed stays as a fade, a respawn or stayBehind() set it; from there on
// the position decides it anew each frame. Squaring dt ties the pace to the frame rate: 1200 gives
// 20 points a second at 60 frames, but 40 at 30.
void BossRun::run(float dt)
{
    const float x = getPosition().x;
    if (x >= LAST_LEG)
        m_speed = LAST_LEG_SPEED;
    else if (x >= SECOND_LEG)
        m_speed = SECOND_LEG_SPEED;
    setPositionX(x + m_speed * dt * dt);
}

void BossRun::followGround()
{
    const float x = getPosition().x;
    if (m_gameWall && x >= GROUND_START && x < GROUND_END)
        setPositionY(groundHeight(*m_gameWall, x) + HEAD_RADIUS + GROUND_CLEARANCE);
}

// Holds the boss between MAX_LAG behind the hero and the hero's own x, and takes the gap as the
// new speed. With the hero at 1500 and the boss at -700, the gap of 2200 becomes the speed and the
// boss moves to -500. Past SECOND_LEG, run() replaces that speed on the next frame.
void BossRun::stayBehind(const Hero& hero)
{
    const float heroX = hero.getPosition().x;
    const float x = getPosition().x;
    if (x >= heroX || x <= heroX - MAX_LAG) {
        m_speed = std::abs(heroX - x);
        setPositionX(std::clamp(x, heroX - MAX_LAG, heroX));
    }
}

void BossRun::growl(float dt, float distance)
{
    m_growlTimer -= dt;
    if (m_growlTimer > 0)
        return;
    m_growlTimer = GROWL_INTERVAL;
    running::audio().playSoundGame(Sound::Boss4Growl, growlVolumeAt(distance));
}

void BossRun::updateCollisionLines()
{
    for (std::size_t line = 0; line < BODY.size(); ++line)
        m_arrayCollision[line]->reinitWithStartPoint(getPosition() + BODY[line].start, getPosition() + BODY[line].end);
}

// Tests the body lines, then two circles: one at the boss's position, one 20 left of it and 80
// down. The circles look at the hero's centre alone, without HERO_RADIUS. Several parts can hit in
// one frame, each with its own call.
void BossRun::collideWithKivo(Hero& hero)
{
    const Point boss = getPosition();
    const auto hit = [&](EDamageSource harm) {
        if (hero.getHitFromDamageSource(harm, HIT_DIRECTION))
            listenToNextFade();
    };

    for (std::size_t line = 0; line < BODY.size(); ++line) {
        if (touches(*m_arrayCollision[line], hero.getPosition()))
            hit(BODY[line].harm);
    }
    if (hero.getPosition().distanceTo(boss + JAW_OFFSET) <= HEAD_RADIUS ||
        hero.getPosition().distanceTo(boss) <= HEAD_RADIUS)
        hit(EDamageSource::BossRunInstantKill);
}

// Starting over: the boss stands still while the screen is black.

void BossRun::resetBoss4Position()
{
    // Holds until a fade-in ends, which puts OPENING_SPEED in its place.
    m_speed = running::hero()->getPosition().x >= LATE_RESPAWN ? LATE_RESPAWN_SPEED : 0;
    // The next update() may at once move the boss up from here, to a checkpoint mark that the hero
    // has passed.
    setPosition(m_initialPosition);
    listenToNextFade();
}

// Asked for at the start, after a hit that returned true and on respawn, so that the end of a
// fade-out can stop the boss and the end of a fade-in can start it.
void BossRun::listenToNextFade()
{
    running::scene()->setDelegate(this);
}

void BossRun::fadeInDidFinish()
{
    m_speed = OPENING_SPEED;
}

} // namespace kivo
