#pragma once

#include "objects/hero/Hero.h"
#include "scene/Near.h"
#include "support/LevelTest.h"

namespace kivo::test {

/// A level with the hero in it. The fixture's gravity is 175 points a second squared.
class HeroLevelTest : public LevelTest {
public:
    static LevelFixture meadow() { return LevelFixture().ground(-200, 200); }

    void standIn(const LevelFixture& fixture, int level = PLAIN_LEVEL)
    {
        enter(fixture, level);
        land();
        run(1);
    }

    /// Puts the hero into the air with this velocity, as if it had been flying for a while.
    void fling(Point from, Point velocity)
    {
        teleport(from + Point{0, 2000});
        run(2 * TestGame::FRAME);
        teleport(from);
        hero().setSpeed(velocity);
    }

    void waitUntilHeld()
    {
        if (!runUntil([] { return hero().getSnappedTo() != nullptr; }, 3))
            throw std::runtime_error("nothing took the hero");
    }

    void waitUntilFree(float limit = 10)
    {
        if (!runUntil([] { return !hero().getSnappedTo(); }, limit))
            throw std::runtime_error("the hero is still held");
    }

    /// Drops the hero onto a magnet or rail, reaching for it with a tap.
    void reachFrom(Point from)
    {
        fling(from, {0, -20});
        tap();
        waitUntilHeld();
    }

    bool posted(AchievementId id) { return game().host().wasPosted(id); }
};

} // namespace kivo::test
