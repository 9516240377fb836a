#pragma once

#include "engine/Director.h"
#include "engine/audio/RecordingAudio.h"
#include "frame/host/Runtime.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

#include <optional>

namespace kivo::test {

class GlContext;

struct TestGameOptions {
    Size windowSize = {1280, 720};
    /// Draws for real; also switched on by the environment variable KIVO_SHOTS.
    bool realGl = false;
    /// Without this the assets folder has the pack's pictures and sounds, but none of its level files.
    bool wholePack = false;
    /// What "kivo.dat" holds at the first launch; if empty there is no such file.
    std::string save = {};
    std::uint64_t seed = 1;
};

/// The real game, launched to its title screen, in folders of its own and with a host and sound that only record.
class TestGame final {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    Runtime& runtime() { return *m_runtime; }
    RecordingHost& host() { return m_host; }
    RecordingAudio& audio() { return *m_audio; }
    /// `assets().write(name, text)` adds or replaces a file without touching the pack.
    const TempDir& assets() const { return m_assets; }
    const TempDir& userFolder() const { return m_userFolder; }

    // Time, in frames of 1/60 s

    void frame(float seconds = FRAME) { m_runtime->engine().frame(seconds); }
    void run(float seconds);
    /// False if `limit` seconds pass first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float limit = 30);

    // Fingers, in window pixels from the lower left. Only `tap` runs frames: one while down and one after.

    void down(Point at, int finger = 0) { touch(TouchPhase::Began, at, finger); }
    void move(Point to, int finger = 0) { touch(TouchPhase::Moved, to, finger); }
    void up(Point at, int finger = 0) { touch(TouchPhase::Ended, at, finger); }
    void tap(Point at, int finger = 0);
    /// In the middle of a node.
    void tap(const Node* node);

    // The stage

    /// Replaces the running scene by this node, and runs the frame that brings it on.
    void show(Node* scene);
    /// Every T in the running scene, parents before children.
    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        for (Node* node : allNodes()) {
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The first of them, or null.
    template <class T>
    T* find() const
    {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    // What the game has done

    /// How often the effect with this bare name, such as "jump", was started.
    int timesPlayed(const std::string& sound) const;
    bool isLooping(const std::string& sound) const;
    /// The bare name of the track, or empty while it is stopped.
    std::string music() const;
    /// What is in "kivo.dat" on the disk.
    std::string savedText() const;
    const std::vector<std::string>& log() const { return m_log; }
    bool hasLogged(std::string_view part) const;

    /// Ends the game without warning and launches it again on the same folders; `whileOff` runs in between.
    void restart(const std::function<void()>& whileOff = {});

    /// Needs real GL.
    void screenshot(const std::string& path);
    /// Writes $KIVO_SHOTS/name.png if that variable is set.
    void shot(const std::string& name);

private:
    void launch();
    void touch(TouchPhase phase, Point at, int finger) { m_runtime->engine().touch(phase, TouchPoint{finger, at}); }
    std::vector<Node*> allNodes() const;

    TestGameOptions m_options;
    TempDir m_assets;
    TempDir m_userFolder;
    std::vector<std::string> m_log;
    RecordingHost m_host;
    std::unique_ptr<GlContext> m_gl;
    std::unique_ptr<RenderBackend> m_renderBackend;
    std::optional<RecordingAudio> m_audio;
    std::optional<Runtime> m_runtime;
};

} // namespace kivo::test
