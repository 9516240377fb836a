#pragma once

#include "engine/core/Geometry.h"

#include <memory>

namespace kivo::test {

/// A real OpenGL ES 2 context without a window, current while this object lives. Make it before `makeGlBackend`.
class GlContext final {
public:
    explicit GlContext(Size size);
    ~GlContext();

    /// Destroys the context, with all its textures, and makes a new one.
    void recreate();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace kivo::test
