#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "desktop/Window.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/RenderBackend.h"
#include "frame/host/Runtime.h"

#include <chrono>

namespace kivo {

/// The game in its window, driven by a player or by a script.
class DesktopGame final {
public:
    /// Launches the game; throws if it cannot be drawn.
    explicit DesktopGame(Options options);

    /// Returns when the window is closed.
    void play();
    void run(const std::vector<script::Command>& commands);

private:
    using Clock = std::chrono::steady_clock;

    void frame(float seconds);
    void waitForNextFrame();
    void showWaitingMovie();
    void showWaitingDialog();
    void catchUp();

    void pollEvents();
    void handle(const SDL_Event& event);
    void touch(TouchPhase phase, int finger, Point fromTopLeft);
    void setInBackground(bool inBackground);

    void execute(const script::Wait& wait);
    void execute(const script::Finger& finger) { m_runtime.engine().touch(finger.phase, finger.point); }
    void execute(const script::Background& /*command*/) { setInBackground(true); }
    void execute(const script::Foreground& /*command*/) { setInBackground(false); }
    void execute(const script::LoseContext& /*command*/);
    void execute(const script::AnswerDialog& answer) { m_runtime.setDialogResult(answer.result); }
    void execute(const script::Shot& shot);
    void execute(const script::PrintState& /*command*/);

    Options m_options;
    /// Null when nothing is drawn.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<RenderBackend> m_renderBackend;
    std::unique_ptr<AudioBackend> m_audio;
    DesktopHost m_host;
    Runtime m_runtime;

    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_nextFrame = m_lastFrame;
    bool m_inBackground = false;
    bool m_closed = false;
};

} // namespace kivo
