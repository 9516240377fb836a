// These only change which object the level talks to; hanging it into the tree is up to the caller.

#include "leveldata/GameLevelData.h"
#include "scene/GameLayer.h"
#include "scene/lighting/GameLightings.h"
#include "scene/lighting/LightedForeGround.h"
#include "scene/lighting/LightsLayer.h"
#include "scene/scenery/GameBackground.h"

namespace kivo {

void GameLayer::setGameLevelData(GameLevelData* data)
{
    m_levelData = data;
}

void GameLayer::setParallaxNode(GameBackground* background)
{
    m_background = background;
}

void GameLayer::setInGameLayer(Node* layer)
{
    m_inGameLayer = layer;
}

void GameLayer::setLightsLayer(LightsLayer* layer)
{
    m_lightsLayer = layer;
}

void GameLayer::setForeGroundLayer(Node* layer)
{
    m_foreGroundLayer = layer;
}

void GameLayer::setLightedForeGround(LightedForeGround* foreground)
{
    m_lightedForeGround = foreground;
}

void GameLayer::setLightings(GameLightings* lightings)
{
    m_lightings = lightings;
}

} // namespace kivo
