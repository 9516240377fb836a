#pragma once

#include "engine/nodes/RenderTexture.h"
#include "frame/NodePauseResume.h"

namespace kivo {

class GridSprite;

/// Glints that show only where the hero's light falls: a picture of the level's highlights, revealed through the hero's
/// trail and added to whatever is beneath the node. Its picture uses a space of its own in which the world's origin
/// lies near the middle, and its owner calls `updateHighlight` once a frame.
class GameHighlights final : public NodePauseResume {
public:
    /// The size of the picture, in pixels.
    static GameHighlights* create(Size size) { return make<GameHighlights>(&GameHighlights::initWithSize, size); }

    bool initWithSize(Size size);
    void draw() override;

    /// Repaints the picture, then keeps only the tiles near the hero.
    void updateHighlight();
    /// Opens the picture where the hero's lights are.
    void renderGlow();
    /// Lays the highlights into the openings.
    void renderInCameraRect();

    RenderTexture* getRenderTexture() const { return m_renderTexture; }
    void setRenderTexture(RenderTexture* texture) { m_renderTexture = texture; }
    GridSprite* getGridSprite() const { return m_gridSprite; }
    void setGridSprite(GridSprite* grid);
    Rect getKivoBox() const { return m_kivoBox; }
    void setKivoBox(Rect box) { m_kivoBox = box; }
    BlendFunc getLightBlend() const { return m_lightBlend; }
    void setLightBlend(BlendFunc blend) { m_lightBlend = blend; }
    Point getGridSpritePosition() const { return m_gridSpritePosition; }
    void setGridSpritePosition(Point position) { m_gridSpritePosition = position; }
    float getScaleXAdjustment() const { return m_scaleXAdjustment; }
    void setScaleXAdjustment(float adjustment) { m_scaleXAdjustment = adjustment; }
    float getScaleYAdjustment() const { return m_scaleYAdjustment; }
    void setScaleYAdjustment(float adjustment) { m_scaleYAdjustment = adjustment; }

private:
    void keepTilesNearHero();

    Ref<RenderTexture> m_renderTexture;
    Ref<GridSprite> m_gridSprite;
    Rect m_kivoBox;
    BlendFunc m_lightBlend;
    Point m_gridSpritePosition;
    float m_scaleXAdjustment = 1;
    float m_scaleYAdjustment = 1;
};

} // namespace kivo
