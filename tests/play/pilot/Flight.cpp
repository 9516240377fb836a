/*
 * Predicts the hero's flight by stepping a copy of it 60 times a second with gravity, air friction
 * and a speed limit. `headingFor` tries headings all round the circle, keeps those that pass close
 * to the target, and steps each of these again to see whether a wall is in the way. The walls come
 * from the running level, so one has to be loaded.
 */
#include "play/pilot/Flight.h"

#include "frame/SpriteManager.h"
#include "leveldata/records/WallPolygonData.h"
#include "scene/CollisionLine.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"

#include <algorithm>

namespace kivo::test {

namespace {

constexpr float DT = 1.0f / 60;
constexpr float GRAVITY = 25;
constexpr float AIR_FRICTION = 0.5f;
constexpr float TOP_SPEED = 75;
constexpr int LONGEST_FLIGHT_FRAMES = 360;
constexpr int HEADINGS = 720;
/// The hero's radius and a little air.
constexpr float CLEARANCE = 1.3f;
constexpr float NEAR_ENOUGH = 0.8f;
/// The ground that a flight aims at is not in its way.
constexpr float LANDING_ZONE = 2.5f;

float distanceToSegment(Point point, Point start, Point end)
{
    const Point along = end - start;
    // A segment of no length would divide by zero; a share of 0 measures to its start.
    const float share = along.lengthSquared() > 0 ? (point - start).dot(along) / along.lengthSquared() : 0;
    return point.distanceTo(start + along * std::clamp(share, 0.0f, 1.0f));
}

bool touchesWall(Point point)
{
    for (const auto& polygon : SpriteManager::sharedInstance()->getGameLayer()->getWall()->getPolys()) {
        for (const auto& line : polygon->getArrayPointsCollision()) {
            // Walls are stored in scaled units, so both the point and the clearance are scaled up.
            if (distanceToSegment(point * LEVELSCALEFACTOR, line->getStart(), line->getEnd()) <
                CLEARANCE * LEVELSCALEFACTOR)
                return true;
        }
    }
    return false;
}

struct Attempt {
    float heading = 0;
    float miss = INFINITY;
    int frames = 0;
};

Attempt tryHeading(float heading, Flight flight, Point target)
{
    Attempt attempt{heading};
    for (int frame = 0; frame < LONGEST_FLIGHT_FRAMES; ++frame) {
        const Point before = flight.position;
        flight.step();
        // `frames` is the number of whole steps before the closest one: a nearest pass during the
        // 31st step gives 30, and `isClear` checks just those 30.
        if (const float miss = distanceToSegment(target, before, flight.position); miss < attempt.miss)
            attempt = {heading, miss, frame};
    }
    return attempt;
}

bool isClear(Flight flight, int frames, Point target)
{
    for (int frame = 0; frame < frames; ++frame) {
        flight.step();
        const bool landing = flight.velocity.y < 0 && flight.position.distanceTo(target) < LANDING_ZONE;
        if (!landing && touchesWall(flight.position))
            return false;
    }
    return true;
}

} // namespace

void Flight::step()
{
    // The position moves by the mean of the old and the new velocity. From rest, one step gives a
    // vertical velocity of -25 / 60 = -0.417 and a drop of 0.417 / 120 = 0.0035.
    const Point before = velocity;
    velocity -= velocity * (AIR_FRICTION * DT);
    velocity.y -= GRAVITY * DT;
    if (!fromCannon && velocity.lengthSquared() > TOP_SPEED * TOP_SPEED)
        velocity = velocity.normalized() * TOP_SPEED;
    position += (before + velocity) * (DT / 2);
}

Flight::Arrival Flight::descentTo(float height) const
{
    Flight flight = *this;
    float seconds = 0;
    for (; flight.velocity.y > 0 || flight.position.y > height; seconds += DT)
        flight.step();
    return {flight.position.x, seconds};
}

float headingFor(Point target, Arc arc, const std::function<Flight(Point)>& takeOff)
{
    std::vector<Attempt> attempts;
    for (int i = 0; i < HEADINGS; ++i) {
        const float heading = 2 * PI * static_cast<float>(i) / HEADINGS;
        attempts.push_back(tryHeading(heading, takeOff(Point::fromAngle(heading)), target));
    }

    std::vector<Attempt> hits;
    for (std::size_t i = 0; i < HEADINGS; ++i) {
        const Attempt& attempt = attempts[i];
        // A hit has to miss by no more than the headings half a degree to either side, which
        // leaves about one per arc. The indices wrap, so heading 0 is compared with 719 and 1.
        const float neighbours =
            std::min(attempts[(i + 1) % HEADINGS].miss, attempts[(i + HEADINGS - 1) % HEADINGS].miss);
        if (attempt.miss < NEAR_ENOUGH && attempt.miss <= neighbours &&
            isClear(takeOff(Point::fromAngle(attempt.heading)), attempt.frames, target))
            hits.push_back(attempt);
    }
    if (hits.empty())
        return std::ranges::min(attempts, {}, &Attempt::miss).heading;
    // A lob takes more frames to reach the target than a flat arc; with a single hit both are that
    // one.
    const auto [quickest, slowest] = std::ranges::minmax(hits, {}, &Attempt::frames);
    return arc == Arc::Low ? quickest.heading : slowest.heading;
}

} // namespace kivo::test
