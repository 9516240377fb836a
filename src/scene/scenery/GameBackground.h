#pragma once

#include "engine/render/PixelFormat.h"
#include "scene/scenery/ParallaxNode.h"

#include <map>
#include <string_view>

namespace kivo {

class GridBackgroundData;
class GridSprite;

/// The root of a level's world: its painted layers, and between them everything else, each at its depth.
/// Depth 0 is the playfield; a thousandth more is one step towards the viewer.
class GameBackground final : public ParallaxNode {
public:
    using Records = std::vector<Ref<GridBackgroundData>>;

    static GameBackground* create(const Records& records)
    {
        return make<GameBackground>(&GameBackground::initWithArrayData, records);
    }
    /// For parallax layers on small screens, where only soft gradients get full colour.
    static PixelFormat getPixelFormatForLevel(int level, std::string_view imageName);

    bool initWithArrayData(const Records& records);
    void forceCleanup() override;

    /// Has the repeating trees and herbs of level 4 jump a period when the camera has left them behind.
    static void wrapChaseScenery(float cameraX);

    /// Adds a node that moves with the world.
    void addStaticChild(Node* node, float depth);

    /// The records still to be built: empty once the layers stand.
    const Records& getArrayBackground() const { return m_arrayBackground; }
    void setArrayBackground(Records records) { m_arrayBackground = std::move(records); }

private:
    void createBackgroundObjects();
    void addLayer(const GridBackgroundData& record, int level, int index);
    void place(GridSprite* image, Point position, float depth, Point moveFactor);

    Records m_arrayBackground;
    /// The parents of the static children, by z-order.
    std::map<int, Weak<Node>> m_holders;
};

} // namespace kivo
