#pragma once

#include "engine/core/Color.h"
#include "engine/nodes/Node.h"

namespace kivo {

/// A plain node through which the sprites below it are tinted.
class NodeSetColor final : public Node {
public:
    static NodeSetColor* create() { return make<NodeSetColor>(); }

    /// Reaches the sprites among the children, then among the last child's children, and so on down.
    void setColor(Color3 color);
};

} // namespace kivo
