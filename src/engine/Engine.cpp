/*
 * Builds all services as one block, lets the shared() accessors reach them and takes them down
 * again in a fixed order. The accessors go through one file-wide pointer, set when the block is
 * complete and cleared after it is gone, so they work only while an Engine exists. The host's
 * frames go to the director and its touches to the dispatcher, and the release pool is drained
 * after each frame that runs.
 */
#include "engine/Engine.h"

#include "engine/Director.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Files.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Shared.h"
#include "engine/core/UserDefaults.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <cassert>

namespace kivo {

namespace {

Engine::Services* services = nullptr;

std::string unchanged(const std::string& name)
{
    return name;
}

} // namespace

/// Each may need those above it until it is gone.
struct Engine::Services {
    // Stays first, because the members below are initialised from it in order of declaration.
    EngineSetup setup;
    Random random{setup.seed};
    UserDefaults userDefaults{setup.writablePath + "defaults.txt"};
    Renderer renderer{*setup.renderBackend, setup.windowSize};
    TextureCache textures{setup.punctualLoads};
    // Without a mapping from the game, frame names are used as they are.
    SpriteFrameCache frames{setup.mapFrameName ? setup.mapFrameName : unchanged};
    FontCache fonts = {};
    NotificationCenter notifications = {};
    TouchDispatcher touches = {};
    Scheduler scheduler = {};
    Director director{setup.windowSize};
    ReleasePool pool = {};

    explicit Services(EngineSetup given) : setup(std::move(given)) {}
};

Random& Random::shared()
{
    return services->random;
}
UserDefaults& UserDefaults::shared()
{
    return services->userDefaults;
}
Renderer& Renderer::shared()
{
    return services->renderer;
}
TextureCache& TextureCache::shared()
{
    return services->textures;
}
SpriteFrameCache& SpriteFrameCache::shared()
{
    return services->frames;
}
FontCache& FontCache::shared()
{
    return services->fonts;
}
NotificationCenter& NotificationCenter::shared()
{
    return services->notifications;
}
TouchDispatcher& TouchDispatcher::shared()
{
    return services->touches;
}
Scheduler& Scheduler::shared()
{
    return services->scheduler;
}
Director& Director::shared()
{
    return services->director;
}
AudioBackend& AudioBackend::shared()
{
    return *services->setup.audioBackend;
}
const std::string& files::writablePath()
{
    return services->setup.writablePath;
}

void showMessageBox(const MessageBox& box)
{
    // Without a handler the message is dropped.
    if (services->setup.showMessageBox)
        services->setup.showMessageBox(box);
}

Engine::Engine(EngineSetup setup) : m_services(std::make_unique<Services>(std::move(setup)))
{
    assert(!services && "one engine at a time");
    // Set only now, so the constructors of the services cannot use the shared() accessors.
    services = m_services.get();
}

Engine::~Engine()
{
    // The scene leaves while every service is still there for its objects to call. The pool comes
    // after the scheduler, so that it also frees what these two steps put into it.
    m_services->director.endScene();
    m_services->scheduler.clear();
    m_services->pool.drain();
    runShutdownTasks();
    // Once more, for whatever the shutdown tasks scheduled or released.
    m_services->scheduler.clear();
    m_services->pool.drain();
    runShutdownTasks(); // For the managers that the last objects called on their way out.
    // The services go in reverse order of declaration. The pointer is cleared only afterwards, so
    // one that is being destroyed can still reach those declared above it.
    m_services.reset();
    services = nullptr;
}

void Engine::frame(float measuredSeconds)
{
    if (!m_services->director.isAnimating())
        return;
    m_services->director.runFrame(measuredSeconds);
    m_services->pool.drain();
}

void Engine::touch(TouchPhase phase, std::span<const TouchPoint> points)
{
    if (!m_services->director.isFading())
        m_services->touches.dispatch(phase, points);
}

void Engine::restoreGraphics()
{
    // The renderer comes first, so that listeners to the notification find it restored.
    m_services->renderer.restoreAfterContextLoss();
    m_services->notifications.post("event_come_to_foreground");
}

Image Engine::screenshot()
{
    // Draws without a tick, so no game time passes and a fade stays where it is.
    m_services->director.drawScene();
    Image picture = m_services->renderer.backend().readPixels();
    for (Color4& pixel : picture.pixels)
        pixel.a = OPAQUE; // A window has no alpha, whatever the blending left there.
    return picture;
}

} // namespace kivo
