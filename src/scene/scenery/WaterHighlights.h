#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/streaming/AsyncImageLoaderDelegate.h"

#include <span>

namespace kivo {

/// One highlight of the water-highlight file.
struct WaterHighlightInfo {
    const std::string& getFileName() const { return fileName; }
    void setFileName(std::string name) { fileName = std::move(name); }
    Point getPosition() const { return position; }
    void setPosition(Point point) { position = point; }
    float getScaleX() const { return scale.x; }
    void setScaleX(float factor) { scale.x = factor; }
    float getScaleY() const { return scale.y; }
    void setScaleY(float factor) { scale.y = factor; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    /// Empty for a highlight that never shows.
    std::string fileName = {};
    Point position = {};
    Point scale = {};
    /// Kept for the file's sake; nothing reads it.
    int tag = 0;
    /// The parent of its sprite, while it is loaded.
    Weak<Node> holder = {};
};

/// The glow on the water of levels 3, 5 and 6: images in the foreground layer, each loaded only while it is in view.
class WaterHighlights final : public Object, public AsyncImageLoaderDelegate {
public:
    static WaterHighlights* create() { return make<WaterHighlights>(); }
    /// While this area is in view, the highlight is loaded.
    static Rect getBoundingBoxForImageAtLevel(int level, int index, const WaterHighlightInfo& highlight);

    /// The level's background must be built.
    void loadSpritesForLevel(int level);
    void manageCulling();
    const std::vector<WaterHighlightInfo>& getHighlights() const { return m_highlights; }

    void textureDidLoadSingleTexture(Texture* texture, int index) override;

private:
    void addHighlight(std::span<const std::string, 4> lines);
    void reinitSpriteAtIndex(int index);
    void purgeSpriteAtIndex(int index);

    int m_level = 0;
    std::vector<WaterHighlightInfo> m_highlights;
};

} // namespace kivo
