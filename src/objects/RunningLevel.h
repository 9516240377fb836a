#pragma once

#include "frame/Constants.h"
#include "frame/SpriteManager.h"

namespace kivo {

class GameHUD;
class LevelExit;
class SingleLevelFireflyInfo;

} // namespace kivo

/// Short ways from a level object to the rest of its level: `running::hero()->getPosition()`.
namespace kivo::running {

inline SpriteManager& registry()
{
    return *SpriteManager::sharedInstance();
}
inline int level()
{
    return registry().getLevelNum();
}
inline Hero* hero()
{
    return registry().getKivo();
}
inline GameLayer* scene()
{
    return registry().getGameLayer();
}
/// What is in this layer shines through the darkness.
inline Node* lightsLayer()
{
    return registry().getLightLayer();
}

GameHUD* hud();
/// The exit that flowers open; null in a level without one.
LevelExit* firstExit();
SingleLevelFireflyInfo& fireflyInfo();

} // namespace kivo::running
