#pragma once

#include "frame/NodePauseResume.h"
#include "scene/scenery/PointObject.h"

namespace kivo {

/// Gives scenery depth: a child with ratio (1, 1) moves with the world, one with a smaller ratio lags behind it.
class ParallaxNode : public NodePauseResume {
public:
    PointObject* addParallaxChild(Node* child, int zOrder, Point ratio, Point offset);
    using Node::addChild;
    void addChild(Node* child, int zOrder, Point ratio, Point offset)
    {
        addParallaxChild(child, zOrder, ratio, offset);
    }
    void removeChild(Node* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    /// Where the child belongs for the camera as it stands; zero for a stranger.
    Point getParallaxPos(const Node* child) const;
    /// The sum of its own and its ancestors' positions.
    Point absolutePosition_() const;
    /// Exactly the same point: the scenery moves again at the least step of the camera.
    static bool CGPointEqualToPoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

    void visit() override;

private:
    std::vector<Ref<PointObject>> m_entries;
    Point m_lastCameraPosition{-100, -100};
};

} // namespace kivo
