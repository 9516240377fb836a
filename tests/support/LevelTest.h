#pragma once

#include "frame/SpriteManager.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "support/LevelFixture.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <optional>

namespace kivo {
class GameCamera;
}

namespace kivo::test {

/// A point given in level units, in the game points that nodes use.
constexpr Point units(float x, float y)
{
    return Point{x, y} * LEVELSCALEFACTOR;
}

/// Plays a level of the real game by touch.
///
///     enter(LevelFixture().ground(-40, 40).firefly({10, 2}));
///     walk(+1, 2.0f);
///     EXPECT_EQ(carried(), 1);
///
/// World points are game points. A step that cannot be carried out throws, which fails the test.
class LevelTest : public ::testing::Test {
public:
    /// It has no tutorial gates and no boss, and its adjustments only add leaves.
    static constexpr int PLAIN_LEVEL = 2;
    static constexpr int WALKING_FINGER = 5;

    /// Needed only for other options than the default; comes before all else.
    TestGame& launch(TestGameOptions options = {}) { return m_game.emplace(std::move(options)); }
    TestGame& game() { return m_game ? *m_game : launch(); }

    // Entering goes through the loading screen and ends with the level's first frame: the hero is about to move.

    void enter(const LevelFixture& fixture, int level = PLAIN_LEVEL);
    /// A level as it is shipped. Launches the game with the whole pack, unless it is running.
    void enterPackLevel(int level);
    /// The same level again, from what is saved.
    void reload() { load(m_level); }
    /// Saves and leaves for the world map, as the pause menu does.
    void quit();

    static SpriteManager& registry() { return *SpriteManager::sharedInstance(); }
    /// Entry `index` of one of the registry's lists.
    template <class T>
    static T& listed(std::string_view key, int index = 0)
    {
        return require(registry().arraySpriteWithKey(key).at<T>(index), key);
    }
    static GameLayer& level() { return require(registry().getGameLayer(), "a level"); }
    static Hero& hero() { return require(registry().getKivo(), "a hero"); }
    static GameHUD& hud() { return *level().getHUD(); }
    static GameCamera& camera();
    static bool isPaused();
    /// The fireflies on the HUD's counter.
    static int carried() { return hud().getCurrentFirefliesCollectedCount(); }
    static void giveFireflies(int count);

    void frame() { game().frame(); }
    void run(float seconds) { game().run(seconds); }
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float limit = 30)
    {
        return game().runUntil(done, limit);
    }
    /// Runs until the hero stands on the ground.
    void land();
    /// Puts the hero there at rest, and the camera with it.
    static void teleport(Point world);

    // Fingers

    static Point onScreen(Point world);
    void downAt(Point world, int finger = 0) { game().down(onScreen(world), finger); }
    void moveTo(Point world, int finger = 0) { game().move(onScreen(world), finger); }
    void upAt(Point world, int finger = 0) { game().up(onScreen(world), finger); }
    void tapAt(Point world, int finger = 0) { game().tap(onScreen(world), finger); }

    // Gestures. Each first spends the touch that the controls swallow after a pause.

    /// `direction` is -1 or +1. The finger stays down, and may be turned by another call.
    void startWalking(int direction);
    void stopWalking();
    void walk(int direction, float seconds);
    /// An upward flick, of the walking finger if that is down; runs one frame.
    void jump();
    /// A tap away from everything: leaves a coil or cannon, or in the air reaches for a magnet.
    void tap();
    /// Grabs the hero on its magnet and pulls back, so that it would fly in `direction`.
    void aim(Point direction);
    void letGo();
    /// Both, and the frame in which the magnet fires.
    void launchTowards(Point direction);
    /// Presses on the hero, which is in reach of the flower's button that shows; `letGo` ends it.
    void pressButton();
    void holdButton(float seconds);
    /// Taps the firefly badge.
    void pause();
    void resume();

private:
    template <class T>
    static T& require(T* object, std::string_view what)
    {
        if (!object)
            throw std::runtime_error("the test needs " + std::string(what));
        return *object;
    }

    void load(int level);
    void wakeControls();
    void press(Point screen);

    std::optional<TestGame> m_game;
    int m_level = 0;
    std::optional<Point> m_walkingFinger;
    Point m_finger;
};

} // namespace kivo::test
