#pragma once

namespace kivo {

/// Marks the things that move in a level. The pausing itself goes through the scene tree.
class PauseableObjectProtocol {
public:
    virtual ~PauseableObjectProtocol() = default;

    virtual void pauseAllUpdateAndAnimations() {}
    virtual void resumeAllUpdateAndAnimations() {}
};

} // namespace kivo
