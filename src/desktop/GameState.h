#pragma once

#include <string>

namespace kivo {

/// One line of JSON: which screen is up and, in a level, how the hero is doing.
std::string describeGameState();

} // namespace kivo
