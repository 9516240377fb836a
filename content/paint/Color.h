#pragma once

#include "paint/Geometry.h"

#include <cstdint>

namespace kivo::content {

/// A colour with straight alpha; every component runs from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// The same colour with its alpha multiplied by `opacity`.
    constexpr Color faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    constexpr Color lighter(double t) const { return {mix(red, 1, t), mix(green, 1, t), mix(blue, 1, t), alpha}; }
    constexpr Color darker(double t) const { return {mix(red, 0, t), mix(green, 0, t), mix(blue, 0, t), alpha}; }
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, double alpha = 1)
{
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

constexpr Color mix(Color from, Color to, double t)
{
    return {mix(from.red, to.red, t), mix(from.green, to.green, t), mix(from.blue, to.blue, t),
            mix(from.alpha, to.alpha, t)};
}

} // namespace kivo::content
