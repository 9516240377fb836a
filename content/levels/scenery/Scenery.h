#pragma once

#include "levels/scenery/Layer.h"

namespace kivo::content::levels {

/// The game fades the layer of this name out while the hero is in level 8's cave.
inline constexpr std::string_view caveCoverName = "glacier_big_interieur";

/// All of a level's background pictures, in the order of the level file.
std::vector<Layer> sceneryOf(const Layout& level);

} // namespace kivo::content::levels
