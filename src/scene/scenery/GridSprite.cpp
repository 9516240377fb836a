/*
 * Keeps one slot for a tile and one file name for each cell of a large picture. After the names
 * are added in cell order, initAllSprite loads the tiles at once, or streamTilesIn compares the
 * cells with the screen, queues the wanted images and drops the other tiles. Queued images come
 * back through textureDidLoadSingleTexture, which fills the slot. An empty slot means that the
 * cell has no tile now; an empty name means that it never gets one.
 */
#include "scene/scenery/GridSprite.h"

#include "engine/Director.h"
#include "engine/core/Files.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/streaming/AsyncImageLoaderManager.h"
#include "scene/GameLayer.h"

namespace kivo {
namespace {

constexpr float TILE = GridSprite::TILE_SIZE;
/// Tiles load while they are still a tenth of the window away from it.
constexpr float STREAMING_AREA_SCALE = 1.2f;
constexpr Color3 ON_LOAD_TINT{170, 170, 50};

} // namespace

GridSprite* GridSprite::create(int rows, int columns, int width, int height)
{
    return make<GridSprite>(&GridSprite::initWithNumberOfRows, rows, columns, width, height);
}

bool GridSprite::initWithNumberOfRows(int rows, int columns, int width, int height)
{
    // Dividing the limit avoids an overflow in rows * columns: with 3 columns, up to 4096 / 3 =
    // 1365 rows pass. A refused grid keeps no slots, so its cell loops do nothing.
    if (rows > 0 && columns > 0 && rows <= MAX_CELLS / columns && width > 0 && height > 0) {
        m_rows = rows;
        m_columns = columns;
        m_width = width;
        m_height = height;
        m_originX = -width / 2;
        m_originY = height / 2;
        m_totalNumberOfSprites = rows * columns;
        m_tiles.resize(static_cast<std::size_t>(m_totalNumberOfSprites));
    }
    return init();
}

// Names beyond the last cell are ignored.
void GridSprite::addSpriteToGridWithFileName(const std::string& name)
{
    if (m_files.size() >= m_tiles.size())
        return;

    std::string& path = m_files.emplace_back(ResourceUtil::getFile(name));
    // Tiles with nothing on them are left out of the assets.
    if (!files::exists(path)) {
        AsyncImageLoaderManager::sharedManager()->addNonExistingImage(path);
        // The entry is emptied, not removed, so the names that follow still match their cells.
        path.clear();
    }
}

void GridSprite::forceScaleToWidth(float width, float height)
{
    if (m_tiles.empty())
        return;
    setScaleXY(width / static_cast<float>(m_width), height / static_cast<float>(m_height));
    setContentSize({width, height});
}

// Rows go downwards, so y falls: with 4 columns, cell 5 is column 1, row 1, at {256, -256}. A cell
// outside the grid gets no offset.
Point GridSprite::offsetOfCell(int cell) const
{
    const bool placed = isCell(cell) && m_columns > 0;
    const int column = placed ? cell % m_columns : 0;
    const int row = placed ? cell / m_columns : 0;
    return {static_cast<float>(column) * TILE, static_cast<float>(-row) * TILE};
}

Point GridSprite::getSpritePositionAtIndex(int cell) const
{
    return Point{static_cast<float>(m_originX), static_cast<float>(m_originY)} + offsetOfCell(cell);
}

Sprite* GridSprite::addTile(int cell, Texture* texture, Point corner)
{
    Sprite* tile = Sprite::createWithTexture(texture);
    // The anchor is the top-left corner, so the position given is the corner of the cell.
    tile->setAnchorPoint({0, 1});
    tile->setPosition(corner);
    addChild(tile);
    m_tiles[cell] = tile;
    return tile;
}

void GridSprite::initAllSprite()
{
    const Size size{static_cast<float>(m_width), static_cast<float>(m_height)};
    setContentSize(size);

    TextureCache& textures = TextureCache::shared();
    // The grid's format becomes the shared default during the loop and is set to RGBA8888
    // afterwards, so that other textures are not loaded in it.
    textures.setDefaultPixelFormat(m_pixelFormat);
    for (int cell = 0; cell < cellCount(); ++cell) {
        // Skips filled cells, so a repeated call adds just the tiles that are absent.
        if (m_tiles[cell] || !hasFile(cell))
            continue;
        if (Texture* texture = textures.addImage(m_files[cell]))
            addTile(cell, texture, size.at(-0.5f, 0.5f) + offsetOfCell(cell));
    }
    textures.setDefaultPixelFormat(PixelFormat::RGBA8888);
}

void GridSprite::manageTexturesWithScreenCollision()
{
    streamTilesIn(Rect::around(winSize().center(), winSize() * STREAMING_AREA_SCALE));
}

void GridSprite::manageTexturesWithScreenCollisionAndLowPriority()
{
    streamTilesIn({{}, winSize()});
}

void GridSprite::streamTilesIn(const Rect& screenArea)
{
    if (m_tiles.empty())
        return;

    // The screen area is brought into the grid's own space once, so scale and position are
    // accounted for and cells can be compared unscaled.
    const Rect wanted = transformToWorld().inverted().boundsOf(screenArea);
    bool anyWanted = false;
    for (int cell = 0; cell < cellCount(); ++cell) {
        // A cell's position is its top-left corner, while the rectangle starts at the bottom left,
        // hence the step down by one tile: a corner at y 256 covers 0 to 256.
        if (wanted.intersects({getSpritePositionAtIndex(cell) - Point{0, TILE}, {TILE, TILE}})) {
            anyWanted = true;
            reinitSpriteAtIndex(cell);
        } else {
            purgeSpriteAtIndex(cell);
        }
    }
    setVisible(anyWanted);
}

// Only queues the image. Until it arrives the slot stays empty, and the next streaming pass asks
// again.
void GridSprite::reinitSpriteAtIndex(int cell, int priority)
{
    if (hasFile(cell) && !m_tiles[cell])
        AsyncImageLoaderManager::sharedManager()->addImageToQueue(m_files[cell], priority, cell, this, true,
                                                                  m_pixelFormat);
}

void GridSprite::textureDidLoadSingleTexture(Texture* texture, int cell)
{
    // An image can arrive after its cell has been filled; a second tile would then replace the
    // first in the slot and leave it behind as a child.
    if (!isCell(cell) || m_tiles[cell])
        return;

    Sprite* tile = addTile(cell, texture, getSpritePositionAtIndex(cell));
    tile->setZOrder(1);
    if (m_usesOnLoadBlend) {
        tile->setBlendFunc(m_onLoadBlend);
        tile->setColor(ON_LOAD_TINT);
    }
}

void GridSprite::purgeSpriteAtIndex(int cell)
{
    // The slot is emptied as the tile is removed, so the cell can be requested again.
    if (isCell(cell) && m_tiles[cell])
        removeChild(std::exchange(m_tiles[cell], nullptr), true);
}

// The texture leaves the cache before the tile goes, because it is reached through the tile. The
// grid stays hidden until streaming finds a wanted cell or showSpriteAtIndex is called.
void GridSprite::purgeSprites()
{
    setVisible(false);
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (m_tiles[cell])
            TextureCache::shared().removeTexture(m_tiles[cell]->getTexture());
        purgeSpriteAtIndex(cell);
    }
}

