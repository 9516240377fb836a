/*
 * Builds outlines as two parallel lists, verbs and points, in which a move or line owns one point,
 * a curve three and a close none. The shape factories go through the chained builder calls, which
 * keep the lists in step. Round shapes rest on `arcAround`, smooth ones on Catmull-Rom spans
 * turned into Bézier curves. The transforms replace only the points, so they return a path with
 * the same verbs.
 */
#include "paint/Path.h"

#include <array>

namespace kivo::content {
namespace {

/// The Bézier curve from `points[index]` to the next point, with Catmull-Rom tangents.
std::array<Point, 4> splineSpan(const Points& points, int index, bool closed)
{
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round, so index -1 is the last point; an open one repeats its end
    // points instead.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const Point from = at(index);
    const Point to = at(index + 1);
    // A Catmull-Rom tangent is half the distance between the neighbours, and a Bézier handle is a
    // third of the tangent, hence the sixth. For x at 0, 6, 12 and 18 the middle span gets
    // controls at 8 and 10, which is even spacing.
    return {from, from + (to - at(index - 1)) / 6, to - (at(index + 2) - from) / 6, to};
}

Path smoothPath(const Points& points, bool closed)
{
    Path path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    // A closed curve has one span more, from the last point back to the first. A single point on
    // an open curve gives just the move.
    const int spans = static_cast<int>(points.size()) - (closed ? 0 : 1);
    for (int i = 0; i < spans; ++i) {
        const auto [from, control1, control2, to] = splineSpan(points, i, closed);
        path.curveTo(control1, control2, to);
    }
    return closed ? path.close() : path;
}

} // namespace

Point alongSpline(const Points& points, double t)
{
    // Needs at least one point. Each span takes an equal share of `t` whatever its length: with
    // four points, 0.5 becomes position 1.5, half-way along the second span. At 1 the index is the
    // last point and `u` is 0, so the result is that point.
    const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const int index = static_cast<int>(position);
    const double u = position - index;
    const double v = 1 - u;
    const auto [from, control1, control2, to] = splineSpan(points, index, false);
    return from * (v * v * v) + control1 * (3 * v * v * u) + control2 * (3 * v * u * u) + to * (u * u * u);
}

Path Path::line(Point from, Point to)
{
    return polyline({from, to});
}

Path Path::polyline(const Points& points)
{
    Path path;
    for (const Point point : points)
        path.lineTo(point);
    return path;
}

Path Path::polygon(const Points& corners)
{
    return polyline(corners).close();
}

Path Path::rectangle(Box box)
{
    return polygon({{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
}

Path Path::roundedRectangle(Box box, double radius)
{
    // Limits the radius to half the shorter side, so the corners cannot overlap: a box of 100 x 20
    // with radius 15 gets 10.
    radius = std::min({radius, box.width / 2, box.height / 2});
    const Box inner = box.inset(radius);
    // The corners run clockwise from the top left; the straight sides are the lines with which
    // `arcAround` joins each arc to the one before.
    return Path()
        .arcAround({inner.x, inner.y}, radius, pi, 1.5 * pi)
        .arcAround({inner.right(), inner.y}, radius, -0.5 * pi, 0)
        .arcAround({inner.right(), inner.bottom()}, radius, 0, 0.5 * pi)
        .arcAround({inner.x, inner.bottom()}, radius, 0.5 * pi, pi)
        .close();
}

Path Path::circle(Point centre, double radius)
{
    return arc(centre, radius, 0, tau).close();
}

Path Path::ellipse(Point centre, double radiusX, double radiusY)
{
    // Scaling is about the origin, so it has to come before the move, or the centre would be
    // scaled too.
    return circle({}, 1).scaled(radiusX, radiusY).moved(centre);
}

Path Path::arc(Point centre, double radius, double fromAngle, double toAngle)
{
    return Path().arcAround(centre, radius, fromAngle, toAngle);
}

Path Path::star(Point centre, int tips, double outerRadius, double innerRadius)
{
    Path path;
    for (int i = 0; i < 2 * tips; ++i)
        path.lineTo(centre + polar(pi * i / tips - pi / 2, i % 2 == 0 ? outerRadius : innerRadius));
    return path.close();
}

Path Path::spline(const Points& points)
{
    return smoothPath(points, false);
}

Path Path::blob(const Points& points)
{
    return smoothPath(points, true);
}

Path Path::leaf(Point base, Point tip, double width, double bend)
{
    const Point side = (tip - base).unit().perpendicular();
    // A cubic at its half-way point weighs each control by 0.375, so the edge is 0.375 * (0.7 +
    // 0.62) = 0.495 widths out and the leaf is about `width` across. `bend` shifts both edges the
    // same way, by 0.75 of its value there.
    const auto control = [&](double along, double out) { return mix(base, tip, along) + side * (bend + out * width); };
    return Path()
        .moveTo(base)
        .curveTo(control(0.15, -0.7), control(0.65, -0.62), tip)
        .curveTo(control(0.65, 0.62), control(0.15, 0.7), base)
        .close();
}

Path Path::taper(const Points& spine, double startWidth, double endWidth)
{
    const int steps = 12 * static_cast<int>(spine.size());
    const auto sideAt = [&](double t) {
        // `alongSpline` clamps `t`, so at the ends this becomes a one-sided difference and still
        // yields a heading.
        const Point heading = alongSpline(spine, t + 0.001) - alongSpline(spine, t - 0.001);
        return heading.unit().perpendicular();
    };
    const auto edgeAt = [&](int step, double sign) {
        const double t = static_cast<double>(step) / steps;
        return alongSpline(spine, t) + sideAt(t) * (sign * mix(startWidth, endWidth, t) / 2);
    };

    // One loop: forward along one edge, round the end, back along the other edge, round the start.
    // Each cap starts on the edge just drawn, and its half turn bulges away from the band.
    Path path;
    for (int step = 0; step <= steps; ++step)
        path.lineTo(edgeAt(step, -1));
    path.arcAround(spine.back(), endWidth / 2, sideAt(1).angle() - pi, sideAt(1).angle());
    for (int step = steps; step >= 0; --step)
        path.lineTo(edgeAt(step, 1));
    return path.arcAround(spine.front(), startWidth / 2, sideAt(0).angle(), sideAt(0).angle() + pi).close();
}

Path& Path::moveTo(Point point)
{
    m_verbs.push_back(Verb::Move);
    m_points.push_back(point);
    return *this;
}

Path& Path::lineTo(Point point)
{
    m_verbs.push_back(m_points.empty() ? Verb::Move : Verb::Line);
    m_points.push_back(point);
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point end)
{
    // Unlike `lineTo`, this adds no move on an empty path, so the outline must already have been
    // started.
    m_verbs.push_back(Verb::Curve);
    m_points.insert(m_points.end(), {control1, control2, end});
    return *this;
}

Path& Path::quadTo(Point control, Point end)
{
    const Point start = m_points.empty() ? control : m_points.back();
    // The cubic equal to a quadratic curve has its controls two thirds of the way from each end to
    // the single control.
    return curveTo(mix(start, control, 2.0 / 3), mix(end, control, 2.0 / 3), end);
}

Path& Path::arcAround(Point centre, double radius, double fromAngle, double toAngle)
{
    // No span exceeds an eighth of a turn, which keeps the Bézier curves close to a true arc. A
    // quarter turn takes two spans, with handles of 4/3 * tan(11.25°) = 0.265 radii. If `toAngle`
    // is the smaller angle, sweep and handle are negative and the arc runs anticlockwise.
    const int spans = std::max(1, static_cast<int>(std::ceil(std::abs(toAngle - fromAngle) / (pi / 4))));
    const double sweep = (toAngle - fromAngle) / spans;
    const double handle = 4.0 / 3 * std::tan(sweep / 4);
    lineTo(centre + polar(fromAngle, radius));
    for (int i = 0; i < spans; ++i) {
        const Point from = polar(fromAngle + sweep * i, radius);
        const Point to = polar(fromAngle + sweep * (i + 1), radius);
        curveTo(centre + from + from.perpendicular() * handle, centre + to - to.perpendicular() * handle, centre + to);
    }
    return *this;
}

Path& Path::close()
{
    m_verbs.push_back(Verb::Close);
    return *this;
}

Path& Path::add(const Path& other)
{
    m_verbs.insert(m_verbs.end(), other.m_verbs.begin(), other.m_verbs.end());
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    return *this;
}

Path Path::mapped(const std::function<Point(Point)>& map) const
{
    Path result = *this;
    // Control points are mapped like any others. That is exact for moving, turning and scaling,
    // but a map that bends space only approximates the bent curve.
    std::ranges::transform(m_points, result.m_points.begin(), map);
    return result;
}

Path Path::moved(Point offset) const
{
    return mapped([=](Point point) { return point + offset; });
}

Path Path::rotated(double angle) const
{
    const Point axis = polar(angle, 1);
    // Turns the two axes and adds them up: for a quarter turn `axis` is (0, 1), so (1, 0) goes to
    // (0, 1), which is downwards.
    return mapped([=](Point point) { return axis * point.x + axis.perpendicular() * point.y; });
}

Path Path::scaled(double x, double y) const
{
    return mapped([=](Point point) { return Point{point.x * x, point.y * y}; });
}

Box Path::bounds() const
{
    // `minmax` needs at least one element, so an empty path gets an empty box at the origin.
    if (m_points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(m_points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(m_points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

} // namespace kivo::content
