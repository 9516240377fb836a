#pragma once

#include "paint/Path.h"

#include <string_view>

namespace kivo::content {

enum class Weight { Medium, Bold };
enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 32; ///< Of the em; capitals are 0.7 of it high.
    Weight weight = Weight::Bold;
    Align align = Align::Centre;
    double tracking = 0; ///< Extra space between letters, in ems.
};

/// The height of a capital, in ems.
inline constexpr double capHeight = 0.7;

/// One letter of the pack's typeface, one em high, with its pen position at the origin.
struct Glyph {
    Path outline;
    double advance = 0;
};

/// Throws if the typeface has no such letter.
const Glyph& glyphOf(char32_t codePoint, Weight weight);

/// The outline of a line of UTF-8 text whose baseline passes through `anchor`: fill it, stroke it or let it glow.
Path textPath(std::string_view text, Point anchor, const TextStyle& style);

double textWidth(std::string_view text, const TextStyle& style);

} // namespace kivo::content
