#pragma once

#include <cstdint>

namespace kivo {

/// The values are OpenGL's.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 768,
    OneMinusSourceColor = 769,
    SourceAlpha = 770,
    OneMinusSourceAlpha = 771,
    DestinationAlpha = 772,
    OneMinusDestinationAlpha = 773,
    DestinationColor = 774,
    OneMinusDestinationColor = 775,
};

/// result = drawn x source + what is there x destination, for alpha as for the colours. Textures are premultiplied.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc BLEND_NORMAL{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc BLEND_STRAIGHT_ALPHA{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc BLEND_ADD{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc BLEND_ADD_BY_ALPHA{BlendFactor::SourceAlpha, BlendFactor::One};
inline constexpr BlendFunc BLEND_MULTIPLY{BlendFactor::DestinationColor, BlendFactor::Zero};
/// Erases what is there where the drawn picture is opaque.
inline constexpr BlendFunc BLEND_ERASE{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
/// Keeps what is there only where the drawn picture is opaque.
inline constexpr BlendFunc BLEND_MASK{BlendFactor::Zero, BlendFactor::SourceAlpha};

} // namespace kivo
