/*
 * Runs the game on a desktop, taking mouse and finger input from SDL and turning it into touches
 * for the engine. A player's loop polls events, advances the game by the real time since the last
 * frame, and then shows a dialog if one waits; a script runs its commands one by one with a fixed
 * time step. Both go through the same frame step, which draws, presents, plays a waiting movie and
 * holds the pace. Time spent in a dialog, a movie or the background is cut from the clock, so that
 * the game does not leap ahead.
 */
#include "desktop/DesktopGame.h"

#include "desktop/GameState.h"
#include "desktop/MoviePlayer.h"
#include "engine/Director.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/CountingBackend.h"
#include "engine/render/GlBackend.h"
#include "frame/SpriteManager.h"
#include "frame/host/HostRequests.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "ui/screens/LoadingScene.h"

#include <filesystem>
#include <thread>

namespace kivo {

namespace {

/// No finger of a touch screen has this number.
constexpr int MOUSE_FINGER = -1;

/// The answers of a dialog, as the game knows them.
constexpr int FIRST_BUTTON = -1;
constexpr int SECOND_BUTTON = -2;

std::unique_ptr<RenderBackend> makeRenderBackend(const Options& options)
{
    if (options.noDraw)
        return std::make_unique<CountingBackend>();
    std::unique_ptr<RenderBackend> backend = makeGlBackend();
    if (!backend)
        throw std::runtime_error("no usable OpenGL ES 2: the shaders do not compile");
    return backend;
}

const std::string& createdIfAbsent(const std::string& folder)
{
    // Only the error code tells of failure, because create_directories also returns false when the
    // folder is already there.
    std::error_code error;
    if (std::filesystem::create_directories(folder, error); error)
        logLine("cannot create %s: %s; progress will not be kept", folder.c_str(), error.message().c_str());
    return folder;
}

/// Closing the box counts as the second button.
int ask(const DesktopHost::Dialog& dialog, SDL_Window* parent)
{
    constexpr int YES = 1;
    const std::array<SDL_MessageBoxButtonData, 2> buttons = {
        {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, YES, dialog.firstButton.c_str()},
         {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, dialog.secondButton.c_str()}}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 parent,
                                 dialog.title.c_str(),
                                 dialog.message.c_str(),
                                 buttons.size(),
                                 buttons.data(),
                                 nullptr};
    // Anything but YES counts as the second button, so this 0 also answers for a box that could
    // not be shown.
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        logLine("cannot show a dialog: %s", SDL_GetError());
    return pressed == YES ? FIRST_BUTTON : SECOND_BUTTON;
}

} // namespace

// The members are built in the order of their declaration, and this code relies on it: the options
// are moved in first and read from the member after that, the window comes before the backend that
// draws in it, and the runtime, which gets bare pointers to both backends, comes last and so is
// destroyed first.
DesktopGame::DesktopGame(Options options)
    : m_options(std::move(options)),
      m_window(m_options.noDraw ? nullptr : std::make_unique<Window>(m_options)),
      m_renderBackend(makeRenderBackend(m_options)),
      m_audio(m_options.headless ? std::make_unique<RecordingAudio>() : makeMixerAudio()),
      m_host(m_options.assetsFolder, !m_options.script && !m_options.headless),
      m_runtime(m_host,
                {.windowSize = m_window ? m_window->size() : Size{float(m_options.width), float(m_options.height)},
                 .renderBackend = m_renderBackend.get(),
                 .audioBackend = m_audio.get(),
                 .writablePath = createdIfAbsent(m_options.userFolder),
                 .seed = m_options.seed,
                 .punctualLoads = m_options.script.has_value()})
{
    if (m_options.level) {
        Director::shared().replaceScene(LoadingScene::sceneWithLevel(*m_options.level));
        Director::shared().bringOnWaitingScene();
    }
}

void DesktopGame::play()
{
    // The last frame comes after the last touch, which may have reset the level or left it.
    while (!m_closed) {
        pollEvents();
        // Measured from the start of one frame to the start of the next, so the wait at the end of
        // a frame counts as played time.
        const Clock::time_point before = std::exchange(m_lastFrame, Clock::now());
        frame(std::chrono::duration<float>(m_lastFrame - before).count());
        showWaitingDialog();
    }

    // Closing the window in a level is quitting it, and saves as that does.
    if (const GameLayer* level = SpriteManager::sharedInstance()->getGameLayer(); level && level->isOnStage())
        level->getHUD()->onPressReturnToWorldMap();
}

void DesktopGame::run(const std::vector<script::Command>& commands)
{
    for (const script::Command& command : commands) {
        if (m_closed)
            return;
        std::visit([this](const auto& each) { execute(each); }, command);
    }
}

