#pragma once

#include "levels/kit/Level.h"

namespace kivo::content::levels {

/// A picture behind or before the playfield, as the level file lists it.
struct BackgroundRecord {
    std::string name;
    Point centre;
    Point size;
    double depth = 0;
    Point moveFactor;
};

/// The text of "origlevelN.txt". It allows for the game's per-level adjustments, so that play matches the layout.
std::string levelFile(const Layout& level, const std::vector<BackgroundRecord>& backgrounds);

} // namespace kivo::content::levels
