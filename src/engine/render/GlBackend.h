#pragma once

#include "engine/render/RenderBackend.h"

#include <memory>

namespace kivo {

/// Draws with the OpenGL ES 2 context that is current on this thread; null if that is unusable.
std::unique_ptr<RenderBackend> makeGlBackend();

} // namespace kivo
