/*
 * Brings up SDL video, a window and an OpenGL ES 2 context, in that order, and throws if a step
 * fails. Headless runs use SDL's offscreen driver and do not wait for the display. The members'
 * order in the class matters: m_video comes first, so SDL starts before the window is made and
 * quits after context and window are gone.
 */
#include "desktop/Window.h"

#include "desktop/Options.h"

#include <stdexcept>

namespace kivo {

namespace {

// Call it straight after the failing SDL call, before another one can replace the error text.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Must run before the window is created, since SDL chooses the window's pixel format from these
// attributes.
void askForOpenGlEs2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

} // namespace

Window::Video::Video(bool offscreen)
{
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A finger is a finger, and not a mouse as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display");

    // Without a display SDL falls back on drawing off screen, where the game would run unseen for ever.
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A constructor that throws gets no destructor call, so SDL must be shut down by hand.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on (--headless needs none)");
    }
}

Window::Window(const Options& options) : m_video(options.headless), m_waitsForDisplay(!options.headless)
{
    SDL_Rect area{0, 0, options.width, options.height};
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.fullscreen && !options.headless) {
        SDL_GetDisplayBounds(0, &area);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }

    askForOpenGlEs2();
    m_window.reset(SDL_CreateWindow("Kivo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags));
    if (!m_window)
        fail("no usable OpenGL ES 2");
    recreateContext();
    // The size is read back because the drawable may differ from what was asked for.
    SDL_GL_GetDrawableSize(m_window.get(), &area.w, &area.h);
    m_size = {static_cast<float>(area.w), static_cast<float>(area.h)};
}

void Window::recreateContext()
{
    // The old context goes first, so that the two do not exist side by side.
    m_context.reset();
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        fail("no usable OpenGL ES 2");
    // The swap interval belongs to the current context, so each new one needs it set again.
    SDL_GL_SetSwapInterval(m_waitsForDisplay ? 1 : 0);
}

} // namespace kivo
