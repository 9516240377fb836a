#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

/// A decoration of the title screen's blue page: a firefly that flutters on the spot.
class BlueFly final : public NodePauseResume {
public:
    static BlueFly* create(Point position) { return make<BlueFly>(&BlueFly::initDefaultFireflyWithPosition, position); }

    bool initDefaultFireflyWithPosition(Point position);

    /// One of five small rounds, each of which ends where it began.
    static ActionRef getRandomizedFlyAroundAction();

private:
    void initAnimations();

    Ref<Node> m_sprite;
};

} // namespace kivo
