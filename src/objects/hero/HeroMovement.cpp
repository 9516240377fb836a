/*
 * Turns stick, friction, magnet pull and gravity into the hero's motion, and starts jumps and
 * bounces. updateDynamic moves only a hero that nothing holds: updateForces gathers m_force, adds
 * it to m_speed and limits the result, then updatePosition moves the hero by it. Jumps write
 * m_speed directly, while a bounce leaves a flag for the next updateForces.
 */
#include "frame/audio/AudioManager.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"
#include "scene/CollisionLine.h"
#include "scene/GameLayer.h"

namespace kivo {

namespace {

/// Values of the level's air-turn marker.
constexpr int AIR_TURN_MADE = 1;
constexpr int AIR_TURN_LATCHED = 2;

void markAirTurn()
{
    GameLayer* level = running::scene();
    if (level && level->getAirTurnMarker() != AIR_TURN_LATCHED)
        level->setAirTurnMarker(AIR_TURN_MADE);
}

// The bands must stay in rising order, as the first match wins: 25 degrees passes the 10 band and
// gets 1.0, while 75 gets the flat 0.85.
float directedJumpShare(float deviation)
{
    for (const JumpBand& band : HERO_JUMP_BANDS) {
        if (deviation <= band.deviation)
            return band.share;
    }
    return HERO_FLAT_JUMP_SHARE;
}

} // namespace

bool Hero::isFalling() const
{
    return m_state == HeroState::InAir && m_curAction != HeroAction::Snapped && m_speed.y <= 0;
}

bool Hero::isSteeringAgainstMotion() const
{
    return (m_controls.x < 0 && m_speed.x > 0) || (m_controls.x > 0 && m_speed.x < 0);
}

void Hero::updateDynamic(float dt)
{
    if (m_snappedTo) {
        // Being held ends the exemption, so after the release this rail can catch the hero again.
        m_excemptCoil = nullptr;
        return;
    }
    updateForces(dt);
    updatePosition(dt);
}

void Hero::updateForces(float dt)
{
    m_force = {};
    const Point attraction = updateAttraction(dt);
    addForceStick();
    if (m_state == HeroState::InAir) {
        addForceAirFriction(dt);
        addForceAttraction(attraction);
        // Any magnet force at all, however faint, takes the place of gravity.
        if (attraction == Point{})
            addForceGravity();
    } else {
        addForceGroundFriction(dt);
        addForceAttraction(attraction);
    }

    m_speed += m_force * dt;
    // Set after the forces, so the bounce is the same however fast the hero was falling, and used
    // up at once.
    if (std::exchange(m_bouncePending, false))
        m_speed.y = HERO_JUMP_FORCE;
    limitSpeed();
}

void Hero::addForceStick()
{
    if (m_isKivoMovementLocked)
        return;

    if (m_state != HeroState::InAir) {
        // Pushing along the line keeps the force parallel to a slope.
        m_force = m_lastLine ? m_lastLine->getDirection() * (HERO_STICK_FORCE_GROUND * m_controls.x)
                             : m_controls * HERO_STICK_FORCE_GROUND;
    } else if (isSteeringAgainstMotion()) {
        m_force = {HERO_COUNTER_STEER_FACTOR * HERO_STICK_FORCE_AIR * m_controls.x, m_controls.y};
        markAirTurn();
    } else {
        m_force = m_controls * HERO_STICK_FORCE_AIR;
    }
    m_looks.turnTowards(m_controls.x);
    // One reading of the stick drives one step.
    m_controls = {};
}

void Hero::addForceGroundFriction(float dt)
{
    // A step of 0.02 s takes a fifth of the speed. dt must stay below 0.1 s, or the product passes
    // 1 and the motion reverses.
    m_speed -= m_speed * (dt * HERO_FRICTION_COEF_GROUND);
}

void Hero::addForceAirFriction(float dt)
{
    m_speed -= m_speed * (dt * HERO_FRICTION_COEF_AIR);
}

/// A capture in this very step may stop the hero dead or cap its speed, but the hero is held: neither standing nor
/// falling.
void Hero::limitSpeed()
{
    const float speed = m_speed.length();
    if (speed < HERO_SPEED_MIN) {
        m_speed = {};
        if (!m_snappedTo)
            m_curAction = HeroAction::Static;
    } else if (m_state != HeroState::InAir) {
        if (speed > HERO_SPEED_MAX_ON_GROUND)
            m_speed = m_speed.normalized() * HERO_SPEED_MAX_ON_GROUND;
    } else if (speed > HERO_SPEED_MAX && !m_temporaryDisableMaxSpeed) {
        m_speed = m_speed.normalized() * HERO_SPEED_MAX;
        if (!m_snappedTo)
            m_curAction = HeroAction::Fall;
    }

    // Here speed is still the value from before the cap, so the exemption lasts until the hero has
    // slowed to the maximum by itself.
    if (speed <= HERO_SPEED_MAX)
        m_temporaryDisableMaxSpeed = false;
}

void Hero::updatePosition(float dt)
{
    // Uses the mean of the old and new speed: 100 and then 120 over 0.05 s moves 5.5 points.
    moveBy((m_speed + m_previousSpeed) * (dt * 0.5f));
    m_previousSpeed = m_speed;
}

void Hero::jump()
{
    // On level 1 the lock holds only the stick.
    if (m_canJump && (m_level == 1 || !m_isKivoMovementLocked))
        takeOff();
}

void Hero::forceJump()
{
    if (m_wasOnGround)
        takeOff();
}

void Hero::takeOff()
{
    countTutorialJump();
    m_curAction = HeroAction::Fall;
    m_canJump = false;
    // Replaces only the vertical part, so the horizontal speed from handleJump survives.
    m_speed.y = HERO_JUMP_FORCE;
    running::audio().playSoundGame(Sound::KivoJump);
    stopAllLoopingSounds();
}

void Hero::handleJump(Point direction, float /*swipeTime*/, bool force)
{
    direction = direction.normalized();
    const float degreesFromLeft = 180 - toDegrees(direction.angle());
    // Straight up gives 0. A swipe at 45 degrees falls in the 60 band: 136.5 * 0.9 = 122.85 along
    // the swipe, about 86.9 of it sideways.
    const float deviation = std::abs(90 - degreesFromLeft);
    setIsReadyToAttact(true);

    const bool allowed = force ? m_wasOnGround : m_canJump;
    if (allowed && !isSteeringAgainstMotion() && deviation > HERO_PLAIN_JUMP_DEVIATION)
        m_speed = direction * (HERO_DIRECTED_JUMP_FORCE * directedJumpShare(deviation));

    if (force)
        forceJump();
    else
        jump();
}

// Changes no speed: it only marks the hero as airborne and jumping.
void Hero::addForceJump()
{
    m_state = HeroState::InAir;
    m_curAction = HeroAction::Jump;
}

void Hero::bounceFromEnemy()
{
    m_canJump = false;
    m_curAction = HeroAction::Fall;
    m_bouncePending = true;
    running::audio().playSoundGame(Sound::KivoHurt);
}

void Hero::bounceFromBoss()
{
    bounceFromEnemy();
    running::audio().playSoundGame(Sound::Unassigned);
}

} // namespace kivo
