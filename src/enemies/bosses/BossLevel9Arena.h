#pragma once

#include "engine/core/Geometry.h"
#include "frame/Constants.h"

/// The layout of the top of level 9's tower, in game points.
namespace kivo::arena {

inline constexpr Point BOSS_POSITION{0, 140 * LEVELSCALEFACTOR};
/// From the boss.
inline constexpr Point BUTTON_OFFSET{0, -168};

/// Lightning strikes in three overlapping columns.
inline constexpr std::array<Point, 3> COLUMN_POINTS{{{-52.5f, 854}, {0, 854}, {52.5f, 854}}};
inline constexpr float COLUMN_HALF_WIDTH = 3.9f * LEVELSCALEFACTOR;

/// Within the zone the hero can feed the boss and is aimed at.
inline constexpr float ZONE_HALF_WIDTH = COLUMN_POINTS.back().x + COLUMN_HALF_WIDTH;
inline constexpr float ZONE_BOTTOM = 860;
inline constexpr float ZONE_TOP = 910;

inline constexpr float BEAM_LEFT = -77.0322f;
inline constexpr float BEAM_RIGHT = 83.7599f;
inline constexpr float BEAM_BOTTOM = 856.9323f;

} // namespace kivo::arena
