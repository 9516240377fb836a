#pragma once

#include "paint/Color.h"

/// The colours of the whole game. content/README.md says what each family means.
namespace kivo::content::palette {

inline constexpr Color white = rgb(0xffffff);
inline constexpr Color black = rgb(0x000000);
inline constexpr Color clear = rgb(0x000000, 0);

// The night, from the nearest silhouette to the farthest haze.
inline constexpr Color ink = rgb(0x080a1c);
inline constexpr Color midnight = rgb(0x111739);
inline constexpr Color indigo = rgb(0x222c66);
inline constexpr Color dusk = rgb(0x46509c);
inline constexpr Color haze = rgb(0x8fa3dc);
inline constexpr Color moonlight = rgb(0xe2ecff);

// Light and life: Kivo, fireflies, lit flowers, whatever can be pressed.
inline constexpr Color cream = rgb(0xfff8dc);
inline constexpr Color gold = rgb(0xffd75e);
inline constexpr Color amber = rgb(0xff9d3c);

// Growing things.
inline constexpr Color pine = rgb(0x0d3440);
inline constexpr Color teal = rgb(0x1b8583);
inline constexpr Color mint = rgb(0x86f2c0);

// The two polarities.
inline constexpr Color polarBlue = rgb(0x3cb9ff);
inline constexpr Color polarRed = rgb(0xff4d5a);

// The gloom: enemies and bosses.
inline constexpr Color gloom = rgb(0x190b2b);
inline constexpr Color violet = rgb(0x7a3fd1);
inline constexpr Color orchid = rgb(0xe583ff);

} // namespace kivo::content::palette
