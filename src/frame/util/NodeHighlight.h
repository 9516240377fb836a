#pragma once

#include "engine/core/Color.h"
#include "frame/NodePauseResume.h"

namespace kivo {

/// Draws an enemy a second time, tinted, in another layer. For any other target it is a plain node.
class NodeHighlight final : public NodePauseResume {
public:
    static NodeHighlight* highlightWithTargetNode(Node* target);
    bool initWithTargetNode(Node* target);

    /// Null once the target has died.
    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Color3 getColor() const { return m_color; }
    void setColor(Color3 color) { m_color = color; }

    void visit() override;

private:
    Weak<Node> m_target;
    Color3 m_color;
};

} // namespace kivo
