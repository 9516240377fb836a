#pragma once

#include "levels/scenery/Layer.h"

/// The water highlights of levels 3, 5 and 6: glints on the surface that show in the dark.
namespace kivo::content::levels {

bool hasGlints(int level);

/// The game scales a highlight like a background of our choice, and then by a factor of its own on small windows.
/// This empty layer, which must be the first that moves with the playfield, makes those come out the same.
Layer glintRuler(int level);

/// Writes the highlight files and their images.
void writeGlints(const Layout& level, const PackFolder& folder);

} // namespace kivo::content::levels
