#include "objects/RunningLevel.h"

#include "objects/exits/LevelExit.h"
#include "progress/GameSaveManager.h"
#include "scene/hud/GameHUD.h"

namespace kivo::running {

GameHUD* hud()
{
    return registry().spriteLayerWithKey<GameHUD>(GAME_HUD_LAYER_KEY);
}

LevelExit* firstExit()
{
    return registry().first<LevelExit>(LEVEL_EXIT_KEY);
}

SingleLevelFireflyInfo& fireflyInfo()
{
    return *GameSaveManager::sharedManager()->getSingleLevelFireflyInfo();
}

} // namespace kivo::running
