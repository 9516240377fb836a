#pragma once

#include "levels/kit/Level.h"

namespace kivo::content::levels {

/// One sentence for each way in which the level does not fit the game's code or is plainly broken.
std::vector<std::string> faultsOf(const Layout& level);

} // namespace kivo::content::levels
