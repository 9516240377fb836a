/*
 * Builds up a `Layout` from calls made one after another. Rock shapes are added to or cut from a
 * single region, and things that stand are set down on that region as it is at the moment of the
 * call. The order therefore counts: bounds first, then rock, then whatever stands or walks on it.
 * Calls that add a magnet, coil, cannon or patrol return a reference, through which the caller
 * sets the rest. What cannot be placed throws `std::invalid_argument`.
 */
#include "levels/kit/Level.h"

#include "levels/kit/Demands.h"
#include "levels/kit/Sizes.h"
#include "paint/Random.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace kivo::content::levels {
namespace {

/// Rock runs on this far past the bounds, so that neither its cut edge nor the light on that edge is ever seen.
constexpr double overrun = 14;

/// The route as a band with round ends.
Region bandAlong(const Points& route, double width)
{
    // A bare line has no area to grow, so each stretch of the route first becomes a sliver 0.02
    // wide. A route of fewer than two points gives an empty spine.
    constexpr double hair = 0.01;
    Region spine;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Point side = (route[i] - route[i - 1]).unit().perpendicular() * hair;
        spine = spine + Region({route[i - 1] + side, route[i] + side, route[i] - side, route[i - 1] - side});
    }
    return spine.grown(width / 2);
}

} // namespace

// Half a view in from each side, so that a view centred here never shows anything past the bounds.
// Bounds narrower than the view would put the left limit to the right of the right one.
Area Layout::cameraLimits() const
{
    return {bounds.left + viewWidth / 2, bounds.bottom + viewHeight / 2, bounds.right - viewWidth / 2,
            bounds.top - viewHeight / 2};
}

// The number must be from 1 to 10, or `demandsOf` throws. The slab is set directly because
// `addRock` would refuse it while there are no bounds.
Level::Level(int number, std::string name)
{
    m_layout.number = number;
    m_layout.name = std::move(name);
    // The wall that the game adds is rock like any other: painted, and there to stand things on.
    m_layout.rock = Region(demandsOf(number).slab);
}

void Level::bounds(Area area)
{
    m_layout.bounds = area;
}

void Level::ground(const Points& profile)
{
    addProfile(profile, m_layout.bounds.bottom - overrun);
}

void Level::ceiling(const Points& profile)
{
    addProfile(profile, m_layout.bounds.top + overrun);
}

void Level::ledge(double left, double right, double top, std::optional<double> thickness)
{
    const double width = right - left;
    // A third of the width, roughly, but from 2.5 to 8: a width of 6 gives 2.5, 12 gives 3.96 and
    // 30 gives 8.
    const double depth = thickness.value_or(std::clamp(width * 0.33, 2.5, 8.0));
    const double lip = std::min(1.0, depth / 2);

    Points outline{{left, top}, {right, top}};
    // The underside runs from right to left, so that the outline carries on from the top's right
    // end without crossing itself.
    for (const Point point : line({right, top - lip}, {left, top - lip}, std::max(5, static_cast<int>(width / 1.8)))) {
        // The cap on `belly` below keeps the ledge within its depth: with a depth of 4 and a lip
        // of 1, the lowest point is 3 under the lip, so 4 under the top.
        const double belly = std::pow(bump(left, right, point.x), 1.1) * (0.8 + 0.3 * noise(point * 0.3));
        outline.push_back(point - Point{0, (depth - lip) * std::min(belly, 1.0)});
    }
    solid(outline);
}

// A side that reaches the bounds moves out by the overrun and the others stay: with the left bound
// at -50, a block from -50 to -30 becomes one from -64 to -30.
void Level::block(Area area)
{
    const Area& edge = m_layout.bounds;
    solid(Area{area.left - (area.left <= edge.left ? overrun : 0),
               area.bottom - (area.bottom <= edge.bottom ? overrun : 0),
               area.right + (area.right >= edge.right ? overrun : 0), area.top + (area.top >= edge.top ? overrun : 0)}
              .corners());
}

void Level::solid(const Points& outline)
{
    addRock(Region(outline));
}

void Level::carve(const Points& outline)
{
    m_layout.rock = m_layout.rock - Region(outline);
}

void Level::cave(const Points& outline)
{
    // The rear wall must be taken before the carving, while the rock is still there to clip it to.
    m_layout.interior = m_layout.interior + Region(outline).within(m_layout.rock);
    carve(outline);
}

void Level::tunnel(const Points& route, double width)
{
    const Region hollow = bandAlong(route, width);
    m_layout.interior = m_layout.interior + hollow.within(m_layout.rock);
    m_layout.rock = m_layout.rock - hollow;
}

void Level::interior(const Points& outline)
{
    m_layout.interior = m_layout.interior + Region(outline);
}

void Level::water(double left, double right, double surface)
{
    // It is as deep as its deepest bed; where it has none, it runs out of the picture.
    double bottom = surface - 1;
    // Samples about one point per unit, 12 for a width of 10. Points inside the banks are skipped,
    // so the bed must already be laid.
    for (const Point point : line({left, surface}, {right, surface}, static_cast<int>(right - left) + 2)) {
        if (!m_layout.rock.contains(point))
            bottom = std::min(bottom, m_layout.rock.floorBelow(point).value_or(m_layout.bounds.bottom - overrun));
    }
    // One deeper than the lowest bed found, so that the water reaches into the rock.
    m_layout.ponds.push_back({left, right, surface, bottom - 1});
}

