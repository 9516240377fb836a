#pragma once

#include "levels/scenery/Picture.h"
#include "levels/scenery/Theme.h"

namespace kivo::content::levels {

/// The outline that is painted: floors exactly as they collide, other edges broken by a third of a unit at most.
Region weathered(const Region& rock, const Stone& stone);

/// A face of stone: its grain, fading into the dark with depth, and a rim of light. `surface` goes over that.
Picture paintRock(const Region& rock, const Stone& stone, Picture surface);

/// The wall at the back of caves and halls, with the shadow of the rock in front of it.
Picture paintRearWall(const Region& interior, const Region& rock, const Stone& stone);

/// The sheet of ice that hides a cave until the hero is in it.
Picture paintIceSheet(const Region& sheet);

} // namespace kivo::content::levels
