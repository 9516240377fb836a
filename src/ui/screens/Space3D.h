#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace kivo {

struct Point3D {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Row by row. Points are row vectors, so the left factor of a product acts first.
using Mat3x3 = std::array<float, 9>;

inline constexpr Mat3x3 IDENTITY_3X3 = {1, 0, 0, 0, 1, 0, 0, 0, 1};

inline Point3D orientPoint3D(Point3D p, const Mat3x3& m)
{
    return {p.x * m[0] + p.y * m[3] + p.z * m[6], p.x * m[1] + p.y * m[4] + p.z * m[7],
            p.x * m[2] + p.y * m[5] + p.z * m[8]};
}

/// b x a
inline Mat3x3 multMatrix(const Mat3x3& a, const Mat3x3& b)
{
    const auto row = [&](std::size_t first) { return orientPoint3D({b[first], b[first + 1], b[first + 2]}, a); };
    const auto [top, middle, bottom] = std::array{row(0), row(3), row(6)};
    return {top.x, top.y, top.z, middle.x, middle.y, middle.z, bottom.x, bottom.y, bottom.z};
}

// Each puts a turn about one axis in front of the matrix.

inline Mat3x3 locRotateX(float degrees, const Mat3x3& matrix)
{
    const auto [c, s] = Point::fromAngle(toRadians(degrees));
    return multMatrix(matrix, {1, 0, 0, 0, c, s, 0, -s, c});
}

inline Mat3x3 locRotateY(float degrees, const Mat3x3& matrix)
{
    const auto [c, s] = Point::fromAngle(toRadians(degrees));
    return multMatrix(matrix, {c, 0, -s, 0, 1, 0, s, 0, c});
}

inline Mat3x3 locRotateZ(float degrees, const Mat3x3& matrix)
{
    const auto [c, s] = Point::fromAngle(toRadians(degrees));
    return multMatrix(matrix, {c, s, 0, -s, c, 0, 0, 0, 1});
}

} // namespace kivo
