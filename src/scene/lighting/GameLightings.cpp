/*
 * Builds the darkness over a level in a render texture. initLightWithSize picks the shade and the
 * blending for the level; updateLightShade then clears the picture and draws the shade, the
 * visible lights and the hero into it, in that order. On levels 5 and 7 the shade first glides
 * towards a target colour. The light drawing is shared: another node can open its own picture,
 * call setMaskBlendFunc, renderLights and setMaskOrigBlendFunc, and so reuse the same lights as
 * plain masks.
 */
#include "scene/lighting/GameLightings.h"

#include "engine/Director.h"
#include "engine/render/TextureCache.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "objects/flowers/Flower.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr Color4 DESERT_NIGHT{0, 3, 74, 191};
constexpr Color4 SANDSTONE{104, 64, 0, 191};
/// While the giant flower's tutorial runs the darkness all but lifts. The shade's opacity scales the multiply, so the
/// pale shade that does it has to be at full strength: a faint one would darken the world instead.
constexpr Color4 GIANT_FLOWER_DAYLIGHT{200, 200, 200, OPAQUE};
/// Where level 5 leaves the night for the caves.
constexpr float LEVEL_5_CAVE_X = 90 * LEVELSCALEFACTOR;
constexpr int MIST_LEVEL = 8;
/// Colour steps a second.
constexpr float GLIDE_SPEED = 50;

/// Where the world's origin falls in the picture of the level's highlights.
constexpr Point HIGHLIGHT_ORIGIN{773.5f, 435.75f};

// Lifts red, green and blue by 30 and keeps the opacity, so DESERT_NIGHT becomes {30, 33, 104,
// 191}. The sum is narrowed to a byte and would wrap above 225; the brightest colour passed in
// here is 200, which gives 230.
constexpr Color4 adjustColor(Color4 color)
{
    const auto brighter = [](int channel) { return static_cast<std::uint8_t>(channel + 30); };
    return {brighter(color.r), brighter(color.g), brighter(color.b), color.a};
}

constexpr std::array<float, 4> channelsOf(Color4 color)
{
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace

Color4 GameLightings::getLevelShadeColor(int level)
{
    switch (level) {
    case 4: return {14, 31, 67, 95};
    case 5: return DESERT_NIGHT;
    case 6:
    case 7: return SANDSTONE;
    case MIST_LEVEL: return {220, 220, 220, 150};
    case 10: return {191, 191, 191, 191};
    default: return {14, 31, 67, 191};
    }
}

// One unlit flower decides the answer at once. Otherwise the lit ones must reach the level's
// expected number, so flowers that are not registered yet count as unlit, and a level with no
// flowers at all is not reported as lit.
bool GameLightings::checkingIfFlowerOn()
{
    SpriteManager* registry = SpriteManager::sharedInstance();
    int lit = 0;
    for (const Flower* flower : registry->all<Flower>(FLOWERS_KEY)) {
        if (!flower->getIsSwitchedOn())
            return false;
        ++lit;
    }
    return lit > 0 && lit >= GameSaveManager::numFlowersForLevel(registry->getLevelNum());
}

bool GameLightings::checkingIfGiantFlowerOn()
{
    SpriteManager* registry = SpriteManager::sharedInstance();
    const auto* flower = registry->getLevelNum() == 7 ? registry->first<GiantFlower>(GIANT_FLOWER_KEY) : nullptr;
    return flower && flower->getBIsSwitchedOn();
}

bool GameLightings::initLightWithSize(Size /*size*/)
{
    m_level = SpriteManager::sharedInstance()->getLevelNum();
    m_renderTexture = RenderTexture::create(static_cast<int>(winSize().width), static_cast<int>(winSize().height));
    addChild(m_renderTexture, 1);
    loadMasks();

    Color4 shade = getLevelShadeColor(m_level);
    // The mist draws its lights with the mask itself, so both members then point to one sprite.
    // Its shade skips the lift of 30, which would take 220 to 250, and its picture keeps the
    // render texture's own blending.
    if (m_level == MIST_LEVEL) {
        m_lightSprite = m_lightMask;
        m_lightSprite->setBlendFunc(BLEND_ERASE);
    } else {
        m_lightSprite->setBlendFunc(BLEND_ADD);
        m_renderTexture->getSprite()->setBlendFunc(BLEND_MULTIPLY);
        shade = adjustColor(shade);
    }
    // The layer is not added as a child. It appears only where updateLightShade visits it, inside
    // the picture.
    m_darkness = ColorLayer::create(shade);
    m_shade = channelsOf(shade);
    // Read after the level's blending is set: on level 8 the mask is also the light sprite, and
    // the value to return to is then BLEND_ERASE.
    m_maskOrigBlend = m_lightMask->getBlendFunc();

    SpriteManager::sharedInstance()->registerNodeForForceCleanup(this);
    return NodePauseResume::init();
}

// The default pixel format is shared by whatever loads textures, so it is lowered just for these
// two masks and set to RGBA8888 again afterwards.
void GameLightings::loadMasks()
{
    TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA4444);
    m_lightSprite = Sprite::create(ResourceUtil::getFile(HERO_LTRAIL_MASK_IMG));
    m_lightMask = Sprite::create(ResourceUtil::getFile("Content/Texture/FX/light_mask2.png"));
    TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA8888);
}

void GameLightings::forceCleanup()
{
    removeAllChildrenWithCleanup(false);
    removeFromParent(false);
}

