#include "scene/extras/GameHighlights.h"

#include "frame/SpriteManager.h"
#include "objects/hero/Hero.h"
#include "scene/lighting/GameLightings.h"
#include "scene/scenery/GridSprite.h"

namespace kivo {
namespace {

constexpr int ROWS = 5;
constexpr int COLUMNS = 8;
/// Of the whole picture, in pixels.
constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
/// Where the picture's centre lies in the levels that have one laid out for them.
constexpr Point LAID_OUT_POSITION{772, 436};
/// From a tile's top-left corner to its centre.
constexpr Point TO_TILE_CENTRE{GridSprite::TILE_SIZE / 2.0f, -GridSprite::TILE_SIZE / 2.0f};
/// Tiles whose centre is nearer to the hero than this stay loaded, in game points.
constexpr float TILE_REACH = 500;

/// What the picture starts as: opaque, so that only where the lights erase it do the highlights get in.
constexpr ColorF UNLIT{0, 0, 0, 1};
/// Hides the highlights wherever the picture is still opaque.
constexpr BlendFunc THROUGH_OPENINGS{BlendFactor::OneMinusDestinationAlpha, BlendFactor::Zero};

bool isLaidOut(int level)
{
    return level == 2 || level == 3;
}

std::string tileName(int level, int row, int column)
{
    return "Content/Level" + std::to_string(level) + "/Texture/Background/highlight_0" + std::to_string(row) + "_0" +
           std::to_string(column) + ".png";
}

} // namespace

bool GameHighlights::initWithSize(Size size)
{
    const int level = SpriteManager::sharedInstance()->getLevelNum();
    m_renderTexture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    m_renderTexture->getSprite()->setBlendFunc(BLEND_ADD);
    m_lightBlend = BLEND_ERASE;

    m_gridSprite = GridSprite::create(ROWS, COLUMNS, WIDTH, HEIGHT);
    m_gridSprite->setTexture2DPixelFormat(PixelFormat::RGBA4444);
    // Rows and columns are counted from 1, as in the names of the background tiles.
    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 1; column <= COLUMNS; ++column)
            m_gridSprite->addSpriteToGridWithFileName(tileName(level, row, column));
    }
    if (isLaidOut(level))
        m_gridSpritePosition = LAID_OUT_POSITION;
    m_gridSprite->setPosition(m_gridSpritePosition);
    m_gridSprite->setbUsesOnLoadBlendFunc(true);
    m_gridSprite->setOnLoadBlendFunc(THROUGH_OPENINGS);
    m_gridSprite->setVisible(false);
    return init();
}

void GameHighlights::setGridSprite(GridSprite* grid)
{
    m_gridSprite = grid;
}

void GameHighlights::draw()
{
    m_renderTexture->visit();
}

void GameHighlights::updateHighlight()
{
    m_renderTexture->beginWithClear(UNLIT);
    renderGlow();
    renderInCameraRect();
    m_renderTexture->end();
    keepTilesNearHero();
}

void GameHighlights::renderGlow()
{
    GameLightings* lightings = SpriteManager::sharedInstance()->getLightings();
    if (!lightings)
        return;
    lightings->setMaskBlendFunc(m_lightBlend);
    lightings->renderHeroLight();
    lightings->setMaskOrigBlendFunc();
}

void GameHighlights::renderInCameraRect()
{
    m_gridSprite->setVisible(true);
    m_gridSprite->visit();
    m_gridSprite->setVisible(false);
}

void GameHighlights::keepTilesNearHero()
{
    const Hero* hero = SpriteManager::sharedInstance()->getKivo();
    if (!hero)
        return;
    // The cells that the grid has, whatever its stored count says.
    for (int cell = 0; cell < std::ssize(m_gridSprite->getArraySprite()); ++cell) {
        const Point centre = m_gridSprite->getSpritePositionAtIndex(cell) + TO_TILE_CENTRE;
        if (centre.distanceTo(hero->getPosition()) < TILE_REACH)
            m_gridSprite->reinitSpriteAtIndex(cell);
        else
            m_gridSprite->purgeSpriteAtIndex(cell);
    }
}

} // namespace kivo
