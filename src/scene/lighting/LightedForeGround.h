#pragma once

#include "engine/nodes/RenderTexture.h"
#include "frame/NodePauseResume.h"

namespace kivo {

class GridSprite;

/// What shows in front of the darkness, composed into one picture: the highlights of enemies and water, which lights
/// erase, and the foreground scenery, which thins out around the hero.
class LightedForeGround final : public NodePauseResume {
public:
    static LightedForeGround* create() { return make<LightedForeGround>(); }
    /// Draws a hidden node into the picture that is open, as the camera would show it.
    static void renderInCameraRect(Node& node);

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    /// Fits the picture to a view of that size, in world units.
    void setSize(Size view);
    void addForeGround(GridSprite* image);

private:
    void cutOutLights();
    void maskAroundHero();

    Ref<RenderTexture> m_renderTexture;
    Ref<Sprite> m_mask;
    std::vector<Ref<GridSprite>> m_images;
};

} // namespace kivo
