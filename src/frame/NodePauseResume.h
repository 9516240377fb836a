#pragma once

#include "engine/nodes/Node.h"
#include "frame/ForceCleanable.h"

namespace kivo {

/// The base of nearly every game node. It pauses with its tree like any node, and can be cleaned up by force.
class NodePauseResume : public Node, public ForceCleanable {
public:
    static NodePauseResume* create() { return make<NodePauseResume>(); }

    /// A child that somebody else holds lives on, with its timers and actions ended.
    ~NodePauseResume() override { Node::removeAllChildrenWithCleanup(true); }
};

} // namespace kivo
