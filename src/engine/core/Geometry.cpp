/*
 * Computes the bounds and the inverse of affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace kivo {

Rect Transform::boundsOf(const Rect& rect) const
{
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    // Edges that point left or down pull the lower left corner with them. A quarter turn of a 4 by
    // 2 rectangle gives across (0, 4) and up (-2, 0), so the corner moves by (-2, 0) and the size
    // becomes 2 by 4.
    const Point reachBack{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                          std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + reachBack, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverted() const
{
    constexpr float FAR_AWAY = 1e18f;
    const float determinant = xAxis.cross(yAxis);
    if (!std::isnormal(determinant))
        return {{}, {}, {FAR_AWAY, FAR_AWAY}};

    Transform inverse{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.applyToVector(origin);
    return inverse;
}

} // namespace kivo
