#include "scene/CollisionLine.h"

#include <algorithm>
#include <optional>

namespace kivo {
namespace {

constexpr float COLLISION_LINE_RADIUS = 4;
/// A circle is pushed out to this share of its radius, so that it is still in contact in the next frame.
constexpr float COEFF_TOUCH = 0.95f;
// The normal is the axis out of the screen crossed with the segment, both taken in space.
constexpr float COLLISION_LINE_V1Z = 0;
constexpr float COLLISION_LINE_V2X = 0;
constexpr float COLLISION_LINE_V2Y = 0;
constexpr float COLLISION_LINE_V2Z = 1;

/// (V2X, V2Y, V2Z) x (segment.x, segment.y, V1Z), of which only x and y are left.
constexpr Point leftHandOf(Point segment)
{
    return {COLLISION_LINE_V2Y * COLLISION_LINE_V1Z - COLLISION_LINE_V2Z * segment.y,
            COLLISION_LINE_V2Z * segment.x - COLLISION_LINE_V2X * COLLISION_LINE_V1Z};
}

Point unitOrRight(Point vector)
{
    return vector == Point{} ? Point{1, 0} : vector.normalized();
}

Point floored(Point point)
{
    return {std::floor(point.x), std::floor(point.y)};
}

/// How far along the segment from `a` to `b` it is crossed by the one from `c` to `d`. Parallel ones do not cross.
std::optional<float> crossing(Point a, Point b, Point c, Point d)
{
    const float denominator = (b - a).cross(d - c);
    if (denominator == 0)
        return std::nullopt;
    const float alongFirst = (c - a).cross(d - c) / denominator;
    const float alongSecond = (c - a).cross(b - a) / denominator;
    const bool onBoth = alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
    return onBoth ? std::optional(alongFirst) : std::nullopt;
}

} // namespace

void CollisionLine::initWith(Point start, Point end)
{
    m_start = start;
    m_end = end;
    initValues();
}

void CollisionLine::initValues()
{
    m_normal = normalCCW();
    m_rough = {
        {std::min(m_start.x, m_end.x) - COLLISION_LINE_RADIUS, std::min(m_start.y, m_end.y) - COLLISION_LINE_RADIUS},
        {std::abs(m_end.x - m_start.x) + 2 * COLLISION_LINE_RADIUS,
         std::abs(m_end.y - m_start.y) + 2 * COLLISION_LINE_RADIUS}};
}

Point CollisionLine::getDirection() const
{
    return unitOrRight(m_end - m_start);
}

Point CollisionLine::normalCCW() const
{
    return unitOrRight(leftHandOf(m_end - m_start));
}

Point CollisionLine::getNormalByPoint(Point point) const
{
    const Point normal = normalCCW();
    return (point - m_start).dot(normal) < 0 ? -normal : normal;
}

bool CollisionLine::checkIfIntersectsLine(const CollisionLine& first, const CollisionLine& second)
{
    const Point a = floored(first.m_start);
    const Point b = floored(first.m_end);
    const Point c = floored(second.m_start);
    const Point d = floored(second.m_end);
    if (a == b || c == d)
        return false;
    const bool collinear = (b - a).cross(c - a) == 0 && (b - a).cross(d - a) == 0;
    return collinear || crossing(a, b, c, d);
}

bool CollisionLine::IntersectToCircle(Point& position, const CollisionLine& line, Point& current, float radius)
{
    const Point along = line.m_end - line.m_start;
    if (along == Point{})
        return false;

    const float projection = along.dot(current - line.m_start) / along.lengthSquared();
    const Point nearest = line.m_start + along * std::clamp(projection, 0.0f, 1.0f);
    const float clearance = radius * COEFF_TOUCH;

    if (radius * radius >= (current - nearest).lengthSquared()) {
        const bool roundsAnEnd = (projection < 0 || projection > 1) && isOnLeftSide(current, line);
        position = nearest + (roundsAnEnd ? unitOrRight(current - nearest) : line.normalCCW()) * clearance;
    } else if (const auto share = crossing(line.m_start, line.m_end, position, current)) {
        position = line.m_start + along * *share + line.normalCCW() * clearance;
    } else {
        return false;
    }
    current = line.normalCCW();
    return true;
}

} // namespace kivo
