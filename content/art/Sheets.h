#pragma once

#include "paint/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace kivo::content {

/// Draws about the origin.
using Drawing = std::function<void(Canvas&)>;

/// Draws the moment `t` of an animation, from 0 to 1, about the origin.
using Animation = std::function<void(Canvas&, double t)>;

/// How the game cuts an animation from its sheet: left to right, then top to bottom.
struct Grid {
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;
    int frames;
};

/// A picture with the origin at its centre and `pixelsPerUnit` as its scale. The outermost pixels fade away,
/// so that no glow ends in a straight cut and no frame bleeds into the next.
Canvas sprite(int width, int height, const Drawing& draw, double pixelsPerUnit = 1);

/// An animation that repeats: the last frame stops one step short of `t` = 1.
Canvas loopSheet(const Grid& grid, const Animation& animation);

/// An animation that plays once, from `t` = 0 to `t` = 1. Spare cells hold its end.
Canvas onceSheet(const Grid& grid, const Animation& animation);

struct AtlasFrame {
    std::string name;
    Canvas picture;
};

struct Atlas {
    Canvas picture;
    std::string frameList; ///< An XML property list.
};

/// Throws if the frames do not fit into the largest texture that every device takes.
Atlas packAtlas(std::vector<AtlasFrame> frames);

} // namespace kivo::content
