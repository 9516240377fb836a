#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"
#include "frame/streaming/AsyncImageLoaderDelegate.h"

namespace kivo {

/// A large picture, centred on the node and cut into tiles that are files of their own. The tiles are either all made
/// at once or streamed in and out around the screen. Cells are numbered row by row from the top left.
class GridSprite final : public NodePauseResume, public AsyncImageLoaderDelegate {
public:
    static constexpr int TILE_SIZE = 256;
    static constexpr int MAX_CELLS = 4096;

    static GridSprite* create(int rows, int columns, int width, int height);

    /// The size is the whole picture's, in pixels. A grid without an area, or with too many cells, is empty.
    bool initWithNumberOfRows(int rows, int columns, int width, int height);
    /// Names the next cell's file.
    void addSpriteToGridWithFileName(const std::string& name);
    /// Stretches the picture to this size.
    void forceScaleToWidth(float width, float height);

    void initAllSprite();
    /// Asks for the tiles that are on or near the screen and drops the others.
    void manageTexturesWithScreenCollision();
    /// The same without the margin.
    void manageTexturesWithScreenCollisionAndLowPriority();
    void reinitSpriteAtIndex(int cell, int priority = 0);
    void purgeSpriteAtIndex(int cell);
    /// Drops every tile, and its texture from the cache.
    void purgeSprites();
    void showSpriteAtIndex(int cell);
    void textureDidLoadSingleTexture(Texture* texture, int cell) override;

    /// One entry for each cell; null while it has no tile.
    const std::vector<Ref<Sprite>>& getArraySprite() const { return m_tiles; }
    /// The cell's top-left corner.
    Point getSpritePositionAtIndex(int cell) const;
    // These three describe the grid; its cells stay those that `initWithNumberOfRows` made.
    int getNumberOfRows() const { return m_rows; }
    void setNumberOfRows(int rows) { m_rows = rows; }
    int getNumberOfColumns() const { return m_columns; }
    void setNumberOfColumns(int columns) { m_columns = columns; }
    int getTotalNumberOfSprites() const { return m_totalNumberOfSprites; }
    void setTotalNumberOfSprites(int count) { m_totalNumberOfSprites = count; }
    int getWidth() const { return m_width; }
    void setWidth(int pixels) { m_width = pixels; }
    int getHeight() const { return m_height; }
    void setHeight(int pixels) { m_height = pixels; }
    /// The top-left corner of the streamed tiles.
    int getOriginPointX() const { return m_originX; }
    void setOriginPointX(int x) { m_originX = x; }
    int getOriginPointY() const { return m_originY; }
    void setOriginPointY(int y) { m_originY = y; }

    // These reach only the tiles that are loaded at the moment.
    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend);
    std::uint8_t getOpacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity);
    void setChildrenScale(float scale);

    /// While this is on, tiles that are streamed in get the on-load blending and an ochre tint.
    bool getbUsesOnLoadBlendFunc() const { return m_usesOnLoadBlend; }
    void setbUsesOnLoadBlendFunc(bool uses) { m_usesOnLoadBlend = uses; }
    BlendFunc getOnLoadBlendFunc() const { return m_onLoadBlend; }
    void setOnLoadBlendFunc(BlendFunc blend) { m_onLoadBlend = blend; }
    PixelFormat getTexture2DPixelFormat() const { return m_pixelFormat; }
    void setTexture2DPixelFormat(PixelFormat format) { m_pixelFormat = format; }
    const std::string& getTextureKey() const { return m_textureKey; }
    void setTextureKey(std::string key) { m_textureKey = std::move(key); }

    /// Puts a stand-in of the picture's size into the level's foreground layer.
    void initWaterHighlight();
    Node* getNodeWaterHighlight() const { return m_nodeWaterHighlight; }
    void setNodeWaterHighlight(Node* node) { m_nodeWaterHighlight = node; }

    // Marks for the grid's owner; the grid ignores them.
    bool getbIsParallax() const { return m_isParallax; }
    void setbIsParallax(bool isParallax) { m_isParallax = isParallax; }
    bool getbIsPurged() const { return m_isPurged; }
    void setbIsPurged(bool isPurged) { m_isPurged = isPurged; }

private:
    int cellCount() const { return static_cast<int>(m_tiles.size()); }
    bool isCell(int cell) const { return cell >= 0 && cell < cellCount(); }
    bool hasFile(int cell) const { return cell >= 0 && cell < std::ssize(m_files) && !m_files[cell].empty(); }
    Point offsetOfCell(int cell) const;
    Sprite* addTile(int cell, Texture* texture, Point corner);
    void streamTilesIn(const Rect& screenArea);

    int m_rows = 0;
    int m_columns = 0;
    int m_totalNumberOfSprites = 0;
    int m_width = 0;
    int m_height = 0;
    int m_originX = 0;
    int m_originY = 0;
    /// Empty for a tile that does not exist.
    std::vector<std::string> m_files;
    std::vector<Ref<Sprite>> m_tiles;
    BlendFunc m_blend;
    BlendFunc m_onLoadBlend;
    bool m_usesOnLoadBlend = false;
    bool m_isParallax = false;
    bool m_isPurged = true;
    std::uint8_t m_opacity = OPAQUE;
    PixelFormat m_pixelFormat = PixelFormat::RGBA8888;
    std::string m_textureKey;
    Weak<Node> m_nodeWaterHighlight;
};

} // namespace kivo
