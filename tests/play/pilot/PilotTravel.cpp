/*
 * Moves the hero by swipes, presses and steering, and waits until the game shows that the move is
 * done. Jumps and drops hand over to flyTo, which steers towards the target until the hero lands
 * or is caught; launches and shots go through coastTo first, which keeps hands off while the hero
 * still follows its aim. Both end in expectArrival, so a route fails at the move that went astray.
 * Distances are in level units, hence the divisions by LEVELSCALEFACTOR.
 */
#include "frame/SpriteManager.h"
#include "leveldata/records/MagnetData.h"
#include "leveldata/records/PropulsorDataX.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "play/pilot/Pilot.h"

#include <algorithm>
#include <map>

// Getting about: on foot, through the air, and by magnet, rail and cannon.
namespace kivo::test {

namespace {

constexpr float HERO_HALF_HEIGHT = 1.1f;
// takeOffTowards reckons with this upward speed when it foretells a jump. Pilot::stomp has the
// same 26 written out, so the two have to change together.
constexpr float JUMP_SPEED = 26;
/// The ground's friction stops the hero within this many seconds' worth of its speed.
constexpr float BRAKING_SECONDS = 0.085f;
constexpr float CLOSE = 0.4f;
/// How far from its target a move may end: on the ground, and caught by a holder.
constexpr float ON_TARGET = 5;
constexpr float IN_REACH = 12;
constexpr float CLEAR_OF_RAIL = 4;
constexpr float MAGNET_RELEASE_FACTOR = 4;
constexpr float SLING_PIXELS = 130;

/// The swipes that start a jump, and the sideways speed that each gives.
struct Lean {
    float degrees;
    float speed;
};
constexpr std::array<Lean, 5> LEANS = {{{83, 1.9f}, {75, 5.0f}, {62, 9.2f}, {45, 12.4f}, {32, 14.9f}}};

int signOf(float value)
{
    return value < 0 ? -1 : 1;
}

Point placeOf(const Node& node)
{
    return node.getPosition() / LEVELSCALEFACTOR;
}

/// The magnet or cannon that a route means by `point`, if any.
GamePolarized* holderAt(Point point)
{
    // The first holder within 2 units wins. Rails are passed over, so a target on a rail alone
    // counts as ground and centerFor adds the half height to it.
    for (GamePolarized* holder : SpriteManager::sharedInstance()->getPolarizedObjects().as<GamePolarized>()) {
        if (!dynamic_cast<Coil*>(holder) && placeOf(*holder).distanceTo(point) < 2)
            return holder;
    }
    return nullptr;
}

float distanceToRail(const Coil& rail)
{
    float nearest = INFINITY;
    for (int index = 0; index < rail.getPointCount(); ++index)
        nearest = std::min(nearest, Pilot::position().distanceTo(rail.pointInLevel(index) / LEVELSCALEFACTOR));
    return nearest;
}

/// Where the hero's centre has to go: a route names the ground, not the hero's middle.
Point centerFor(Point target)
{
    return holderAt(target) ? target : target + Point{0, HERO_HALF_HEIGHT};
}

} // namespace

void Pilot::runTo(float x)
{
    const int direction = signOf(x - position().x);
    until(
        "the end of a run",
        [&] {
            // The product drops to 0 or below once x is reached or passed: bound for 11, a hero at
            // 11.2 gives -0.2 * 1. The steering stays on afterwards, so a jump that follows takes
            // off at running speed.
            const bool there = isOver() || (x - position().x) * static_cast<float>(direction) <= 0;
            if (!there && isHeld())
                fail("caught by a holder while running");
            if (!there)
                steer(direction);
            return there;
        },
        5 + std::abs(x - position().x) / 8);
    trace("runTo");
}

void Pilot::walkTo(float x)
{
    until(
        "the end of a walk",
        [&] {
            if (isOver())
                return true;
            if (isHeld())
                fail("caught by a holder while walking");
            // Where the hero would come to rest if let go now. At a speed of 10 on the ground it
            // slides on for 0.85, so with 1.2 to go the shortfall is 0.35, below CLOSE, and the
            // steering stops.
            const float shortfall = x - position().x - velocity().x * (isStanding() ? BRAKING_SECONDS : 0.3f);
            steer(std::abs(shortfall) < CLOSE ? 0 : signOf(shortfall));
            return m_steering == 0 && isStanding() && std::abs(velocity().x) < 1;
        },
        6 + std::abs(x - position().x) / 8);
    steer(0);
    trace("walkTo");
}

void Pilot::takeOffTowards(Point center)
{
    until(
        "ground to jump from", [] { return isStanding() && hero().getCanJump(); }, 3);
    const auto missAt = [&](float speed) {
        return std::abs(Flight{position(), {speed, JUMP_SPEED}}.descentTo(center.y).x - center.x);
    };

    const auto side = static_cast<float>(signOf(center.x - position().x));
    const Lean lean = std::ranges::min(LEANS, {}, [&](Lean each) { return missAt(each.speed * side); });
    const Point slant = Point::fromAngle(toRadians(lean.degrees));
    // A swipe straight up is enough if the present sideways speed lands at least as near as the
    // best lean. Otherwise the swipe slants, and side mirrors it for targets to the left.
    flick(missAt(velocity().x) <= missAt(lean.speed * side) ? Point{0, 1} : Point{slant.x * side, slant.y});
    frame();
    if (isStanding())
        frame(); // The swipe's own steering may have refused the first.
    if (isStanding() && !isOver())
        fail("the jump was refused");
}

void Pilot::jumpTo(Point target)
{
    // flyTo gets the target itself, since it calls centerFor on its own; given the centre, it
    // would add the half height twice.
    takeOffTowards(centerFor(target));
    flyTo(target);
}

void Pilot::dropTo(Point target)
{
    const int direction = signOf(target.x - position().x);
    until("an edge", [&] {
        steer(direction);
        return isOver() || isHeld() || (!isStanding() && velocity().y < -4);
    });
    flyTo(target);
}

void Pilot::steerTowards(Point center)
{
    const float miss =
        center.x - Flight{position(), velocity(), hero().getTemporaryDisableMaxSpeed()}.descentTo(center.y).x;
    // The dead zone depends on the present steering, which keeps it from flickering. With a miss
    // of 0.5 to the right, a hand at rest stays at rest, one steering right goes on until the miss
    // is under 0.2, and one steering left lets go before it turns about.
    steer(std::abs(miss) < (m_steering == 0 ? 2 * CLOSE : CLOSE / 2) ||
                  (m_steering == -signOf(miss) && std::abs(miss) < 2 * CLOSE)
              ? 0
              : signOf(miss));
}

void Pilot::flyTo(Point target)
{
    const Point center = centerFor(target);
    until("a landing", [&] {
        const bool landed = isOver() || isHeld() || (isStanding() && hero().getCanJump());
        if (!landed)
            steerTowards(center);
        return landed;
    });
    steer(0);
    expectArrival(target);
}

/// Hands off while the flight is true, since a touch would give the hero back to the magnet it has just left.
void Pilot::coastTo(Point target)
{
    const Point start = position();
    const Weak<GamePolarized> holder = holderAt(target);
    until(
        "the release", [] { return !isHeld(); }, 2);
    // With a holder as target this waits for a catch or a landing. Towards the ground it ends once
    // the hero is falling and more than 12 from the start, and flyTo steers the rest.
    until("the top of the flight", [&] {
        return isOver() || isHeld() || isStanding() ||
               (!holder && velocity().y < 0 && position().distanceTo(start) > IN_REACH);
    });
    flyTo(holder ? placeOf(*holder) : target);
}

void Pilot::expectArrival(Point target) const
{
    trace(!isOver() && isHeld() ? "caught" : "landed");
    // A caught hero circles its holder at a distance, so it may be 12 away from the target instead
    // of 5.
    if (!isOver() && position().distanceTo(target) > (isHeld() ? IN_REACH : ON_TARGET))
        fail("meant to reach (" + std::to_string(target.x) + ", " + std::to_string(target.y) + ")");
}

void Pilot::launchTo(Point target, Arc arc)
{
    const Weak<Magnet> magnet = dynamic_cast<Magnet*>(hero().getSnappedTo());
    if (!magnet)
        fail("not on a magnet");
    if (const auto* next = dynamic_cast<Magnet*>(holderAt(target)))
        until("the next magnet to come on", [next] { return next->getIsPolarityOn(); });
    wait(0.2f);

    const Point center = centerFor(target);
    pressAt(placeOf(*magnet));
    const MagnetData& data = *magnet->getMagnetData();
    const float heading = headingFor(center, arc, [&](Point direction) {
        // The flight is taken to start on the orbit, on the side that faces the heading, with the
        // tangent force times MAGNET_RELEASE_FACTOR as its speed.
        return Flight{placeOf(*magnet) + direction * (data.getOrbitRadius() / LEVELSCALEFACTOR),
                      direction * (data.getOrbitForceTangent() * MAGNET_RELEASE_FACTOR / LEVELSCALEFACTOR)};
    });
    // Pulls back like a sling: to fly up and right, the finger slides down and left.
    m_hand.slideBy(Point::fromAngle(heading) * -SLING_PIXELS);
    for (int i = 0; i < 6; ++i)
        frame();
    m_hand.lift();
    coastTo(target);
}

void Pilot::launchAlong(std::initializer_list<Point> targets)
{
    for (const Point target : targets)
        launchTo(target);
}

void Pilot::fireTo(Point target, Arc arc)
{
    const Weak<Propulsor> cannon = dynamic_cast<Propulsor*>(hero().getSnappedTo());
    if (!cannon)
        fail("not in a cannon");
    wait(0.2f);
    waitForControl();

    const PropulsorDataX& data = *cannon->getPropulsorData();
    if (const float turnPerFrame = std::abs(data.getRadius()) * TestGame::FRAME; turnPerFrame > 0) {
        const float wanted = headingFor(centerFor(target), arc, [&](Point direction) {
            return Flight{placeOf(*cannon),
                          direction * (data.getPropulsion() * FIXCOEFF_PROPULSOR_RELEASE / LEVELSCALEFACTOR), true};
        });
        until("the cannon to come round", [&] {
            // Sprites turn clockwise from straight up, headings anticlockwise from the right: a
            // rotation of 90 gives heading 0.
            const float heading = PI / 2 - toRadians(cannon->getRotation() + cannon->spriteRotation());
            // The remainder wraps the difference, so 350 and 10 degrees are 20 apart. The heading
            // moves by turnPerFrame at a time, so a tolerance under half of that could let it step
            // over the aim.
            return std::abs(std::remainder(heading - wanted, 2 * PI)) <= turnPerFrame * 0.55f;
        });
    }
    pressAside();
    m_hand.lift();
    coastTo(target);
}

void Pilot::rideTo(Point target)
{
    const Weak<GamePolarized> coil = hero().getSnappedTo();
    if (!dynamic_cast<Coil*>(coil.get()))
        fail("not on a rail or slide");
    // Passing to another holder ends the ride too; flyTo then finds the hero held and just checks
    // the place.
    until(
        "the end of the ride", [&] { return isOver() || hero().getSnappedTo() != coil; }, 60);
    trace("let go");
    flyTo(target);
}

void Pilot::leaveRailAt(Point point, Point target)
{
    until(
        "the place to leave the rail", [&] { return position().distanceTo(point) < 1.5f; }, 60);
    const Weak<Coil> rail = dynamic_cast<Coil*>(hero().getSnappedTo());
    if (!rail)
        fail("not on a rail");
    pressAside();
    m_hand.lift();
    trace("let go");
    // Hands off until then, since a touch would give the hero back to the rail.
    until("the rail to be out of reach", [&] { return isStanding() || distanceToRail(*rail) > CLEAR_OF_RAIL; });
    flyTo(target);
}

void Pilot::awaitMagnetAt(Point point)
{
    steer(0);
    // If the magnet is already on, part of its time is gone. Once it has gone out, the wait below
    // catches it as it comes on.
    if (const auto* timed = dynamic_cast<Magnet*>(holderAt(point));
        timed && timed->getMagnetData()->getIsPolarityTimed())
        until("the magnet to go out", [timed] { return !timed->getIsPolarityOn(); });

    constexpr float FLIGHT_SECONDS = 0.5f;
    std::map<const Magnet*, Point> before;
    const auto isDue = [&](const Magnet* magnet) {
        const Point place = placeOf(*magnet);
        const auto [last, isNew] = before.try_emplace(magnet, place);
        // The pace comes from the place one check ago, so a magnet seen for the first time is not
        // due yet. At a pace of 4 it is judged by where it will be 2 units further on.
        const Point pace = (place - std::exchange(last->second, place)) / TestGame::FRAME;
        return !isNew && magnet->getIsPolarityOn() && (place + pace * FLIGHT_SECONDS).distanceTo(point) < 1.5f;
    };
    until("a magnet to come", [&] {
        for (const Magnet* magnet : SpriteManager::sharedInstance()->all<Magnet>(MAGNETS_KEY)) {
            if (isDue(magnet))
                return true;
        }
        return false;
    });
}

void Pilot::carryTo(Point point)
{
    until("the magnet to get there", [&] {
        if (!isHeld())
            fail("not on a magnet");
        return placeOf(*hero().getSnappedTo()).distanceTo(point) < 1.5f;
    });
    trace("carryTo");
}

} // namespace kivo::test
