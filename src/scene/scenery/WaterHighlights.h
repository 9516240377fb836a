#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/streaming/AsyncImageLoaderDelegate.h"

#include <span>

namespace kivo {

struct WaterHighlightInfo {
    /// Empty for a highlight that never shows.
    std::string fileName = {};
    Point position = {};
    Point scale = {};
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
