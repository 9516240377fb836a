#pragma once

#include "levels/kit/Level.h"
#include "levels/scenery/Picture.h"
#include "levels/scenery/Theme.h"

namespace kivo::content::levels {

/// The playfield as it is painted, from the very walls that collide.
struct Terrain {
    Picture ground;
    Picture lights; ///< What shines: it goes over the ground, and over the shade where there is one.
};

Terrain paintTerrain(const Layout& level, const Theme& theme);

} // namespace kivo::content::levels
