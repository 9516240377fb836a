#include "progress/SaveKeys.h"

#include "frame/GameModeManager.h"

namespace kivo {
namespace {

std::string gameMode()
{
    return std::to_string(GameModeManager::sharedManager()->getGameMode());
}

} // namespace

std::string saveKey(std::string_view stem)
{
    return gameMode().append("_").append(stem);
}

std::string saveKey(std::string_view stem, int level)
{
    return saveKey(stem).append("_").append(std::to_string(level));
}

std::string joinedSaveKey(std::string_view stem)
{
    return gameMode().append(stem);
}

} // namespace kivo
