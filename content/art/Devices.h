#pragma once

#include "paint/Canvas.h"

namespace kivo::content {

/// A magnet is three rings that turn at their own speeds. The game tints them, so its own are white.
enum class MagnetRing { Core, Field, Orbit };

/// Kivo circles at a radius of 51 units.
void drawMagnetRing(Canvas& canvas, MagnetRing ring, Color tint);

/// The aiming arrow: chevrons from 26 to 100 units right of the origin, which is left clear for Kivo.
void drawArrow(Canvas& canvas);

/// Points up and catches Kivo within 64 units.
void drawCannon(Canvas& canvas);
/// The shaft of light above it; 128 x 192 units, with the cannon 48 units below the origin.
void drawCannonLight(Canvas& canvas);

// The three layers of the exit, within a radius of 100 units.
void drawExitWell(Canvas& canvas);
void drawExitWreath(Canvas& canvas);
void drawExitStars(Canvas& canvas);

// In game points.
void drawCheckpoint(Canvas& canvas, bool isLit);
/// 14 x 70.
void drawGrate(Canvas& canvas);

} // namespace kivo::content
