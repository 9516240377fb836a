#pragma once

#include "engine/core/Geometry.h"

#include <array>

/// What the world map's build and its behaviour both go by.
namespace kivo::worldmap {

enum ZOrder { BACKGROUND_Z = -2, COVER_Z = -1, LEVEL_10_Z = 1, MENU_Z = 2, CONFIRM_Z = 3, FADE_Z = 3 };

/// The wheel's rotation, in degrees, that brings each level to the top.
inline constexpr std::array<float, 9> MAP_SNAP_ROTATIONS = {205, 150, 124, 86, 36, 360, 325, 274, 240};
inline constexpr int LEVELS_ON_WHEEL = MAP_SNAP_ROTATIONS.size();
inline constexpr int LAST_LEVEL = LEVELS_ON_WHEEL + 1;

/// In fractions of the window.
inline constexpr Point ARROW_PLACE{0.5f, 0.95f};

} // namespace kivo::worldmap
