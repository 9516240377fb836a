#pragma once

#include "levels/scenery/Picture.h"
#include "levels/scenery/Theme.h"

namespace kivo::content::levels {

/// Covers the whole of `stage`.
Picture paintSky(const Sky& sky, Area stage, std::uint64_t seed);

} // namespace kivo::content::levels
