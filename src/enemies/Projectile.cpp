/*
 * Moves a shot through its life and decides when it ends. Each frame update picks a way to fly,
 * from whether the hero owns the shot and is still holding it, then moves the trail along and ages
 * the shot. Hits, walls, the level's edge, old age and getting stuck do not remove anything
 * themselves: they set m_selfDestroyed, and update calls destruct at the end of the frame.
 * destruct either hands the shot to its source, where reset can revive it, or takes it out of the
 * level for good.
 */
#include "enemies/Projectile.h"

#include "enemies/Attacker.h"
#include "enemies/EnemyBaseClass.h"
#include "engine/core/Random.h"
#include "engine/nodes/ParticleEmitter.h"
#include "frame/CallbackManager.h"
#include "frame/util/HelperFuncs.h"
#include "leveldata/records/WallPolygonData.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "progress/Achievements.h"
#include "scene/CollisionLine.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"

namespace kivo {

namespace {

// Game points and seconds
constexpr float PROJECTILE_RADIUS = 7;
constexpr float HERO_HIT_DISTANCE = 12;
constexpr float HOMING_SPEED = 38;
constexpr float PROJECTILE_TRAVEL_SPEED = 140;
constexpr float PROJECTILE_ROTATE_SPEED = 4 * PI; // radians a second
constexpr float ADJUST_DIRECTION_UPWARD = 700;
/// How much the direction of firing outweighs the pull of the target, in the first frame.
constexpr float LAUNCH_WEIGHT = 10;
constexpr float LIFE_TIME = 30;
constexpr float STUCK_CHECK_INTERVAL = 2.5f;
constexpr float STUCK_DISTANCE = 5 * LEVELSCALEFACTOR;

/// The one kind of wall that lets shots through.
constexpr int WALL_OPEN_TO_SHOTS = 4;
constexpr char RESPAWN_CALLBACK[] = "Projectile::destruct";

constexpr int TRAIL_PARTICLES = 60;
constexpr float TRAIL_LIFE = 0.15f;
constexpr ParticleSettings TRAIL{
    .duration = ParticleSettings::ENDLESS,
    .emissionRate = TRAIL_PARTICLES / TRAIL_LIFE,
    .life = {TRAIL_LIFE, 0.15f},
    .angle = {10},
    .startSize = {22.5f},
    .endSize = {1},
    .startColor = {{1, 0, 0, 1}},
    .endColor = {{1, 0, 0, 1}},
    .speed = {5, 20},
    .space = ParticleSpace::Relative,
};

} // namespace

Projectile* Projectile::create(Hero* target, Point velocity)
{
    return make<Projectile>(&Projectile::initWithTarget, target, velocity);
}

Projectile* Projectile::lobAt(Hero& hero, Point shooter)
{
    // The added 700 points of height tilt the aim: a hero 100 to the side at the same height gives
    // (100, 700), almost straight up. After normalizing, the weight of 10 makes this direction
    // last against the pull in updateAttackPosition.
    const Point aim = hero.getPosition() - shooter + Point{0, ADJUST_DIRECTION_UPWARD};
    return create(&hero, aim.normalized() * LAUNCH_WEIGHT);
}

bool Projectile::initWithTarget(Hero* target, Point velocity)
{
    m_target = target;
    m_targetPoint = target->getPosition();
    m_vel = velocity;
    m_gameWall = running::registry().spriteLayerWithKey<GameWall>(GAME_WALL_LAYER_KEY);
    m_lifeTime = LIFE_TIME;
    m_particleSystem =
        ParticleEmitter::create(TRAIL_PARTICLES, TRAIL, effectTextureNamed("Content/Texture/FX/ennemi01.png"));

    scheduleUpdate();
    running::registry().addObj(this, KEY_LIST_PROJECTILE);
    CallbackManager::sharedInstance()->registerCallback([this] { destruct(); }, this, EVENT_KIVO_RESPAWN,
                                                        RESPAWN_CALLBACK);
    return true;
}

void Projectile::onEnter()
{
    // The trail is added to the shot's parent, not to the shot, so it can only be attached once
    // the shot itself has a parent. The test keeps a second onEnter from adding it twice.
    if (!m_particleSystem->getParent()) {
        m_particleSystem->setPosition(getPosition());
        getParent()->addChild(m_particleSystem);
    }
    NodePauseResume::onEnter();
}

void Projectile::update(float dt)
{
    if (m_selfDestroyed)
        return;

    // Taken before the move: collideWithLine needs the start of this frame's step.
    m_prevPosition = getPosition();
    if (!m_isHeroOwner)
        flyAtHero(dt);
    else if (m_target->getState() == HeroState::Dead)
        m_selfDestroyed = true;
    else if (m_target->getCaughtProjectile() == this)
        circleHero(dt);
    else
        flyAtEnemies(dt);

    m_particleSystem->setPosition(getPosition());
    age(dt);
    if (m_selfDestroyed)
        destruct();
}

void Projectile::flyAtHero(float dt)
{
    updateAttackPosition(dt);
    updateWallCollision();

    const Point fromHero = getPosition() - m_target->getPosition();
    if (fromHero.length() < HERO_HIT_DISTANCE) {
        m_target->getHitFromDamageSource(EDamageSource::Projectile, fromHero);
        m_selfDestroyed = true;
    }
}

void Projectile::circleHero(float dt)
{
    m_orbitAngle = HelperFuncs::mmAngleWrap(m_orbitAngle + dt * PROJECTILE_ROTATE_SPEED);
    if (!m_isDragged)
        setPosition(m_target->getPosition() + Point::fromAngle(m_orbitAngle) * (m_target->getDeflectRadius() * 0.5f));
    // Refilled each frame, so the time spent caught does not count and the 30 seconds run from the
    // throw.
    m_lifeTime = LIFE_TIME;
}

void Projectile::flyAtEnemies(float dt)
{
    updateAttackPosition(dt);
    // Near the hero walls do not count, or it could not throw from against one.
    if (getPosition().distanceTo(m_target->getPosition()) > m_target->getDeflectRadius())
        updateWallCollision();
    updateEnemyCollision();
    updateAttackerCollision();
}

void Projectile::updateAttackPosition(float dt)
{
    if (m_attackType == AttackType::Straight) {
        setPosition(getPosition() + m_vel.normalized() * dt * PROJECTILE_TRAVEL_SPEED);
        return;
    }
    // m_vel is the last step here, not a speed. At 60 frames a second a step is 38 / 60, about
    // 0.63, so the old direction weighs 1.27 against 1 for the pull and the shot bends quickly; a
    // launch vector of length 10 weighs 20, and the first frame barely bends.
    const Point pull = (m_targetPoint - getPosition()).normalized();
    m_vel = (m_vel * 2 + pull).normalized() * (HOMING_SPEED * dt);
    setPosition(getPosition() + m_vel);
}

void Projectile::age(float dt)
{
    m_lifeTime -= dt;
    if (m_lifeTime <= 0)
        m_selfDestroyed = true;
    if (m_isHeroOwner)
        return;

    m_stuckCheckTimer += dt;
    if (m_stuckCheckTimer <= STUCK_CHECK_INTERVAL)
        return;
    // Homing aims at a fixed point, so a shot can end up hovering there. One that lies within
    // STUCK_DISTANCE of where it was at the previous check, over 2.5 seconds earlier, is ended.
    if (m_stuckCheckPosition.distanceTo(m_prevPosition) < STUCK_DISTANCE)
        m_selfDestroyed = true;
    m_stuckCheckTimer = 0;
    m_stuckCheckPosition = m_prevPosition;
}

// Hits

void Projectile::updateWallCollision()
{
    if (!m_gameWall)
        return;

    for (WallPolygonData* wall : m_gameWall->getPolys()) {
        if (wall->getWallType() == WALL_OPEN_TO_SHOTS)
            continue;
        for (const CollisionLine* line : wall->getArrayPointsCollision()) {
            if (collideWithLine(*line))
                return;
        }
    }
    updateCollisionOnLevelAreaBound();
}

bool Projectile::collideWithLine(const CollisionLine& line)
{
    Point restingPoint = m_prevPosition;
    Point current = getPosition();
    // A line stops shots coming from its left side only, so the test uses the position before the
    // move. The intersection works on local copies, and the shot's own position changes just on a
    // hit.
    if (!CollisionLine::isOnLeftSide(m_prevPosition, line) ||
        !CollisionLine::IntersectToCircle(restingPoint, line, current, PROJECTILE_RADIUS))
        return false;

    setPosition(restingPoint);
    m_selfDestroyed = true;
    return true;
}

void Projectile::updateCollisionOnLevelAreaBound()
{
    if (!running::scene()->getBoundRect().contains(getPosition()))
        m_selfDestroyed = true;
}

void Projectile::updateEnemyCollision()
{
    for (EnemyBaseClass* enemy : running::registry().all<EnemyBaseClass>(ENEMY_KEY)) {
        const float reach = enemy->getRadius() + PROJECTILE_RADIUS;
        // Dead enemies are passed over, or a shot could be spent on one that is still listed. For
        // a radius of 10 the reach is 10 + 7 = 17 points.
        if (enemy->getLifeCount() < 1 || getPosition().distanceTo(enemy->getPosition()) > reach)
            continue;
        enemy->decrementLife();
        if (enemy->getLifeCount() == 0)
            postKillAchievements();
        m_selfDestroyed = true;
        return;
    }
}

void Projectile::updateAttackerCollision()
{
    for (Attacker* attacker : running::registry().all<Attacker>(KEY_LIST_ATTACKER)) {
        // Here the shot counts as a point: its centre has to be inside the rectangle, with no
        // radius added.
        if (attacker->getIsDead() || attacker->getLife() < 1 || !attacker->getCollideRect().contains(getPosition()))
            continue;
        attacker->decrementLife();
        if (attacker->getLife() == 0)
            postKillAchievements();
        m_selfDestroyed = true;
        return;
    }
}

void Projectile::postKillAchievements() const
{
    Achievements* achievements = Achievements::sharedAchievements();
    achievements->award(AchievementId::KillWithProjectile, "enemy.killWithProjectile");
    if (m_isHeroMidair)
        achievements->award(AchievementId::MidairKill, "enemy.midairKill");
}

// The end, and reuse

void Projectile::destruct()
{
    // Holds the shot until the method ends: leaving the registry and the parent may drop the last
    // other reference.
    const Ref<Projectile> alive(this);
    // Also needed when the respawn callback comes straight here, so that update does nothing
    // afterwards.
    m_selfDestroyed = true;
    CallbackManager::sharedInstance()->removeCallback(RESPAWN_CALLBACK, EVENT_KIVO_RESPAWN, this);
    if (m_resetOnDestroy && m_source)
        returnToSource();
    else
        leaveLevel();
}

void Projectile::returnToSource()
{
    m_particleSystem->resetSystem();
    m_particleSystem->stopSystem();
    setVisible(false);
    m_source->controlProjectile(this);
}

void Projectile::leaveLevel()
{
    running::registry().removeObj(this, KEY_LIST_PROJECTILE);
    // The hero must not go on holding a shot that has left.
    if (m_target && m_target->getCaughtProjectile() == this)
        m_target->setCaughtProjectile(nullptr);
    unscheduleUpdate();
    m_particleSystem->removeFromParent();
    removeFromParent();
}

void Projectile::setVisible(bool visible)
{
    NodePauseResume::setVisible(visible);
    m_particleSystem->setVisible(visible);
}

void Projectile::reset()
{
    // Target point, velocity and position are left as they were, so whoever fires the shot again
    // has to set them.
    m_isHeroOwner = false;
    m_isHeroMidair = false;
    m_selfDestroyed = false;
    m_lifeTime = LIFE_TIME;
    setVisible(true);
    m_particleSystem->resetSystem();
}

void Projectile::changePolarity()
{
    m_polarity = Random::shared().unit() < 0.5f ? -1 : 1;
}

} // namespace kivo
