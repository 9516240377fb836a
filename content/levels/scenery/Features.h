#pragma once

#include "levels/kit/Level.h"
#include "levels/scenery/Picture.h"
#include "levels/scenery/Theme.h"

/// What a player must be able to read at a glance: water, thorns, lattices, and the ways that things run along.
namespace kivo::content::levels {

/// The water that can be seen: the pond less its banks and bed.
Region waterOf(const Pond& pond, const Region& rock);

/// Both pictures are added to; `picture` goes behind the rock.
void paintFeatures(const Layout& level, const Theme& theme, Picture& picture, Picture& lights);

/// The route of a moving object, from where it stands; empty if it does not move.
Points trackOf(Point at, const Motion& motion);

} // namespace kivo::content::levels
