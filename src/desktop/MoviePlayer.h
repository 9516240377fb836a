#pragma once

#include <string>

namespace kivo {

class RenderBackend;
class Window;

/// Plays a movie in the window, picture and sound, and returns when it ends, is tapped away or turns out broken.
/// The volume is from 0 to 1.
void playMovie(const std::string& path, float volume, const Window& window, RenderBackend& backend);

} // namespace kivo
