#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kivo::content {

inline constexpr double pi = std::numbers::pi;
inline constexpr double tau = 2 * pi;

/// A place or an offset in a picture: x to the right, y downwards, so angles (radians) turn clockwise.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x); }
    Point unit() const { return length() > 0 ? *this / length() : Point{}; }
    constexpr Point perpendicular() const { return {-y, x}; }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
};

/// A rectangle by its top-left corner and size.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

inline Point polar(double angle, double radius)
{
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

constexpr double mix(double from, double to, double t)
{
    return from + (to - from) * t;
}

constexpr Point mix(Point from, Point to, double t)
{
    return from + (to - from) * t;
}

/// How far `value` has come from `from` to `to`, held within 0..1.
constexpr double ramp(double from, double to, double value)
{
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// `ramp` with a gentle start and end.
constexpr double smoothRamp(double from, double to, double value)
{
    const double t = ramp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// Rises from 0 at `from` to 1 half-way and is back to 0 at `to`.
inline double bump(double from, double to, double value)
{
    return std::sin(pi * ramp(from, to, value));
}

/// A sine that repeats whenever `turns` grows by one.
inline double wave(double turns)
{
    return std::sin(tau * turns);
}

} // namespace kivo::content
