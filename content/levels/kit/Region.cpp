/*
 * Does set arithmetic on areas bounded by rings of points and answers plumb-line questions about
 * the result. Union, difference and intersection share one helper that turns the rings into
 * Clipper's whole numbers, runs the operation and turns them back, so the stored rings come out
 * uncrossed and with the inside on the right hand. The floor queries need that direction to tell a
 * floor from a ceiling.
 */
#include "levels/kit/Region.h"

#include <clipper.hpp>

namespace kivo::content::levels {
namespace {

namespace clip = ClipperLib;

/// Clipper counts in whole numbers, and keeps the inside of a ring on the left hand.
constexpr double stepsPerUnit = 1000;

clip::Paths toClipper(const std::vector<Points>& rings)
{
    clip::Paths paths;
    for (const Points& ring : rings) {
        clip::Path& path = paths.emplace_back();
        // Rounds to the nearest thousandth of a unit: 1.2344 becomes 1234 and comes back as 1.234.
        for (const Point point : ring)
            path.emplace_back(std::llround(point.x * stepsPerUnit), std::llround(point.y * stepsPerUnit));
    }
    clip::ReversePaths(paths);
    return paths;
}

std::vector<Points> fromClipper(clip::Paths paths)
{
    clip::ReversePaths(paths);
    std::vector<Points> rings;
    for (const clip::Path& path : paths) {
        Points& ring = rings.emplace_back();
        for (const clip::IntPoint point : path)
            ring.push_back(Point{static_cast<double>(point.X), static_cast<double>(point.Y)} / stepsPerUnit);
    }
    return rings;
}

// Under the non-zero rule a lone ring is filled whichever way it runs, and overlapping rings that
// run the same way merge. A ring running the other way inside another cancels it and leaves a
// hole. A union with an empty `second` therefore just removes crossings and sets the directions.
std::vector<Points> combine(clip::ClipType how, const std::vector<Points>& first, const std::vector<Points>& second)
{
    clip::Clipper clipper;
    clipper.AddPaths(toClipper(first), clip::ptSubject, true);
    clipper.AddPaths(toClipper(second), clip::ptClip, true);
    clip::Paths result;
    clipper.Execute(how, result, clip::pftNonZero, clip::pftNonZero);
    return fromClipper(std::move(result));
}

/// Calls `visit(height, isFloor)` for each edge that a plumb line at `x` crosses.
void forEachCrossing(const std::vector<Points>& rings, double x, const auto& visit)
{
    for (const Points& ring : rings) {
        Point from = ring.back();
        for (const Point to : ring) {
            // An end exactly at `x` counts as left of the line, so a ring passing through a corner
            // there is met once, not twice. Upright edges fail the test, which keeps the divisor
            // from being zero.
            if ((from.x <= x) != (to.x <= x))
                visit(mix(from.y, to.y, (x - from.x) / (to.x - from.x)), to.x > from.x);
            from = to;
        }
    }
}

} // namespace

Region::Region(const Points& outline) : m_rings(combine(clip::ctUnion, {outline}, {})) {}

Region Region::ofRings(const std::vector<Points>& rings)
{
    Region region;
    region.m_rings = combine(clip::ctUnion, rings, {});
    return region;
}

Region Region::operator+(const Region& other) const
{
    Region sum;
    sum.m_rings = combine(clip::ctUnion, m_rings, other.m_rings);
    return sum;
}

Region Region::operator-(const Region& other) const
{
    Region rest;
    rest.m_rings = combine(clip::ctDifference, m_rings, other.m_rings);
    return rest;
}

Region Region::within(const Region& other) const
{
    Region shared;
    shared.m_rings = combine(clip::ctIntersection, m_rings, other.m_rings);
    return shared;
}

Region Region::grown(double distance) const
{
    // How far the short chords of a round corner may stray from the true arc: 0.03 units.
    constexpr double arcTolerance = 0.03 * stepsPerUnit;
    clip::ClipperOffset offset(2, arcTolerance);
    offset.AddPaths(toClipper(m_rings), clip::jtRound, clip::etClosedPolygon);
    clip::Paths paths;
    offset.Execute(paths, distance * stepsPerUnit);

    Region result;
    result.m_rings = fromClipper(std::move(paths));
    return result;
}

Region Region::moved(Point offset) const
{
    // Shifting changes neither directions nor crossings, so the rings skip Clipper and its
    // rounding.
    Region result = *this;
    for (Points& ring : result.m_rings) {
        for (Point& point : ring)
            point = point + offset;
    }
    return result;
}

bool Region::contains(Point point) const
{
    // Each edge above the point flips the answer. In a square from 0 to 10, a point at height 5
    // has one edge above it and is inside; one at exactly 10 has none and is outside.
    bool isInside = false;
    forEachCrossing(m_rings, point.x, [&](double height, bool) { isInside ^= height > point.y; });
    return isInside;
}

std::vector<double> Region::floorsAt(double x) const
{
    std::vector<double> floors;
    forEachCrossing(m_rings, x, [&](double height, bool isFloor) {
        if (isFloor)
            floors.push_back(height);
    });
    std::ranges::sort(floors, std::greater{});
    return floors;
}

std::optional<double> Region::floorBelow(Point point) const
{
    // The heights come highest first, so with floors at 20 and 5 a point at 12 gets 5.
    for (const double floor : floorsAt(point.x)) {
        if (floor <= point.y)
            return floor;
    }
    return std::nullopt;
}

} // namespace kivo::content::levels
