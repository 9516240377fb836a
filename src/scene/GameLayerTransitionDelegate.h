#pragma once

namespace kivo {

/// Hears the end of the level's next fade, from black or to black.
class GameLayerTransitionDelegate {
public:
    virtual ~GameLayerTransitionDelegate() = default;

    virtual void fadeInDidFinish() = 0;
    virtual void fadeOutDidFinish() = 0;
};

} // namespace kivo
