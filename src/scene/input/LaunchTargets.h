#pragma once

#include "engine/core/Geometry.h"

namespace kivo {

class Coil;
class Magnet;

/// What the player means to hit with a launch from a magnet. `direction` is a unit vector; null for nothing.
Magnet* findTargetMagnet(const Magnet& from, Point direction);
/// The first rail in the line of flight.
Coil* findTargetCoil(Point from, Point direction);

} // namespace kivo
