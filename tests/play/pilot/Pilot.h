#pragma once

#include "play/pilot/Flight.h"
#include "play/pilot/Hand.h"

namespace kivo {
class Hero;
}

namespace kivo::test {

/// Plays a level as a good player would: it watches the game and answers with one finger. A route is a list of its
/// moves, in the level's own units. A move that fails, or any death, throws and says where it happened.
///
/// With KIVO_TRACE set each move prints where it ended; with KIVO_SHOTS=DIR the level is drawn and `look` saves a
/// picture.
class Pilot final {
public:
    Pilot(Hand& hand, int level);

    // On foot

    /// Walks, off ledges too, and comes to a stand at `x`.
    void walkTo(float x);
    /// The same, but keeps running for the next move.
    void runTo(float x);
    /// Jumps and steers to `target`: a spot on the ground, or a magnet, rail or cannon to be caught by.
    void jumpTo(Point target);
    /// Runs off the edge ahead and steers to `target`.
    void dropTo(Point target);

    // Held

    /// From a magnet to another holder or a spot on the ground. If a timed magnet is the target, waits for it to be on.
    void launchTo(Point target, Arc arc = Arc::Low);
    void launchAlong(std::initializer_list<Point> targets);
    /// From a cannon; a turning one is fired when it points the right way.
    void fireTo(Point target, Arc arc = Arc::Low);
    /// Stays on a rail or slide to its end, then steers to `target`.
    void rideTo(Point target);
    /// Lets go of a rail where it passes `point`, then steers to `target`.
    void leaveRailAt(Point point, Point target);

    // Magnets that move or come and go

    /// Until it is time to set off for `point`: a moving magnet is about to pass it, or a timed one has just come on.
    void awaitMagnetAt(Point point);
    /// Hangs on until the magnet that holds the hero passes `point`.
    void carryTo(Point point);

    // Work

    /// Holds the button of the flower in reach until it is lit or nothing is carried, and waits out any cut-scene.
    void deposit();
    /// Kills the walker nearest to `point` by jumping on it.
    void stomp(Point point);
    /// Stays put, and throws shots back until the enemy or attack point nearest to `point` is dead.
    void shootDown(Point point);
    /// Stays put until the last shots of the dead attack points have been thrown back or are spent.
    void parryShots();

    // Building blocks for whatever else a level asks

    void wait(float seconds);
    /// With the finger as it is.
    void until(const char* what, const std::function<bool()>& done, float limit = 20);
    /// Until the game is running and takes touches.
    void waitForControl();
    /// Holds a direction: -1, +1, or 0 for none.
    void steer(int direction);
    /// Steers through the air until the hero stands or is held.
    void flyTo(Point target);
    /// Keeps the finger on a point of the level until the next move.
    void pressAt(Point point);
    void look(const std::string& name) const;
    [[noreturn]] void fail(const std::string& why) const;

    static Hero& hero();
    static Point position();
    static Point velocity();
    static bool isStanding();
    static bool isHeld();
    static int carried();
    /// The hero has entered the exit, or the level is gone.
    bool isOver() const;
    int timesHurt() const { return m_timesHurt; }

private:
    void frame();
    void trace(const char* move) const;
    std::string whereabouts() const;
    void press(Point pixel);
    void pressAside();
    void flick(Point direction);
    void takeOffTowards(Point center);
    void steerTowards(Point center);
    void coastTo(Point target);
    void expectArrival(Point target) const;
    void shootWhile(const Node& target, const std::function<bool()>& isAlive);
    void throwShotAt(const Node& target);
    static Point pixelOf(Point point);

    Hand& m_hand;
    int m_level;
    Weak<Hero> m_hero;
    float m_startTime;
    int m_steering = 0;
    int m_lives = 0;
    int m_timesHurt = 0;
};

} // namespace kivo::test
