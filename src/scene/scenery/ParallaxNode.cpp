/*
 * Shifts scenery children against the camera, each by its own ratio. Adding a child records a
 * PointObject beside the normal child list, so both removal methods drop that record as well.
 * visit() recomputes the positions when the camera has moved, then hands on to the base class.
 */
#include "scene/scenery/ParallaxNode.h"

#include "scene/GameCamera.h"

#include <algorithm>

namespace kivo {

PointObject* ParallaxNode::addParallaxChild(Node* child, int zOrder, Point ratio, Point offset)
{
    PointObject* entry = m_entries.emplace_back(PointObject::pointWithRatio(ratio, offset));
    entry->setChild(child);
    child->setPosition(offset + Point{ratio.x * getPosition().x, ratio.y * getPosition().y});
    addChild(child, zOrder);
    return entry;
}

void ParallaxNode::removeChild(Node* child, bool cleanup)
{
    if (const auto entry = std::ranges::find(m_entries, child, &PointObject::getChild); entry != m_entries.end())
        m_entries.erase(entry);
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup)
{
    m_entries.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

Point ParallaxNode::getParallaxPos(const Node* child) const
{
    const auto entry = std::ranges::find(m_entries, child, &PointObject::getChild);
    return entry != m_entries.end() ? (*entry)->positionFor(GameCamera::sharedCamera()->getPosition()) : Point{};
}

Point ParallaxNode::absolutePosition_() const
{
    Point sum;
    for (const Node* node = this; node; node = node->getParent())
        sum += node->getPosition();
    return sum;
}

void ParallaxNode::visit()
{
    // While the camera stands still the loop is skipped, so a ratio or offset changed meanwhile
    // shows at the next camera move.
    if (const Point camera = GameCamera::sharedCamera()->getPosition();
        !CGPointEqualToPoint(camera, m_lastCameraPosition)) {
        for (const PointObject* entry : m_entries) {
            // The entry holds its child weakly, so the child may be gone.
            if (Node* child = entry->getChild())
                child->setPosition(entry->positionFor(camera));
        }
        m_lastCameraPosition = camera;
    }
    Node::visit();
}

} // namespace kivo
