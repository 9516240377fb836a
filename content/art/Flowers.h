#pragma once

#include "paint/Canvas.h"

namespace kivo::content {

// In game points about the object's position; art/Footprints.h has the sizes. `bloom` runs from 0, shut and cold,
// to 1, open and shining.
void drawFlower(Canvas& canvas, double bloom);
void drawGiantFlower(Canvas& canvas, double bloom);

/// The ghost of light that beckons from an unlit flower through the darkness.
void drawFlowerBeacon(Canvas& canvas);

/// The grass that springs up round a lit flower: 120 units wide, rooted 30 units below the origin.
void drawMeadowPatch(Canvas& canvas, double growth, Color blossoms);

} // namespace kivo::content
