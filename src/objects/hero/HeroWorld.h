#pragma once

#include "frame/SpriteManager.h"
#include "frame/audio/AudioManager.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"
#include "scene/hud/GameHUD.h"

#include <span>

/// The hero's short ways to the level around it. Each pointer is null while that part is not built, or is gone.
namespace kivo::world {

inline SpriteManager& registry()
{
    return *SpriteManager::sharedInstance();
}

inline AudioManager& audio()
{
    return *AudioManager::getInstance();
}

inline GameLayer* level()
{
    return registry().getGameLayer();
}

inline GameHUD* hud()
{
    return registry().spriteLayerWithKey<GameHUD>(GAME_HUD_LAYER_KEY);
}

inline std::span<const Ref<WallPolygonData>> walls()
{
    if (auto* wall = registry().spriteLayerWithKey<GameWall>(GAME_WALL_LAYER_KEY))
        return wall->getPolys();
    return {};
}

/// The finger that walked the hero has to slide anew before it steers again.
inline void endHeldTouch()
{
    if (GameLayer* layer = level())
        layer->setHoldState(HoldState::Idle);
}

} // namespace kivo::world
