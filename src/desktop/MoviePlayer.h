#pragma once

#include <string>

namespace kivo {

class RenderBackend;
class Window;

/// Plays a movie in the window, picture and sound, and returns when it ends, is tapped away or turns out broken.
void playMovie(const std::string& path, const Window& window, RenderBackend& backend);

} // namespace kivo
