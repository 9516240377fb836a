/*
 * Keeps the ratio and offset of one child and works out its position from the camera's.
 */
#pragma once

#include "engine/nodes/Node.h"

namespace kivo {

/// How one child of a ParallaxNode moves against the camera.
class PointObject final : public Object {
public:
    static PointObject* pointWithRatio(Point ratio, Point offset)
    {
        return make<PointObject>(&PointObject::initWithRatio, ratio, offset);
    }

    bool initWithRatio(Point ratio, Point offset)
    {
        m_ratio = ratio;
        m_offset = offset;
        return true;
    }

    Point getRatio() const { return m_ratio; }
    void setRatio(Point ratio) { m_ratio = ratio; }
    Point getOffset() const { return m_offset; }
    void setOffset(Point offset) { m_offset = offset; }
    Node* getChild() const { return m_child; }
    void setChild(Node* child) { m_child = child; }

    // Camera (100, 40), ratio (0.5, 1) and offset (10, 20) give (50 - 100 + 10, 40 - 40 + 20) =
    // (-40, 20). At ratio 1 the camera cancels out and the offset alone remains.
    Point positionFor(Point camera) const
    {
        return Point{m_ratio.x * camera.x, m_ratio.y * camera.y} - camera + m_offset;
    }

private:
    Point m_ratio;
    Point m_offset;
    Weak<Node> m_child;
};

} // namespace kivo
