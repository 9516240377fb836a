#pragma once

#include "frame/Constants.h"
#include "frame/SpriteManager.h"

#include <span>

namespace kivo {

class AudioManager;
class GameHUD;
class LevelExit;
class SingleLevelFireflyInfo;
class WallPolygonData;

} // namespace kivo

/// Short ways from a level object to the rest of its level: `running::hero()->getPosition()`.
/// Each pointer is null while that part is not built, or is gone.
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

AudioManager& audio();
GameHUD* hud();
/// The exit that flowers open; null in a level without one.
LevelExit* firstExit();
SingleLevelFireflyInfo& fireflyInfo();
std::span<const Ref<WallPolygonData>> walls();

/// The finger that walked the hero has to slide anew before it steers again.
void endHeldTouch();

} // namespace kivo::running
