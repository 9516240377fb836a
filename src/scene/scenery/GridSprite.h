#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"
#include "frame/streaming/AsyncImageLoaderDelegate.h"

#include <optional>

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
    int getNumberOfRows() const { return m_rows; }
    int getNumberOfColumns() const { return m_columns; }
    int getTotalNumberOfSprites() const { return m_rows * m_columns; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

    // These reach only the tiles that are loaded at the moment.
    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend);
    std::uint8_t getOpacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity);
    void setChildrenScale(float scale);

    /// Tiles that are streamed in from now on get this blending, and an ochre tint.
    void setOnLoadBlendFunc(std::optional<BlendFunc> blend) { m_onLoadBlend = blend; }
    PixelFormat getTexture2DPixelFormat() const { return m_pixelFormat; }
    void setTexture2DPixelFormat(PixelFormat format) { m_pixelFormat = format; }
    const std::string& getTextureKey() const { return m_textureKey; }
    void setTextureKey(std::string key) { m_textureKey = std::move(key); }

    /// Puts a stand-in of the picture's size into the level's foreground layer.
    void initWaterHighlight();
    Node* getNodeWaterHighlight() const { return m_nodeWaterHighlight; }

private:
    bool isCell(int cell) const { return cell >= 0 && cell < getTotalNumberOfSprites(); }
    bool hasFile(int cell) const { return cell >= 0 && cell < std::ssize(m_files) && !m_files[cell].empty(); }
    Point offsetOfCell(int cell) const;
    Sprite* addTile(int cell, Texture* texture, Point corner);
    void streamTilesIn(const Rect& screenArea);

    int m_rows = 0;
    int m_columns = 0;
    int m_width = 0;
    int m_height = 0;
    /// Empty for a tile that does not exist.
    std::vector<std::string> m_files;
    std::vector<Ref<Sprite>> m_tiles;
    BlendFunc m_blend;
    std::optional<BlendFunc> m_onLoadBlend;
    std::uint8_t m_opacity = OPAQUE;
    PixelFormat m_pixelFormat = PixelFormat::RGBA8888;
    std::string m_textureKey;
    Weak<Node> m_nodeWaterHighlight;
};

} // namespace kivo
