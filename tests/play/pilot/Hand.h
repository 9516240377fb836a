#pragma once

#include "support/TestGame.h"

#include <sstream>

namespace kivo::test {

/// All that the pilot can do to the game: move one finger, on whole pixels like a mouse, and let frames pass.
/// It plays the host's share as the desktop program does, and writes everything down as a script for that program.
class Hand final {
public:
    explicit Hand(TestGame& game) : m_game(game) {}

    TestGame& game() const { return m_game; }
    float seconds() const { return static_cast<float>(m_frames) * TestGame::FRAME; }

    /// Stands in for the running of each frame, which it is given; the benchmark times it.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame = [](const auto& runFrame) { runFrame(); };
    void frame();

    bool isDown() const { return m_isDown; }
    void press(Point pixel);
    void slideBy(Point pixels);
    /// Does nothing if the finger is up.
    void lift();
    void tap(Point pixel);

    /// Has the script print the game's state here.
    void noteState() { line() << "state\n"; }
    std::string script() { return line().str(); }

private:
    void touch(const char* command, TouchPhase phase, Point pixel);
    std::ostringstream& line();

    TestGame& m_game;
    Point m_finger;
    bool m_isDown = false;
    /// A TestGame has run one frame by the time it is handed out.
    long m_frames = 1;
    long m_framesWritten = 0;
    std::size_t m_moviesSeen = 0;
    std::size_t m_dialogsSeen = 0;
    std::ostringstream m_script;
};

} // namespace kivo::test
