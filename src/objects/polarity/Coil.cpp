/*
 * Carries the hero along a chain of points and runs a stream of sparks along those with a
 * polarity. Each update takes one of two ways by the record's polarity: a rail pulls a hero handed
 * to it through setSnapObject, while a slide watches the level's hero, catches it itself and then
 * lets it gain speed downhill. Both steer at the point m_targetIndex, move the hero directly and
 * leave a velocity on it, which it keeps on release. At the end of an open path the coil asks the
 * hero to unsnap, and the hero calls back into unSnappedObj.
 */
#include "objects/polarity/Coil.h"

#include "engine/render/TextureCache.h"
#include "frame/DeviceManager.h"
#include "frame/ForceManager.h"
#include "frame/ResourceUtil.h"
#include "leveldata/records/CoilData.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"
#include "scene/GameLayer.h"
#include "scene/effects/ParticleSystem.h"
#include "scene/lighting/LightsLayer.h"

#include <algorithm>

namespace kivo {

namespace {

constexpr int STREAM_PARTICLES = 160;
constexpr float STREAM_LIFE = 1.6f;
constexpr float STREAM_MID_COLOR_TIME = 0.4f;
/// Points a second along the rail.
constexpr float STREAM_SPEED = 16 * LEVELSCALEFACTOR;
constexpr int STREAM_Z = 100;

// The rate works out at 160 / 1.6 - 50 = 50 sparks a second, so with a life of 1.6 seconds about
// 80 are alive at once, half of what the system has room for.
constexpr ParticleSettings STREAM{
    .duration = ParticleSettings::ENDLESS,
    .emissionRate = STREAM_PARTICLES / STREAM_LIFE - 50,
    .life = {STREAM_LIFE},
    .startSize = {2 * LEVELSCALEFACTOR},
    .endSize = {7 * LEVELSCALEFACTOR},
    .startColor = {{1, 1, 1, 0}},
    .blend = BLEND_ADD_BY_ALPHA,
    .space = ParticleSpace::Relative,
};

struct StreamColors {
    ColorF middle;
    ColorF end;
};
constexpr StreamColors POSITIVE_STREAM{{0.39216f, 0.69804f, 0.99608f, 0.70588f}, {0.0902f, 1, 0.78431f, 0}};
constexpr StreamColors NEGATIVE_STREAM{{1, 0.6549f, 0.36078f, 0.70588f}, {1, 0, 0, 0}};

// Two points may coincide, and a zero vector has no direction to normalize, so it counts as
// straight up.
Point directionOrUp(Point vector)
{
    return vector.length() > 0 ? vector.normalized() : Point{0, 1};
}

// The test for zero matters when the step is zero too, as 0 < 0 would never count as an arrival.
bool arrives(float distance, Point step)
{
    return distance == 0 || distance < step.length();
}

} // namespace

bool Coil::initWithGameData(CoilData* data)
{
    if (!data || !init())
        return false;
    m_coilData = data;
    setPosition(data->getPosition());
    // The emitter starts at the first point, so a path without points gets none, and
    // moveParticleLine then has nothing to do.
    if (data->getPolarity() != 0 && getPointCount() > 0)
        initParticle();
    running::registry().registerNodeForUpdate(this);
    return true;
}

void Coil::setCoilData(CoilData* data)
{
    m_coilData = data;
}

int Coil::getPointCount() const
{
    return static_cast<int>(m_coilData->getArrayPoints().size());
}

// Where the record gives no point, the offset is zero, which is the coil's own position in the
// level.
Point Coil::pointIndex(int index) const
{
    return m_coilData->getCGPointFromArrayWithIndex(static_cast<std::size_t>(index)).value_or(Point{});
}

// Schedules only on a change from stopped to running, so repeated calls do no harm. The flag
// starts out true, and a first call without a stopUpdate before it does nothing.
void Coil::startUpdate()
{
    if (!std::exchange(m_isUpdating, true))
        scheduleUpdate();
}

void Coil::stopUpdate()
{
    if (std::exchange(m_isUpdating, false))
        unscheduleUpdate();
}

void Coil::update(float dt)
{
    if (m_coilData->getPolarity() != 0)
        updateRail(dt);
    else
        updateSlide(dt);
}

void Coil::setSnapObject(Hero* hero, int targetIndex)
{
    m_snappedObj = hero;
    m_targetIndex = targetIndex;
}

Point Coil::unSnappedObj()
{
    // The hold is cleared before the hero is told anything, so a second call finds no hero and
    // returns zero.
    Hero* hero = std::exchange(m_snappedObj, nullptr);
    if (!hero)
        return {};
    hero->setIsReadyToAttact(true);
    hero->setExcemptCoil(this);
    return hero->getSpeed();
}

// With four points, a target of 3 wraps to 0 on a closed path; on an open one it stays 3 and the
// result is false.
bool Coil::advanceTarget()
{
    if (m_targetIndex < getPointCount() - 1)
        ++m_targetIndex;
    else if (m_coilData->getIsClosed())
        m_targetIndex = 0;
    else
        return false;
    return true;
}

// Rails

void Coil::updateRail(float dt)
{
    if (Hero* hero = m_snappedObj) {
        // A hero without polarity drops off the rail at once, and the sparks stand still for that
        // one frame.
        if (hero->getPolarity() == 0) {
            hero->unSnap();
            return;
        }
        pullAlongRail(*hero, dt);
    }
    moveParticleLine(dt);
}

/// The hero moves straight at the next point, but its velocity, which it keeps on leaving, is along the rail.
void Coil::pullAlongRail(Hero& hero, float dt)
{
    hero.forceSnapAnimation();
    const Point toTarget = pointInLevel(m_targetIndex) - hero.getPosition();
    const float distance = toTarget.length();
    const Point heading = directionOrUp(toTarget);
    const float speed = railSpeed(distance);
    // Taken before advanceTarget can change the index, so the velocity belongs to the segment that
    // the hero is finishing.
    const Point velocity = railDirection(toTarget) * speed;

    Point step = heading * speed * dt;
    // The last step is cut to what is left: with 3 points to go and a step of 5, the hero moves 3
    // and lands exactly on the point.
    if (arrives(distance, step)) {
        step = heading * distance;
        if (!advanceTarget())
            hero.unSnap();
    }
    hero.moveBy(step);
    // Set after a possible unSnap, so a hero leaving the end of the rail gets this frame's
    // velocity rather than the one before.
    hero.setSpeed(velocity * ForceManager::sharedInstance()->getCoeff_CoilRelease());
}

Point Coil::railDirection(Point toTarget) const
{
    // The first point of an open rail has no segment leading to it, and segmentTo would answer
    // with one from the last point, so the way to the target stands in.
    const bool hasSegment = m_targetIndex > 0 || m_coilData->getIsClosed();
    return directionOrUp(hasSegment ? segmentTo(m_targetIndex) : toTarget);
}

float Coil::railSpeed(float distanceToTarget) const
{
    const float speed = m_coilData->getSpeed();
    const bool isLastPoint = m_targetIndex >= getPointCount() - 1;
    if (distanceToTarget >= RAIL_BRAKING_DISTANCE || (isLastPoint && !m_coilData->getIsClosed()))
        return speed;

    // A negative dot product means a turn of more than 90 degrees; a right angle does not brake.
    // At a quarter of the braking distance the speed is three quarters RAIL_BEND_SPEED and one
    // quarter the record's.
    const bool bendsSharply = segmentTo(m_targetIndex).dot(segmentTo(isLastPoint ? 0 : m_targetIndex + 1)) < 0;
    const float share = distanceToTarget / RAIL_BRAKING_DISTANCE;
    return bendsSharply ? RAIL_BEND_SPEED * (1 - share) + speed * share : speed;
}

Point Coil::segmentTo(int index) const
{
    return pointIndex(index) - pointIndex(index > 0 ? index - 1 : getPointCount() - 1);
}

// Slides

void Coil::updateSlide(float dt)
{
    // A catch only sets the state; the ride itself begins with the next update.
    if (Hero* rider = m_snappedObj)
        carryDownSlide(*rider, dt);
    else if (Hero* hero = running::hero())
        tryToCatch(*hero);
}

void Coil::carryDownSlide(Hero& hero, float dt)
{
    const Point toTarget = pointInLevel(m_targetIndex) - hero.getPosition();
    const float distance = toTarget.length();
    // Downhill the heading's y is negative, so the subtraction below adds speed. With y at -0.5, a
    // record speed of 600 and a dt of 0.1 the hero gains 30, and on the same slope upwards it
    // loses 30.
    const Point heading = directionOrUp(toTarget);
    // On a slide the record's speed is the pull of gravity.
    m_slideSpeed = std::min(m_slideSpeed - dt * heading.y * m_coilData->getSpeed(), SLIDE_SPEED_MAX);

    Point step = heading * m_slideSpeed * dt;
    bool reachedEnd = false;
    if (arrives(distance, step)) {
        step = heading * distance;
        reachedEnd = !advanceTarget();
    }
    if (reachedEnd)
        m_slideSpeed = std::max(m_slideSpeed, m_slideReleaseSpeedMin);

    hero.moveBy(step);
    hero.setSpeed(heading * m_slideSpeed);
    // A hero that has become too slow, as on a climb, is let go before the end. The speed must be
    // set first, because unSnappedObj returns the hero's own.
    if (reachedEnd || m_slideSpeed < SLIDE_SPEED_MIN)
        hero.unSnap();
}

/// Only the first point in reach decides, and the last two never catch.
void Coil::tryToCatch(Hero& hero)
{
    if (hero.getSnappedTo() || hero.getIsDead())
        return;
    // Of five points only 0, 1 and 2 can catch, and a path of two or fewer never does.
    for (int index = 0; index < getPointCount() - 2; ++index) {
        if (!(hero.getPosition().distanceTo(pointInLevel(index)) < m_coilData->getRadius()))
            continue;
        // Only the speed along the next segment counts: a hero at 500 that meets it at 60 degrees
        // brings 250.
        if (hero.getSpeed().dot(segmentTo(index + 1).normalized()) > SLIDE_CATCH_SPEED) {
            m_slideSpeed = SLIDE_START_SPEED;
            hero.setSnappedTo(this);
            hero.setSnapObj(SnapKind::Coil);
            setSnapObject(&hero, index + 1);
        }
        return;
    }
}

// The stream of sparks

void Coil::initParticle()
{
    const SpriteManager& registry = running::registry();
    const StreamColors& colors = m_coilData->getPolarity() > 0 ? POSITIVE_STREAM : NEGATIVE_STREAM;
    const LowerPixelFormat lowerFormat;

    m_particleLine = ParticleSystem::create(STREAM_PARTICLES);
    m_particleLine->setTexture(
        TextureCache::shared().addImage(ResourceUtil::getFile("Content/Texture/FX/flower_glow01.png")));
    m_particleLine->setPosition(pointInLevel(0));
    m_particleLine->setMidColor(colors.middle);
    m_particleLine->setMidColorTime(STREAM_MID_COLOR_TIME);

    // Copies the shared constants into this emitter's own settings, so the changes below touch no
    // other coil.
    ParticleSettings& settings = m_particleLine->settings() = STREAM;
    settings.endColor.value = colors.end;
    // On the last level the sparks cover the scenery rather than light it.
    if (registry.getLevelNum() == 10)
        settings.blend = BLEND_STRAIGHT_ALPHA;

    // The stream hangs in the lights layer, not under the coil. That is why its positions are in
    // level coordinates and why disposeParticle has to remove it.
    if (const GameLayer* level = registry.getGameLayer())
        level->getLightsLayer()->addChild(m_particleLine, STREAM_Z);
}

/// The emitter runs the length of the rail and starts over, closed or not.
void Coil::moveParticleLine(float dt)
{
    if (!m_particleLine)
        return;
    const Point position = m_particleLine->getPosition();
    const Point toTarget = pointInLevel(m_emitterTargetIndex) - position;
    const Point step = toTarget.normalized() * STREAM_SPEED * dt;

    // The emitter starts on point 0 with 0 as its target, so the first update arrives at once and
    // turns it to point 1.
    if (!arrives(toTarget.length(), step)) {
        m_particleLine->setPosition(position + step);
    } else if (m_emitterTargetIndex < getPointCount() - 1) {
        m_particleLine->setPosition(pointInLevel(m_emitterTargetIndex++));
    } else {
        m_emitterTargetIndex = 0;
        m_particleLine->setPosition(pointInLevel(0));
    }
}

void Coil::disposeParticle()
{
    // The local reference keeps the stream alive while it leaves its parent, and the emptied
    // member makes a second call do nothing.
    if (const Ref<ParticleSystem> line = std::exchange(m_particleLine, nullptr))
        line->removeFromParent();
}

} // namespace kivo
