#pragma once

#include "paint/Canvas.h"

namespace kivo::content {

/// A black whirlpool that fills a square of `size` pixels.
Canvas darkPortal(int size);

/// A splinter of gloom with an eye in it, 21 x 59 units.
void drawGloomCrystal(Canvas& canvas);

} // namespace kivo::content
