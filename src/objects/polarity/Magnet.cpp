/*
 * Runs an orbit point frame by frame: updateMagnet turns the rings, advances the on-off timer and
 * moves a snapped hero by aiming, launching or orbiting. setSnapObject starts the orbit, goLaunch
 * turns an aim into a flight, and the hero calls unSnappedObj as it leaves. Rings and orbit share
 * m_angularSpeed, which fades to its idle value once the hero has gone. Polarity is kept twice:
 * the record holds the current value, m_savedPolarity the one to return to.
 */
#include "objects/polarity/Magnet.h"

#include "engine/actions/Actions.h"
#include "leveldata/records/MagnetData.h"
#include "objects/Turning.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"

namespace kivo {

namespace {

constexpr int TAG_ACTION_SHRINK = 201;
constexpr int TAG_ACTION_GROW = 202;

/// A pull smaller than this on both axes has no direction.
constexpr float NO_PULL = 0.00001f;

} // namespace

bool Magnet::initWithGameData(MagnetData* data)
{
    if (!data || !init())
        return false;
    m_magnetData = data;
    // setPolarity writes into the record, which reads 0 after a switch-off, so this copy is what
    // remembers the sign.
    m_savedPolarity = data->getPolarity();
    m_angularSpeed = MAGNET_SPEED_MIN;
    setPosition(data->getPosition());
    buildSelf();
    return true;
}

void Magnet::buildSelf()
{
    m_rings.build(getPosition(), m_magnetData->getOrbitRadius());
    // Only the whole part picks the colour: 0.5 gives white rings, -1.7 red ones.
    m_rings.tint(std::trunc(m_savedPolarity));
    schedule(&Magnet::updateMagnet);
    m_isUpdating = true;
}

void Magnet::setMagnetData(MagnetData* data)
{
    m_magnetData = data;
}

// The rings are not children of the magnet, so its own transform does not reach them and they are
// given each value separately.
void Magnet::setScale(float scale)
{
    m_rings.setScale(scale);
    GamePolarized::setScale(scale);
}

void Magnet::setPosition(Point position)
{
    m_rings.setPosition(position);
    GamePolarized::setPosition(position);
}

void Magnet::startUpdate()
{
    if (!m_magnetData->getIsPolarityTimed() && !std::exchange(m_isUpdating, true))
        schedule(&Magnet::updateMagnet);
}

void Magnet::stopUpdate()
{
    if (!m_magnetData->getIsPolarityTimed() && std::exchange(m_isUpdating, false))
        unschedule(&Magnet::updateMagnet);
}

void Magnet::updateMagnet(float dt)
{
    const float turn = m_angularSpeed * dt;
    m_rings.turn(turn);
    if (m_magnetData->getIsPolarityTimed())
        updatePolarityTimer(dt);

    if (Hero* hero = m_snappedObj) {
        m_orbitAngle = HelperFuncs::mmAngleWrap(m_orbitAngle + turn);
        hero->forceSnapAnimation();
        if (m_aiming)
            holdForAim(*hero);
        else if (m_launching)
            launch(*hero, dt);
        else
            orbit(*hero);
    }
    // Asks for the hero again, since the timer or the end of a launch may have released it earlier
    // in this same call.
    if (!m_snappedObj && m_slowing)
        slowDown(dt);
}

// Holding the hero

void Magnet::setSnapObject(Hero* hero, Point velocity)
{
    m_launching = false;
    m_aiming = false;
    m_snappedObj = hero;
    m_givesRelease = true;
    m_launchVector = {0, 1};

    const Point toMagnet = getPosition() - hero->getPosition();
    // With the hero 10 to the right of the magnet and moving up at 5, the cross product is 50 and
    // the orbit runs counter-clockwise. A hero flying straight at the centre gives 0 and goes
    // clockwise.
    m_angularSpeed = velocity.cross(toMagnet) > 0 ? MAGNET_SPEED_MAX : -MAGNET_SPEED_MAX;
    m_orbitAngle = (-toMagnet).angle();

    m_arrow = hero->getImgArrow();
    addChild(m_arrow);
    m_arrow->setOpacity(OPAQUE);
    m_arrow->setVisible(true);
}

void Magnet::orbit(Hero& hero)
{
    // The place is worked out anew from the angle, not by adding steps, so the hero cannot drift
    // off the circle.
    const Point offset = Point::fromAngle(m_orbitAngle) * m_magnetData->getOrbitRadius();
    hero.setPosition(getPosition() + offset);
    placeArrow(offset, getLaunchVector());
}

/// The hero hangs on the side opposite the launch, like a stone in a sling.
void Magnet::holdForAim(Hero& hero)
{
    hero.setPosition(getPosition() - m_launchVector.normalized() * m_magnetData->getOrbitRadius());
    placeArrow({}, m_launchVector);
}

void Magnet::launch(Hero& hero, float dt)
{
    const float radius = m_magnetData->getOrbitRadius();
    hero.moveBy(m_launchVector * dt);
    // With an orbit radius of 100 and a hero radius of 15, the flight ends once the hero is more
    // than 85 from the centre. It is then put on the circle, on the side it is launched towards.
    if (getPosition().distanceTo(hero.getPosition()) > radius - hero.getRadius()) {
        hero.setPosition(getPosition() + m_launchVector.normalized() * radius);
        // m_launching must still be true here, because unSnappedObj reads it to choose the aimed
        // velocity.
        hero.unSnap();
        m_launching = false;
    }
}

void Magnet::placeArrow(Point offset, Point direction)
{
    if (!m_arrow)
        return;
    m_arrow->setPosition(offset);
    m_arrow->setRotation(rotationFor(direction.angle()));
}

void Magnet::hideArrow()
{
    // Clearing the member first makes a second call do nothing and stops placeArrow from moving an
    // arrow that has gone back to the hero.
    if (const Ref<Sprite> arrow = std::exchange(m_arrow, nullptr)) {
        arrow->setVisible(false);
        removeChild(arrow, false);
    }
}

Point Magnet::getLaunchVector() const
{
    const Point counterClockwise = Point::fromAngle(m_orbitAngle).perpendicular();
    const Point tangent = m_angularSpeed >= 0 ? counterClockwise : -counterClockwise;
    return tangent * m_magnetData->getOrbitForceTangent() * FIXCOEFF_MAGNETRELEASE;
}

void Magnet::setLaunchVector(Point& direction)
{
    if (std::abs(direction.x) <= NO_PULL && std::abs(direction.y) <= NO_PULL)
        direction = {0, 1};
    // Only the direction of the argument counts, so (0, 3) and (0, 300) aim the same velocity.
    // unSnappedObj passes m_launchVector itself, which works because the product is complete
    // before it is assigned.
    m_launchVector = direction.normalized() * m_magnetData->getOrbitForceTangent() * FIXCOEFF_MAGNETRELEASE_LAUNCH;
}

void Magnet::goLaunch()
{
    m_aiming = false;
    m_launching = true;
}

Point Magnet::unSnappedObj()
{
    Hero* hero = std::exchange(m_snappedObj, nullptr);
    if (!hero)
        return {};
    hideArrow();
    m_slowing = true;
    // A hero that leaves a plain orbit, or a magnet that has switched off, gets zero back and no
    // new speed from here. Leaving during an aim gives the orbit's tangent, during a launch the
    // aimed velocity.
    if (!m_givesRelease || (!m_aiming && !m_launching))
        return {};

    // A launch that was never aimed still has its first direction, and no speed yet.
    if (m_launching)
        setLaunchVector(m_launchVector);
    const Point velocity = m_launching ? m_launchVector : getLaunchVector();
    hero->setSpeed(velocity);
    return velocity;
}

/// Exponentially, from the orbit's speed to the idle one.
void Magnet::slowDown(float dt)
{
    const float speed = std::abs(m_angularSpeed);
    if (speed <= MAGNET_SPEED_MIN)
        return;
    // The fall from the highest speed to the lowest takes MAGNET_SPEED_DECCELERATE_TIME at any
    // frame rate. If the lowest were a quarter of the highest, half that time would halve the
    // speed.
    const float factor = std::pow(MAGNET_SPEED_MIN / MAGNET_SPEED_MAX, dt / MAGNET_SPEED_DECCELERATE_TIME);
    if (MAGNET_SPEED_MIN > factor * speed) {
        m_angularSpeed = std::copysign(MAGNET_SPEED_MIN, m_angularSpeed);
        m_slowing = false;
    } else {
        m_angularSpeed *= factor;
    }
}

// Switching

void Magnet::setPolarity(float polarity)
{
    if (m_magnetData->getPolarity() == polarity)
        return;
    m_magnetData->setPolarity(polarity);
    m_rings.tint(polarity);
}

void Magnet::tintBySavedPolarity()
{
    if (m_savedPolarity != 0)
        m_rings.tint(m_savedPolarity);
}

/// The timer is positive while the magnet is on, and counts up to zero through the time that it is off.
void Magnet::updatePolarityTimer(float dt)
{
    const float onTime = m_magnetData->getPolarityOnDuration();
    m_polarityTimer += dt;
    if (m_polarityTimer > onTime + MAGNET_SHRINK_TIME) {
        // With 3 seconds on and 2 off, the timer drops to about minus (2 + BLINK_TOTAL_TIME). The
        // blinking uses up its part first, so the 2 seconds run from the start of the shrinking.
        // Subtracting, not resetting, carries over what the frame overshot.
        m_polarityTimer -= MAGNET_SHRINK_TIME + BLINK_TOTAL_TIME + onTime + m_magnetData->getPolarityOffDuration();
        turnMagnetOn(false, true);
    } else if (m_polarityTimer > 0) {
        // Called on every frame of the on time; turnMagnetOn ignores a state that it already has.
        turnMagnetOn(true, true);
    }
}

void Magnet::turnMagnetOn(bool on, bool animated)
{
    if (std::exchange(m_isPolarityOn, on) == on)
        return;
    if (on && animated) {
        growBack();
    } else if (on) {
        switchOnAtOnce();
    } else if (animated) {
        m_blinkTimer = 0;
        schedule(&Magnet::updateTurnOffMagnet);
    } else {
        switchOffAtOnce();
    }
}

void Magnet::growBack()
{
    // The shrinking action ends in actionMagnetOFF, so stopping it also calls off the switch-off.
    stopActionByTag(TAG_ACTION_SHRINK);
    runAction(act::tagged(TAG_ACTION_GROW, act::scaleTo(MAGNET_GROW_TIME, 1)));
    m_rings.grow();
    setPolarity(m_savedPolarity);
    // setPolarity skips the tint when the record already holds this value, as after a blink cut
    // short, so the colour is set here as well.
    tintBySavedPolarity();
}

void Magnet::switchOnAtOnce()
{
    tintBySavedPolarity();
    if (m_savedPolarity != 0)
        setPolarity(m_savedPolarity > 0 ? 1 : -1);
    setScale(1);
    // setScale(1) has just put the rings at 1 too, so their own size has to be restored after it.
    m_rings.restoreScale();
}

void Magnet::switchOffAtOnce()
{
    m_rings.tint(0);
    setScale(MAGNET_SHRINK_SCALE_MIN);
    setPolarity(0);
}

void Magnet::updateTurnOffMagnet(float dt)
{
    m_blinkTimer += dt;
    if (m_blinkTimer > BLINK_TOTAL_TIME) {
        const ActionRef shrink = act::scaleTo(MAGNET_SHRINK_TIME, MAGNET_SHRINK_SCALE_MIN);
        stopActionByTag(TAG_ACTION_GROW);
        // The polarity drops to 0 and the hero is let go only when the shrinking is over.
        runAction(act::tagged(TAG_ACTION_SHRINK, act::sequence({shrink, act::call([this] { actionMagnetOFF(); })})));
        unschedule(&Magnet::updateTurnOffMagnet);
        m_rings.shrink();
    }

    // Even steps show the colour and odd ones white: with a step of 0.1, a timer at 0.35 is in
    // step 3, so white.
    const float blinks = std::trunc(m_blinkTimer / BLINK_STEP_TIME);
    if (std::fmod(blinks, 2.0f) != 0)
        m_rings.tint(0);
    else
        tintBySavedPolarity();
}

void Magnet::actionMagnetOFF()
{
    setPolarity(0);
    // Must come before unSnap, so that unSnappedObj gives the hero no velocity.
    m_givesRelease = false;
    hideArrow();
    if (Hero* hero = m_snappedObj) {
        hero->setIsReadyToLaunch(false);
        hero->unSnap();
        m_aiming = false;
        m_launching = false;
    }
}

} // namespace kivo
