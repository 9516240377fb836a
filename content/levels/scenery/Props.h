#pragma once

#include "levels/scenery/Picture.h"
#include "levels/scenery/Theme.h"
#include "paint/Random.h"

namespace kivo::content::levels {

/// Adds a prop to `picture`, and the parts of it that shine to `lights`. No two come out alike.
void plant(const Decor& decor, const Tints& tints, Random& random, Picture& picture, Picture& lights);

/// One of the scatter's props, at one of its heights.
Decor pick(const Scatter& scatter, Point at, Random& random);

/// A mass of leaves, lit from the upper right.
void addFoliage(Picture& picture, Point centre, double radius, const Tints& tints, Random& random);

} // namespace kivo::content::levels
