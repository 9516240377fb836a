/*
 * Looks the parts of the level up anew at each call and stores none of them, so a result is only
 * as current as the call.
 */
#include "objects/RunningLevel.h"

#include "frame/audio/AudioManager.h"
#include "objects/exits/LevelExit.h"
#include "progress/GameSaveManager.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"
#include "scene/hud/GameHUD.h"

namespace kivo::running {

AudioManager& audio()
{
    return *AudioManager::getInstance();
}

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

std::span<const Ref<WallPolygonData>> walls()
{
    // Without a wall layer the span is empty, so a loop over it simply does nothing. The span owns
    // no walls and must not outlive their container.
    if (auto* wall = registry().spriteLayerWithKey<GameWall>(GAME_WALL_LAYER_KEY))
        return wall->getPolys();
    return {};
}

void endHeldTouch()
{
    if (GameLayer* layer = scene())
        layer->setHoldState(HoldState::Idle);
}

} // namespace kivo::running
