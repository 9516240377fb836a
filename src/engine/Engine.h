#pragma once

#include "engine/core/MessageBox.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kivo {

class AudioBackend;
class RenderBackend;
struct Image;

/// What the engine tells the game about the life of the process.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

struct EngineSetup {
    // From the host. Both backends outlive the engine.
    Size windowSize = {};
    RenderBackend* renderBackend = nullptr;
    AudioBackend* audioBackend = nullptr;
    std::string writablePath = {};
    std::uint64_t seed = 0;
    /// Background loads arrive on fixed frames, so that a run can be repeated exactly.
    bool punctualLoads = false;

    // From the game
    std::function<std::string(const std::string&)> mapFrameName = {};
    std::function<void(const MessageBox&)> showMessageBox = {};
};

/// Owns the services that the `shared()` accessors reach, and is what a host drives. One exists at a time.
/// It dies in this order: the scene, the game's shared instances, its own services.
class Engine final {
public:
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Does nothing while the animation is stopped.
    void frame(float measuredSeconds);
    /// Between frames only.
    void touch(TouchPhase phase, std::span<const TouchPoint> points);
    void touch(TouchPhase phase, TouchPoint point) { touch(phase, {&point, 1}); }
    /// Call with the new GL context current, after the old one was lost.
    void restoreGraphics();
    /// Draws the scene as it stands and gives the picture.
    Image screenshot();

    struct Services;

private:
    std::unique_ptr<Services> m_services;
};

} // namespace kivo
