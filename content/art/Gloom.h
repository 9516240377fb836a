#pragma once

#include "paint/Canvas.h"

namespace kivo::content {

/// The hide of everything that the gloom has taken: dark, with orchid light from above reaching `rim` units in.
/// `flash` blanches it after a hit.
void fillGloom(Canvas& canvas, const Path& shape, double rim, double flash = 0);

/// A burning slit, `size` long, that scowls towards `side` (-1 left, 1 right).
void drawGloomEye(Canvas& canvas, Point centre, double size, double side, Color fire, double openness = 1);

/// A curved spike. It bends to its right for a `bend` above 0.
Path thorn(Point root, Point tip, double width, double bend = 0);

/// The heart of the storm: a ragged black sun of radius 100 with a face. It churns as `t` grows.
void drawGloomHeart(Canvas& canvas, double t);

} // namespace kivo::content
