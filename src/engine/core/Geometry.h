#pragma once

#include <cmath>

namespace kivo {

inline constexpr float PI = 3.14159265358979323846f;

constexpr float toRadians(float degrees)
{
    return degrees * (PI / 180.0f);
}
constexpr float toDegrees(float radians)
{
    return radians * 57.29578f;
}

/// A position or a vector; y points up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    constexpr float cross(Point other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distanceTo(Point other) const { return (other - *this).length(); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// Turned a quarter counter-clockwise.
    constexpr Point perpendicular() const { return {-y, x}; }

    /// The zero vector has no direction and stays zero.
    Point normalized() const
    {
        const float size = length();
        return size > 0 ? *this / size : Point{};
    }

    static Point fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    /// The point at these fractions of the width and height.
    constexpr Point at(float xShare, float yShare) const { return {width * xShare, height * yShare}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
};

/// Edges count as inside, also when the size is zero.
struct Rect {
    Point origin = {};
    Size size = {};

    static constexpr Rect around(Point center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }

    constexpr bool intersects(const Rect& other) const
    {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Point xAxis = {1, 0};
    Point yAxis = {0, 1};
    Point origin = {};

    constexpr Point applyToVector(Point v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Point apply(Point p) const { return applyToVector(p) + origin; }
    /// The smallest upright rectangle around the mapped one.
    Rect boundsOf(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; its "inverse" takes every point far away.
    Transform inverted() const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace kivo