// One factor serves both axes, so only the width is sure to fit; the height follows the window's
// proportions. A view of 960 over a window of 480 gives a scale of 2.
void GameLightings::setSize(Size view)
{
    m_renderTexture->setScale(view.width / winSize().width);
}

void GameLightings::addLightObject(Point position, float radius)
{
    CLight* light = CLight::create();
    light->setPos(position);
    light->setRadius(radius);
    light->setAlpha(1);
    addLightObject(light);
}

// Reads the layer, not m_shade, so during a glide the channels come back as whole bytes.
Color4 GameLightings::getShadeColor() const
{
    const Color3 color = m_darkness->getColor();
    return {color.r, color.g, color.b, m_darkness->getOpacity()};
}

void GameLightings::updateLightShade(float dt)
{
    if (!isLevelDark(m_level))
        return;
    // The glide comes before the flower check, so the shade keeps moving towards its target even
    // while the picture is no longer redrawn.
    if (m_level == 5 || m_level == 7)
        glideShade(dt);
    // With all flowers lit the picture is left as it was last drawn; nothing here clears or hides
    // it.
    if (checkingIfFlowerOn())
        return;

    m_renderTexture->beginWithClear({});
    m_darkness->visit();
    renderLights();
    renderKivo();
    m_renderTexture->end();
}

// Meant for levels 5 and 7, the two that glide. On level 5 a camera exactly at the border still
// counts as night; on level 7 a missing giant flower gives SANDSTONE.
Color4 GameLightings::targetShadeColor() const
{
    if (m_level == 5)
        return GameCamera::sharedCamera()->getPosition().x > LEVEL_5_CAVE_X ? SANDSTONE : DESERT_NIGHT;
    const auto* flower = SpriteManager::sharedInstance()->first<GiantFlower>(GIANT_FLOWER_KEY);
    return flower && flower->getBIsTutorialRunning() ? GIANT_FLOWER_DAYLIGHT : SANDSTONE;
}

/// Every channel, the opacity too, glides at the same pace, so that the world brightens and darkens without a jump.
void GameLightings::glideShade(float dt)
{
    const std::array<float, 4> target = channelsOf(adjustColor(targetShadeColor()));
    const float step = dt * GLIDE_SPEED;
    // The target is clamped to one step around the present value, so a channel lands on it without
    // overshooting. With dt 0.02 the step is 1: red goes from 134 to 135 on its way to 230, while
    // opacity has just 64 to cover from 191 to 255 and arrives earlier. The step must not be
    // negative, or the clamp's bounds would be reversed.
    for (std::size_t channel = 0; channel < m_shade.size(); ++channel)
        m_shade[channel] = std::clamp(target[channel], m_shade[channel] - step, m_shade[channel] + step);

    // Fractions are dropped only for the layer. At 60 frames a second a step is about 0.83, and a
    // shade stored in bytes would fall back to 134 from 134.83 on every frame and never brighten.
    const auto byte = [this](std::size_t channel) { return static_cast<std::uint8_t>(m_shade[channel]); };
    m_darkness->setColor({byte(0), byte(1), byte(2)});
    m_darkness->setOpacity(byte(3));
}

// Draws into whichever picture the caller has opened, so it must run between that picture's begin
// and end.
void GameLightings::renderLights()
{
    const GameCamera* camera = GameCamera::sharedCamera();
    const Point zoom = camera->getZoomScale();
    for (const CLight* light : m_lights) {
        if (light->getbVisible())
            drawLight(*light, camera->convertWorldToCam(light->getPos()), zoom);
    }
}

void GameLightings::renderHeroLight()
{
    for (const CLight* light : m_lights) {
        if (light->getbVisible() && light->getbIsHeroLight())
            drawLight(*light, HIGHLIGHT_ORIGIN + light->getPos(), {1, 1});
    }
}

/// As wide as the light's diameter, times the zoom. The two pictures need not be the same size, so each is measured.
void GameLightings::drawLight(const CLight& light, Point at, Point zoom)
{
    // The same lights serve two looks: the mask while setMaskBlendFunc is in force, the level's
    // light sprite otherwise.
    Sprite* sprite = m_maskBlendActive ? m_lightMask : m_lightSprite;
    // A radius of 100 on a picture 256 wide gives 200 / 256 = 0.78; a zoom of 0.5 then halves that
    // to 0.39.
    const float scale = light.getRadius() * 2 / sprite->getContentSize().width;
    sprite->setPosition(at);
    sprite->setScaleXY(scale * zoom.x, scale * zoom.y);
    sprite->visit();
}

void GameLightings::renderKivo()
{
    GameCamera::sharedCamera()->drawAsSeen(*SpriteManager::sharedInstance()->getKivo());
}

void GameLightings::setMaskBlendFunc(BlendFunc blend)
{
    // The old blending is saved on the first call alone. A second call before setMaskOrigBlendFunc
    // would otherwise save the temporary blending as the original.
    if (!std::exchange(m_maskBlendActive, true))
        m_maskOrigBlend = m_lightMask->getBlendFunc();
    m_lightMask->setBlendFunc(blend);
}

// Has to follow setMaskBlendFunc before the darkness is drawn again, or its lights would still use
// the mask with the borrowed blending.
void GameLightings::setMaskOrigBlendFunc()
{
    m_maskBlendActive = false;
    m_lightMask->setBlendFunc(m_maskOrigBlend);
}

} // namespace kivo
