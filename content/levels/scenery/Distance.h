#pragma once

#include "levels/scenery/Picture.h"
#include "levels/scenery/Theme.h"

namespace kivo::content::levels {

/// Rows of silhouettes across `stage`, whose bottom is the bottom of the screen when the camera is at its lowest.
/// Trunks, verges and boughs keep within 12 of the stage's sides, so they can also make a clump that stands alone.
Picture paintBands(const std::vector<Band>& bands, const Theme& theme, Area stage, std::uint64_t seed);

} // namespace kivo::content::levels