void DesktopGame::frame(float seconds)
{
    m_runtime.engine().frame(seconds);
    if (m_window && !m_inBackground)
        m_window->present();
    // A movie starts only once the engine's frame is over and presented, never in the middle of an
    // update.
    showWaitingMovie();
    if (!m_options.headless)
        waitForNextFrame();
}

/// Where the display sets the pace this hardly waits at all; where it does not, this keeps a core from spinning.
void DesktopGame::waitForNextFrame()
{
    const std::chrono::duration<double> interval(Director::shared().getAnimationInterval());
    // A late frame moves the schedule instead of being made up for. With an interval of 20 ms, a
    // frame that ends 50 ms after the last target is 30 ms late; the target becomes now, there is
    // no sleep, and no burst of short frames follows.
    m_nextFrame = std::max(m_nextFrame + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(m_nextFrame);
}

void DesktopGame::showWaitingMovie()
{
    const std::optional<std::string> path = m_host.takeMoviePath();
    if (!path)
        return;
    if (!m_options.headless) {
        playMovie(*path, HostRequests::shared().getKivoMusicVolume(), *m_window, *m_renderBackend);
        catchUp();
    }
    // Reported even when headless, where the movie is skipped, so that the game learns of its end
    // either way.
    m_runtime.videoFinished();
}

void DesktopGame::showWaitingDialog()
{
    const std::optional<DesktopHost::Dialog> dialog = m_host.takeDialog();
    if (!dialog || m_options.headless)
        return;
    const int result = ask(*dialog, m_window->handle());
    catchUp();
    m_runtime.setDialogResult(result);
}

/// After a time in which the game saw no events: that time was not played, and the fingers may be long gone.
void DesktopGame::catchUp()
{
    m_lastFrame = Clock::now();
    // A script's fingers are not real ones, and stay down until its own commands lift them.
    if (!m_options.script)
        TouchDispatcher::shared().cancelAll();
}

void DesktopGame::pollEvents()
{
    if (!m_window)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // A script can still be stopped by closing the window; its other events are taken off the
        // queue and dropped, so that a stray mouse cannot change the run.
        if (event.type == SDL_QUIT)
            m_closed = true;
        else if (!m_options.script)
            handle(event);
    }
    if (!m_options.script)
        setInBackground(m_window->isMinimised());
}

void DesktopGame::handle(const SDL_Event& event)
{
    const auto mouse = [this](TouchPhase phase, int x, int y) { touch(phase, MOUSE_FINGER, {float(x), float(y)}); };
    const auto finger = [&](TouchPhase phase) {
        // SDL gives a finger's place as fractions of the window, but the mouse's in window units.
        // In a window of 800 by 600, a finger at 0.5 and 0.25 is at 400 and 150.
        touch(phase, static_cast<int>(event.tfinger.fingerId), m_window->size().at(event.tfinger.x, event.tfinger.y));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        break;
    case SDL_MOUSEMOTION: mouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
    case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
    case SDL_FINGERUP: finger(TouchPhase::Ended); break;
    default: break;
    }
}

void DesktopGame::touch(TouchPhase phase, int finger, Point fromTopLeft)
{
    // SDL counts y downwards from the top, the engine upwards from the bottom. The points of a
    // script skip this step, so they must already be in the engine's coordinates.
    m_runtime.engine().touch(phase, TouchPoint{finger, Director::shared().flipY(fromTopLeft)});
}

void DesktopGame::setInBackground(bool inBackground)
{
    // Polling calls this every time round, so the runtime is told only when the state changes.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    if (inBackground) {
        m_runtime.enterBackground();
    } else {
        m_runtime.enterForeground();
        catchUp();
    }
}

void DesktopGame::execute(const script::Wait& wait)
{
    for (long i = 0; i < wait.frames && !m_closed; ++i) {
        // The step is fixed, however long the frame really took, so a script plays the same game
        // time on a slow machine as on a fast one.
        frame(script::FRAME_SECONDS);
        pollEvents();
    }
}

void DesktopGame::execute(const script::LoseContext& /*command*/)
{
    // The new context has to exist before the engine restores its graphics into it.
    if (m_window)
        m_window->recreateContext();
    m_runtime.engine().restoreGraphics();
}

void DesktopGame::execute(const script::Shot& shot)
{
    // Without a window the script goes on after a line in the log, whereas a picture that cannot
    // be written ends it with an exception.
    if (!m_window)
        logLine("nothing is drawn, so there is no %s", shot.path.c_str());
    else if (!m_runtime.engine().screenshot().savePng(shot.path))
        throw std::runtime_error("cannot write " + shot.path);
}

void DesktopGame::execute(const script::PrintState& /*command*/)
{
    std::puts(describeGameState().c_str());
}

} // namespace kivo
