#pragma once

#include "engine/nodes/Layer.h"
#include "frame/ForceCleanable.h"

namespace kivo {

/// The base of the game's layers: what NodePauseResume is to a node.
class LayerPauseResume : public Layer, public ForceCleanable {
public:
    static LayerPauseResume* create() { return make<LayerPauseResume>(); }

    ~LayerPauseResume() override { Node::removeAllChildrenWithCleanup(true); }
};

} // namespace kivo
