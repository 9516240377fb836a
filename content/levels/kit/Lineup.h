#pragma once

#include "levels/kit/Level.h"

namespace kivo::content::levels {

/// A level's magnets, coils and cannons in file order: pinned ones at their index, parked ones in the gaps.
/// The cannons come last, so the game can delete one without moving any other index.
struct Lineup {
    explicit Lineup(const Layout& level);

    std::vector<std::variant<Magnet, Coil>> holders;
    std::vector<Cannon> cannons;
};

/// Where unwanted objects go: far from anything the camera or the hero can reach.
Point parkingPlace(const Layout& level);

} // namespace kivo::content::levels
