#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

/// The layer in front of the playfield that holds the darkness and whatever shines through it.
class LightsLayer final : public NodePauseResume {
public:
    static LightsLayer* create() { return make<LightsLayer>(); }
};

} // namespace kivo
