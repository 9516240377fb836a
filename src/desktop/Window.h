#pragma once

#include "engine/core/Geometry.h"

#include <SDL.h>

#include <memory>

namespace kivo {

struct Options;

/// The game's window, or an off-screen stand-in, with its OpenGL ES 2 context current. Throws if there can be none.
class Window final {
public:
    explicit Window(const Options& options);

    /// In pixels.
    Size size() const { return m_size; }
    SDL_Window* handle() const { return m_window.get(); }

    bool isMinimised() const { return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

    void present() const { SDL_GL_SwapWindow(m_window.get()); }
    /// Destroys the context, and every texture with it, and makes a new one.
    void recreateContext();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video m_video;
    Size m_size;
    bool m_waitsForDisplay;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
};

} // namespace kivo