void Level::thorns(const Points& route)
{
    m_layout.thorns = m_layout.thorns + bandAlong(route, 2);
}

void Level::lattice(Area area)
{
    m_layout.lattice = m_layout.lattice + Region(area.corners());
}

Magnet& Level::magnet(Point at)
{
    Magnet& added = m_layout.magnets.emplace_back();
    added.at = at;
    return added;
}

void Level::magnets(const Points& chain)
{
    for (std::size_t i = 0; i < chain.size(); ++i)
        magnet(chain[i]).polarity = i % 2 == 0 ? 1 : -1;
}

Coil& Level::rail(const Points& route)
{
    // Checked before anything is added, so a refused route leaves the layout as it was.
    if (route.size() < 2)
        throw std::invalid_argument("a rail or slide needs at least two points");
    Coil& added = m_layout.coils.emplace_back();
    added.at = route.front();
    added.route = route;
    return added;
}

Coil& Level::slide(const Points& route)
{
    Coil& added = rail(route);
    added.polarity = 0;
    return added;
}

Cannon& Level::cannon(Point at, double heading)
{
    Cannon& added = m_layout.cannons.emplace_back();
    added.at = at;
    added.heading = heading;
    return added;
}

void Level::fireflies(const Points& places)
{
    m_layout.fireflies.insert(m_layout.fireflies.end(), places.begin(), places.end());
}

void Level::exit(Point at)
{
    // A second call replaces the first. The writer cannot do without an exit.
    m_layout.exit = at;
}

void Level::start(Point near)
{
    m_layout.start = floor(near) + Point{0, heroRadius + 0.1};
}

void Level::flower(Point near)
{
    m_layout.flowers.push_back(floor(near) + liftOf(footprint::flower));
}

void Level::checkpoint(Point near)
{
    m_layout.checkpoints.push_back(floor(near) + liftOf(footprint::checkpoint));
}

void Level::creature(Point near)
{
    m_layout.creatures.push_back(floor(near) + liftOf(footprint::creature));
}

Enemy& Level::walker(Point near, double toX)
{
    return addPatrol(Enemy::Kind::Walker, near, toX);
}

Enemy& Level::spider(Point near, double toX)
{
    return addPatrol(Enemy::Kind::Spider, near, toX);
}

void Level::shooter(Point near)
{
    m_layout.enemies.push_back({Enemy::Kind::Shooter, {floor(near) + liftOf(footprint::shooter)}});
}

void Level::decor(Prop prop, Point near, double height)
{
    // A hanging prop skips the search for a floor, so it can be placed where there is none.
    m_layout.decor.push_back({prop, hangs(prop) ? near : floor(near), height});
}

Point Level::floor(Point near) const
{
    constexpr double slack = 2;
    constexpr double longestDrop = 12;
    // The search starts 2 above the point and accepts a drop to 12 below it: for a y of 10, it
    // starts at 12 and takes a floor down to -2.
    const std::optional<double> height = m_layout.rock.floorBelow(near + Point{0, slack});
    if (!height || *height < near.y - longestDrop)
        throw std::invalid_argument("there is no floor at " + describe(near) + " yet");
    return {near.x, *height};
}

Points Level::overFloor(Point near, double toX, int count, double height) const
{
    Points points;
    Point foot = floor(near);
    for (const Point stop : line(near, {toX, near.y}, count)) {
        // In short steps, so that it climbs a slope rather than looking for a floor under it.
        for (const Point step : line(foot, stop, static_cast<int>(std::abs(stop.x - foot.x)) + 2))
            foot = floor({step.x, foot.y});
        points.push_back(foot + Point{0, height});
    }
    return points;
}

void Level::addRock(const Region& rock)
{
    if (m_layout.bounds.width() <= 0)
        throw std::invalid_argument("the bounds come before any rock");
    m_layout.rock = m_layout.rock + rock;
}

// The profile needs at least one point and must run from left to right. With bounds from -50 to 50
// and a far edge of -34, a profile from (-50, 0) to (50, 4) gains (-64, 0) and (64, 4), then
// closes through (64, -34) and (-64, -34).
void Level::addProfile(const Points& profile, double farEdge)
{
    Points outline = profile;
    if (profile.front().x <= m_layout.bounds.left)
        outline.insert(outline.begin(), profile.front() - Point{overrun, 0});
    if (profile.back().x >= m_layout.bounds.right)
        outline.push_back(profile.back() + Point{overrun, 0});
    outline.insert(outline.end(), {{outline.back().x, farEdge}, {outline.front().x, farEdge}});
    solid(outline);
}

Enemy& Level::addPatrol(Enemy::Kind kind, Point near, double toX)
{
    const double lift = liftOf(footprintOf(kind)).y;
    // About one stop every 3 units, and never fewer than two: a walk of 12 gets 6.
    Points beat = overFloor(near, toX, static_cast<int>(std::abs(toX - near.x) / 3) + 2, lift);
    // On flat ground the stops between add nothing, so the two ends are enough.
    if (Area::of(beat).height() < 0.05)
        beat = {beat.front(), beat.back()};
    return m_layout.enemies.emplace_back(Enemy{kind, std::move(beat)});
}

std::string describe(Point point)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << '(' << point.x << ", " << point.y << ')';
    return text.str();
}

} // namespace kivo::content::levels