// Sets the content size back to the unstretched picture, unlike forceScaleToWidth; the scale is
// left as it is.
void GridSprite::showSpriteAtIndex(int cell)
{
    if (!isCell(cell) || !m_tiles[cell])
        return;
    setContentSize({static_cast<float>(m_width), static_cast<float>(m_height)});
    m_tiles[cell]->setPosition(getSpritePositionAtIndex(cell));
    m_tiles[cell]->setVisible(true);
    setVisible(true);
}

void GridSprite::setBlendFunc(BlendFunc blend)
{
    m_blend = blend;
    for (Sprite* tile : m_tiles) {
        if (tile)
            tile->setBlendFunc(blend);
    }
}

void GridSprite::setOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    for (Sprite* tile : m_tiles) {
        if (tile)
            tile->setOpacity(opacity);
    }
}

void GridSprite::setChildrenScale(float scale)
{
    for (Node* child : getChildren())
        child->setScale(scale);
}

// Size and position are copied once, so call it after the grid has been stretched and placed;
// later moves are not followed. The new child also makes the foreground layer non-empty, which has
// LightedForeGround draw its picture.
void GridSprite::initWaterHighlight()
{
    ColorLayer* highlight = ColorLayer::create({1, 0, 0, 1}, getContentSize());
    highlight->setPosition(getPosition());
    SpriteManager::sharedInstance()->getGameLayer()->getForeGroundLayer()->addChild(highlight);
    m_nodeWaterHighlight = highlight;
}

} // namespace kivo
