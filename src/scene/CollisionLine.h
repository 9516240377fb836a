#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace kivo {

/// A wall segment that blocks a moving circle from one side only: its left, seen from start to end.
/// Use it as a value, or share it: `makeRef<CollisionLine>(start, end)`.
class CollisionLine final : public Object {
public:
    CollisionLine() = default;
    CollisionLine(Point start, Point end) { initWith(start, end); }

    void initWith(Point start, Point end);
    void reinitWithStartPoint(Point start, Point end) { initWith(start, end); }
    /// Works out the normal and the rough rectangle from the two points.
    void initValues();

    Point getStart() const { return m_start; }
    Point getEnd() const { return m_end; }
    Point getNormal() const { return m_normal; }
    /// The bounding box, with a margin.
    const Rect& getRough() const { return m_rough; }
    /// These two leave `getNormal` and `getRough` as they were; the line still collides correctly.
    void setStart(Point start) { m_start = start; }
    void setEnd(Point end) { m_end = end; }

    /// Unit vectors; both are (1, 0) for a line without length.
    Point getDirection() const;
    Point normalCCW() const;
    /// The normal on the point's side.
    Point getNormalByPoint(Point point) const;

    /// A point on the line is not on its left.
    static bool isOnLeftSide(Point point, const CollisionLine& line)
    {
        return (line.m_end - line.m_start).cross(point - line.m_start) > 0;
    }
    /// In whole points. Segments on one straight line always count as crossing.
    static bool checkIfIntersectsLine(const CollisionLine& first, const CollisionLine& second);
    /// Whether a circle that moved from `position` to `current` touches or crossed the line. On contact `position`
    /// becomes the corrected centre and `current` the line's normal, so pass copies.
    static bool IntersectToCircle(Point& position, const CollisionLine& line, Point& current, float radius);

private:
    Point m_start;
    Point m_end;
    Point m_normal;
    Rect m_rough;
};

} // namespace kivo
