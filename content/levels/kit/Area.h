#pragma once

#include "paint/Path.h"

/// Everything about the ten levels. Lengths are level units, and unlike on a canvas y points up.
namespace kivo::content::levels {

/// The game multiplies every length in a level file by this.
inline constexpr double gamePointsPerUnit = 7;

/// What the camera shows of a level on a 16:9 screen. Other screens show the same height.
inline constexpr double viewWidth = 73.7;
inline constexpr double viewHeight = 41.5;

/// An upright rectangle.
struct Area {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    static Area of(const Path& path)
    {
        const Box box = path.bounds();
        return {box.x, box.y, box.x + box.width, box.y + box.height};
    }

    static Area of(const Points& points) { return of(Path::polyline(points)); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return top - bottom; }
    constexpr Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr Area grown(double by) const { return {left - by, bottom - by, right + by, top + by}; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }

    constexpr bool overlaps(Area other) const
    {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }

    /// Clockwise from the top left.
    Points corners() const { return {{left, top}, {right, top}, {right, bottom}, {left, bottom}}; }
};

} // namespace kivo::content::levels
