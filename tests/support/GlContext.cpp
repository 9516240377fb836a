/*
 * Opens an offscreen SDL window and makes an OpenGL ES 2 context on it. The window lasts as long
 * as the object, while recreate can replace the context.
 */
#include "support/GlContext.h"

#include <SDL.h>

#include <stdexcept>

namespace kivo::test {

struct GlContext::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

GlContext::GlContext(Size size) : m_state(std::make_unique<State>())
{
    // The override priority beats a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_state->window =
        SDL_CreateWindow("", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL);
    recreate();
}

GlContext::~GlContext()
{
    // Taken down in reverse order, as the context depends on the window and the window on the
    // subsystem.
    SDL_GL_DeleteContext(m_state->context);
    SDL_DestroyWindow(m_state->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::recreate()
{
    if (m_state->context)
        SDL_GL_DeleteContext(m_state->context);
    m_state->context = SDL_GL_CreateContext(m_state->window);
    if (!m_state->context)
        throw std::runtime_error(SDL_GetError());
}

} // namespace kivo::test
