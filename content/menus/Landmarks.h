#pragma once

#include "paint/Canvas.h"

#include <span>

namespace kivo::content::menus {

/// What stands for a level on the rim of the world.
struct Landmark {
    /// How far the game turns the map, in degrees clockwise, to bring it to the top.
    double turn;
    Color sky;
    Color ground;
    /// Stands on the origin, about 130 units wide and high; the ground curves away to both sides.
    void (*draw)(Canvas&);
};

/// Levels 1 to 9.
std::span<const Landmark> landmarks();

} // namespace kivo::content::menus
