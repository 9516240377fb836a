#pragma once

#include "paint/Geometry.h"

#include <cstdint>

namespace kivo::content {

/// Seeded chance that is the same with every standard library, which <random>'s distributions are not.
/// Draw twice in one expression only inside braces: the order of function arguments is up to the compiler.
class Random final {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// From 0 up to but not including 1.
    double unit();
    double between(double low, double high) { return mix(low, high, unit()); }
    /// From `-reach` to `reach`.
    double around(double reach) { return between(-reach, reach); }
    /// From 0 to `count - 1`.
    int below(int count) { return static_cast<int>(unit() * count); }
    bool chance(double probability) { return unit() < probability; }
    Point inBox(Box box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }
    Point inDisc(double radius);

private:
    std::uint64_t m_state;
};

/// Smooth noise from -1 to 1, with about one hill or hollow per unit.
double noise(Point at, std::uint64_t seed = 0);

/// `noise` with ever finer and fainter copies on top, for clouds, rock and skylines.
double fractalNoise(Point at, int octaves, std::uint64_t seed = 0);

} // namespace kivo::content
