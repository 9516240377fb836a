/*
 * Composes a second window-sized picture that follows the camera. On each update the highlight
 * layer is drawn and the lights are cut out of it, then the foreground images are added, and last
 * a mask is laid around the hero. The lights come from GameLightings, which is lent the erasing
 * blend for that one step.
 */
#include "scene/lighting/LightedForeGround.h"

#include "engine/Director.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "objects/hero/Hero.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/lighting/GameLightings.h"
#include "scene/scenery/GridSprite.h"

namespace kivo {
namespace {

/// After the level scene has moved the camera.
constexpr int UPDATE_PRIORITY = 2;
constexpr float MASK_WIDTH = 10 * LEVELSCALEFACTOR;

} // namespace

bool LightedForeGround::init()
{
    m_renderTexture = RenderTexture::create(static_cast<int>(winSize().width), static_cast<int>(winSize().height));
    addChild(m_renderTexture, 1);

    // Declared ahead of the sprite and alive until init returns, so that it covers the loading of
    // the mask.
    const LowerPixelFormat lowered;
    m_mask = Sprite::create(ResourceUtil::getFile("Content/Texture/FX/alphamask.png"));
    m_mask->setBlendFunc(BLEND_MASK);
    // Scales the mask to MASK_WIDTH in world units, whatever the size of its image file.
    m_mask->setScale(MASK_WIDTH / m_mask->getContentSize().width);
    return NodePauseResume::init();
}

void LightedForeGround::onEnter()
{
    scheduleUpdate(UPDATE_PRIORITY);
    NodePauseResume::onEnter();
}

void LightedForeGround::setSize(Size view)
{
    m_renderTexture->setScale(view.width / winSize().width);
}

void LightedForeGround::addForeGround(GridSprite* image)
{
    m_images.emplace_back(image);
}

// The node is shown just for this draw and always left hidden, so that the ordinary pass over the
// scene does not draw it a second time.
void LightedForeGround::renderInCameraRect(Node& node)
{
    node.setVisible(true);
    GameCamera::sharedCamera()->drawAsSeen(node);
    node.setVisible(false);
}

void LightedForeGround::update(float /*dt*/)
{
    setPosition(GameCamera::sharedCamera()->getPosition());

    // An empty picture would still cost two passes over the whole window.
    Node& highlights = *SpriteManager::sharedInstance()->getGameLayer()->getForeGroundLayer();
    m_renderTexture->setVisible(!highlights.getChildren().empty() || !m_images.empty());
    if (!m_renderTexture->isVisible())
        return;

    m_renderTexture->beginWithClear({});
    renderInCameraRect(highlights);
    // The order matters: lights are cut out before the scenery is drawn, so they erase highlights
    // but not scenery. The hero's mask comes last and therefore acts on both.
    cutOutLights();
    for (GridSprite* image : m_images)
        renderInCameraRect(*image);
    maskAroundHero();
    m_renderTexture->end();
}

void LightedForeGround::cutOutLights()
{
    GameLightings* lightings = SpriteManager::sharedInstance()->getLightings();
    lightings->setMaskBlendFunc(BLEND_ERASE);
    lightings->renderLights();
    lightings->setMaskOrigBlendFunc();
}

void LightedForeGround::maskAroundHero()
{
    // The mask has no parent, so it is given the hero's world position and drawAsSeen brings it
    // into the camera's view.
    m_mask->setPosition(SpriteManager::sharedInstance()->getKivo()->getPosition());
    GameCamera::sharedCamera()->drawAsSeen(*m_mask);
}

} // namespace kivo
