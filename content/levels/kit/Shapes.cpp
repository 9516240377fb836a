/*
 * Builds the rows of points that outlines and placements are made of. Lines, leaps, circles and
 * even spacing run a parameter from 0 to 1 through `spread`, while the curved outlines are
 * assembled stretch by stretch with `addCurve`. Each stretch leaves out its end point, so the next
 * one, or the caller, has to supply it.
 */
#include "levels/kit/Shapes.h"

#include "paint/Random.h"

namespace kivo::content::levels {
namespace {

/// Short enough to look round, long enough to keep the wall lines few.
constexpr double curveStep = 2;

/// `place` is given 0 for the first point and 1 for the last; a single point is put in the middle.
Points spread(int count, const auto& place)
{
    Points points;
    for (int i = 0; i < count; ++i)
        points.push_back(place(count == 1 ? 0.5 : static_cast<double>(i) / (count - 1)));
    return points;
}

// Rounds to the nearest count but gives at least 1: at a step of 3, a length of 4 makes 1 step and
// a length of 5 makes 2.
int stepsBetween(Point from, Point to, double step)
{
    return std::max(1, static_cast<int>(std::lround((to - from).length() / step)));
}

/// Adds the curve from `from` up to but not including `to`. Its bends are scaled to its length, so it never loops.
void addCurve(Points& curve, Point before, Point from, Point to, Point after)
{
    const double handle = (to - from).length() / 3;
    // Each handle runs parallel to the line between its point's two neighbours. The next stretch
    // starts along that same line, so the two meet without a kink.
    const Point leaving = from + (to - before).unit() * handle;
    const Point arriving = to - (after - from).unit() * handle;
    const int steps = std::max(2, stepsBetween(from, to, curveStep));
    for (int step = 0; step < steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        // Repeated mixing gives the point at `t` on a cubic Bézier curve with `leaving` and
        // `arriving` as its handles.
        const Point middle = mix(leaving, arriving, t);
        curve.push_back(mix(mix(mix(from, leaving, t), middle, t), mix(middle, mix(arriving, to, t), t), t));
    }
}

} // namespace

Points line(Point from, Point to, int count)
{
    return arc(from, to, 0, count);
}

Points arc(Point from, Point to, double rise, int count)
{
    // The added height is zero at both ends and exactly `rise` at t = 0.5, where 4 * t * (1 - t)
    // is 1.
    return spread(count, [&](double t) { return mix(from, to, t) + Point{0, 4 * rise * t * (1 - t)}; });
}

Points ring(Point centre, double radius, int count)
{
    // Stops one step short of the full turn so that the top is not repeated: 4 points lie at 90,
    // 180, 270 and 360 degrees.
    return bend(centre, radius, 90, 450 - 360.0 / count, count);
}

Points bend(Point centre, double radius, double fromDegrees, double toDegrees, int count)
{
    return spread(count, [&](double t) { return centre + polar(mix(fromDegrees, toDegrees, t) * pi / 180, radius); });
}

Points along(const Points& route, int count)
{
    const double length = lengthOf(route);
    return spread(count, [&](double t) {
        double left = t * length;
        for (std::size_t i = 1; i < route.size(); ++i) {
            const Point leg = route[i] - route[i - 1];
            // Walks off whole legs until the rest fits in one. With legs of 3 and 4, halfway is
            // 3.5, which lands 0.5 into the second. The strict test passes over legs of no length,
            // and the far end falls through to the last point.
            if (left < leg.length())
                return route[i - 1] + leg.unit() * left;
            left -= leg.length();
        }
        return route.back();
    });
}

Points smooth(const Points& points)
{
    const std::size_t last = points.size() - 1;
    Points curve;
    // The end points have a neighbour on one side only, so they stand in for the missing one. The
    // route needs at least one point.
    for (std::size_t i = 0; i < last; ++i)
        addCurve(curve, points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)]);
    curve.push_back(points.back());
    return curve;
}

Points rounded(const Points& points)
{
    const std::size_t count = points.size();
    Points curve;
    // Neighbours wrap around, so the last stretch leads back to the first point, which is not
    // repeated. Adding `count` before taking 1 keeps the unsigned index from wrapping below zero.
    for (std::size_t i = 0; i < count; ++i)
        addCurve(curve, points[(i + count - 1) % count], points[i], points[(i + 1) % count], points[(i + 2) % count]);
    return curve;
}

Points oval(Point centre, double radiusX, double radiusY)
{
    Points lumps = ring({}, 1, 10);
    for (Point& lump : lumps) {
        // One factor scales both radii, moving each lump straight towards or away from the centre.
        const double swell = 1 + 0.12 * noise(centre + lump * 1.7);
        lump = centre + Point{lump.x * radiusX, lump.y * radiusY} * swell;
    }
    return rounded(lumps);
}

Points craggy(const Points& route, double depth)
{
    constexpr double cragLength = 3;
    Points crags;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Point from = route[i - 1];
        const Point to = route[i];
        // A floor is a single step and gets no points in between; a wall 9 long gets two, pushed
        // sideways.
        const int steps = isFloor(from, to) ? 1 : stepsBetween(from, to, cragLength);
        crags.push_back(from);
        for (int step = 1; step < steps; ++step) {
            const Point point = mix(from, to, static_cast<double>(step) / steps);
            crags.push_back(point + (to - from).unit().perpendicular() * (depth * noise(point * 0.31)));
        }
    }
    crags.push_back(route.back());
    return crags;
}

Points join(const std::vector<Points>& rows)
{
    Points joined;
    for (const Points& row : rows)
        joined.insert(joined.end(), row.begin(), row.end());
    return joined;
}

double lengthOf(const Points& route)
{
    double length = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        length += (route[i] - route[i - 1]).length();
    return length;
}

bool isFloor(Point from, Point to)
{
    // The limit is the cosine of about 53 degrees, as on a leg going 3 across and 4 up. Ceilings
    // run leftwards and come out negative.
    return (to - from).unit().perpendicular().y >= 0.6;
}

} // namespace kivo::content::levels
