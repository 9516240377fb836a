#pragma once

#include "engine/Engine.h"

namespace kivo {

class Application;
class Host;

/// The running game as a host holds it: constructing it launches the game, and destroying it leaves nothing behind.
/// Frames, touches and context losses go to `engine()`.
class Runtime final {
public:
    /// The host fills its half of `setup` and outlives the runtime.
    Runtime(Host& host, EngineSetup setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Engine& engine() { return *m_engine; }

    void enterBackground();
    void enterForeground();
    void setDialogResult(int result);
    void videoFinished();

private:
    void showDialog(const MessageBox& box);

    void (*m_onDialogResult)(int result) = nullptr;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Application> m_application;
};

} // namespace kivo
