#pragma once

#include "paint/Geometry.h"

#include <functional>
#include <vector>

namespace kivo::content {

using Points = std::vector<Point>;

/// An outline of lines and curves, as a plain value.
class Path final {
public:
    enum class Verb { Move, Line, Curve, Close };

    static Path line(Point from, Point to);
    static Path polyline(const Points& points);
    static Path polygon(const Points& corners);
    static Path rectangle(Box box);
    static Path roundedRectangle(Box box, double radius);
    static Path circle(Point centre, double radius);
    static Path ellipse(Point centre, double radiusX, double radiusY);
    static Path arc(Point centre, double radius, double fromAngle, double toAngle);
    /// Its first tip points up.
    static Path star(Point centre, int tips, double outerRadius, double innerRadius);
    /// A smooth open curve through the points.
    static Path spline(const Points& points);
    /// A smooth closed curve through the points.
    static Path blob(const Points& points);
    /// A pointed oval, for leaves and petals; `bend` pushes its middle sideways.
    static Path leaf(Point base, Point tip, double width, double bend = 0);
    /// A round-ended band along the spline through `spine`, for stems, limbs and tails.
    static Path taper(const Points& spine, double startWidth, double endWidth);

    Path& moveTo(Point point);
    /// On an empty path this starts the outline.
    Path& lineTo(Point point);
    Path& curveTo(Point control1, Point control2, Point end);
    Path& quadTo(Point control, Point end);
    /// Joins the arc to the outline with a straight line.
    Path& arcAround(Point centre, double radius, double fromAngle, double toAngle);
    Path& close();
    Path& add(const Path& other);

    Path mapped(const std::function<Point(Point)>& map) const;
    Path moved(Point offset) const;
    /// About the origin, like `scaled`.
    Path rotated(double angle) const;
    Path scaled(double x, double y) const;
    Path scaled(double factor) const { return scaled(factor, factor); }

    /// Contains the whole outline, since it contains the control points.
    Box bounds() const;
    const std::vector<Verb>& verbs() const { return m_verbs; }
    /// One for each move and line, three for each curve.
    const Points& points() const { return m_points; }

private:
    std::vector<Verb> m_verbs;
    Points m_points;
};

/// The point of `Path::spline(points)` at `t`, from 0 at the first point to 1 at the last.
Point alongSpline(const Points& points, double t);

} // namespace kivo::content
