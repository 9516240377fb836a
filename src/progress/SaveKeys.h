#pragma once

#include "frame/Constants.h"

#include <string>
#include <string_view>

/// How the keys of the save file are built from the game mode and the stems in frame/Constants.h.
namespace kivo {

/// "0_SAVE_LEVELS_UNLOCKED"
std::string saveKey(std::string_view stem);
/// "0_SAVE_FILE_KEY_3"
std::string saveKey(std::string_view stem, int level);
/// "0m_finishedGame": the options and the analytics go without the underscore.
std::string joinedSaveKey(std::string_view stem);

} // namespace kivo
