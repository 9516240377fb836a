#pragma once

#include "levels/scenery/Layer.h"

namespace kivo::content::levels {

/// Writes "levelN.png": the painted playfield under a grid, with every object marked and numbered as the game knows it.
/// A large level is cut into pages, "levelN-1.png" and on, from the top left.
void writeOverview(const Layout& level, const PackFolder& folder);

} // namespace kivo::content::levels
