#pragma once

#include "paint/Canvas.h"

namespace kivo::content {

/// From a friendly creature's origin down to the ground.
inline constexpr double creatureFootDrop = 10;

// The long-eared creature that an enemy turns back into, 28 units wide; `t` runs through its idle cycle.
// The game tints the white body and lays the eyes over it.
void drawCreatureBody(Canvas& canvas, double t, Color fur);
void drawCreatureEyes(Canvas& canvas, double t);
void drawCreature(Canvas& canvas, double t, Color fur);

/// A firefly 28 units wide in a glow of radius 30; its wings beat once as `t` grows by one.
void drawFirefly(Canvas& canvas, double t);

} // namespace kivo::content
