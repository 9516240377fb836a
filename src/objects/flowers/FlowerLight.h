#pragma once

#include "engine/core/Geometry.h"

namespace kivo {

class CLight;

/// The small, hidden light that a flower starts with.
CLight* createFlowerLight(Point position);
/// Widens it; true once it has its full size.
bool growFlowerLight(CLight& light, float dt);

} // namespace kivo
