#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

/// Builds level 9's three crumbling walls; those broken in a saved game stay broken.
class BreakableWalls final : public NodePauseResume {
public:
    static BreakableWalls* create() { return make<BreakableWalls>(); }

    bool init() override;
};

} // namespace kivo
