#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

/// Holds a window-sized picture for enemies' highlights; nothing draws into it.
class LayerEnemyHighlight final : public NodePauseResume {
public:
    static LayerEnemyHighlight* create() { return make<LayerEnemyHighlight>(); }

    bool init() override;
};

} // namespace kivo
