/*
 * Plays the boss of level 4, which chases the hero from behind. wakeTheBoss walks the hero into a
 * cannon, and the game pauses while the boss makes its entrance. One test then lets the chase run
 * through catch, death and restart. The other moves hero and boss by hand to check how far the
 * boss may lag and how it stands at a wall.
 */
#include "enemies/bosses/BossRun.h"

#include "scene/GameCamera.h"
#include "support/FireflyTest.h"

namespace kivo::test {
namespace {

class BossRunTest : public FireflyTest {
public:
    static constexpr int LEVEL = 4;
    static constexpr Point START{-300, 2};

    static BossRun& boss() { return listed<BossRun>(BOSSRUN_KEY); }

    /// The hero walks into the second cannon, which calls the boss.
    void wakeTheBoss()
    {
        enter(LevelFixture()
                  .startAt(START)
                  .ground(-400, 900)
                  .box({-100, 0}, {-90, 10})
                  .exit({})
                  .cannon({.at = {-200, 100}})
                  .cannon({.at = {-285, 1.5f}, .angle = -0.8f})
                  .fireflies(2, {-295, 2}, {500, 0}),
              LEVEL);
        run(3);
        // Until it is called, the boss waits 70 units behind the start, at -370.
        EXPECT_FLOAT_EQ(boss().getPosition().x, units(START.x - 70, 0).x);
        startWalking(+1);
        ASSERT_TRUE(runUntil(isPaused));
        stopWalking();
    }
};

TEST_F(BossRunTest, MakesItsEntranceCatchesTheHeroAndStartsOver)
{
    wakeTheBoss();
    // Taken while the entrance is still to come; after the hero's death the boss has to be back
    // here.
    const Point lair = boss().getPosition();
    ASSERT_TRUE(runUntil([] { return !isPaused(); }));
    EXPECT_NEAR(boss().getPosition().x, -2523.5f, 1);
    game().shot("boss4_entrance");

    const float before = boss().getPosition().x;
    run(1);
    // In one second the boss covers 1225 / 60, or about 20.4.
    EXPECT_NEAR(boss().getPosition().x - before, 1225.0f / 60, 0.1f);

    ASSERT_TRUE(runUntil([] { return hero().getNumLives() < 3 || hero().getIsDead(); }, 60));
    game().shot("boss4_catch");
    ASSERT_TRUE(runUntil([] { return hero().getIsDead(); }, 60));
    EXPECT_GE(game().timesPlayed("l04_boss"), 2);
    ASSERT_TRUE(runUntil([] { return !hero().getIsDead(); }));
    EXPECT_NEAR(boss().getPosition().x, lair.x, 1);

    run(4);
    EXPECT_GT(boss().getPosition().x, lair.x + 20) << "it runs again when the screen is clear";
    // The second chase starts without a pause, so the entrance is not played again after a death.
    // Leaving the level does reset it, as the next check shows.
    EXPECT_FALSE(isPaused());

    leaveAndReturn();
    EXPECT_FALSE(boss().getHasPlayedMiniMovie());
    // The fireflies lie 500 apart, near -295 and 205. The hero picks up the first on the way and
    // never gets as far as the second.
    EXPECT_EQ(census(), (Census{.loose = 1, .carried = 1}));
}

TEST_F(BossRunTest, IsNeverFarBehindAndKeepsToTheGroundPastUprightWalls)
{
    wakeTheBoss();
    ASSERT_TRUE(runUntil([] { return !isPaused(); }));
    tap();
    // The jump leaves the boss far behind, and a single frame has to bring it up to 2000 behind
    // the hero.
    teleport(units(200, 2));
    frame();
    EXPECT_NEAR(boss().getPosition().x, hero().getPosition().x - 2000, 0.01f);

    boss().fadeOutDidFinish();
    hero().getHitFromDamageSource(EDamageSource::KillBox, {});
    // Places the boss exactly on the box's upright left side, where two ground heights meet at one
    // x.
    boss().setPositionX(units(-100, 0).x);
    frame();
    // The higher ground wins: the box's top of 10 units is 70 as a position, and the boss's centre
    // is held 138 above it.
    EXPECT_EQ(boss().getPosition(), (Point{-700, 70 + 138}));
}

} // namespace
} // namespace kivo::test
