#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <span>

namespace kivo {

/// Thin debugging lines, for use inside a node's `draw`.
void drawPolygon(std::span<const Point> corners, bool closed, Color4 color);
void drawCircle(Point center, float radius, int segments, Color4 color);

} // namespace kivo
