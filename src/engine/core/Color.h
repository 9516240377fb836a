/*
 * Colour value types that compare channel by channel: bytes for compact colours, floats for
 * arithmetic.
 */
#pragma once

#include <cstdint>

namespace kivo {

inline constexpr std::uint8_t OPAQUE = 255;

struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

inline constexpr Color3 COLOR_WHITE{255, 255, 255};
inline constexpr Color3 COLOR_BLACK{0, 0, 0};

struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }

    constexpr Color4 premultiplied() const
    {
        // Adding 127 before the division rounds to the nearest value: channel 200 at alpha 200
        // gives 40127 / 255 = 157, where plain truncation of 40000 / 255 would give 156. The int
        // parameter keeps the product, at most 65025, from overflowing a byte.
        const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

/// Channels from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr bool operator==(const ColorF&) const = default;
    constexpr ColorF operator+(ColorF other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    // Nothing is clamped, so a difference may hold negative channels, as a step between two
    // colours needs.
    constexpr ColorF operator-(ColorF other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr ColorF operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr ColorF operator/(float divisor) const { return *this * (1 / divisor); }
};

} // namespace kivo
