/*
 * Plays the two kinds of flower that take fireflies from the hero: the ordinary one, lit by 15,
 * and the giant one, lit by 70. Tests press the button or touch the flower, let time pass, and
 * compare the census before and after leaving the level, since deposits have to survive in the
 * save. Lighting can set off a scene that pauses play, either to show the exit opening or to
 * switch magnets on, and the tests check that play resumes while the input is still held.
 */
#include "objects/exits/LevelExit.h"
#include "objects/flowers/Flower.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/polarity/Magnet.h"
#include "scene/GameCamera.h"
#include "scene/lighting/CLight.h"
#include "support/FireflyTest.h"

namespace kivo::test {
namespace {

class FlowersTest : public FireflyTest {
public:
    /// The hero starts at the last of four flowers, far from the exit.
    static LevelFixture meadow()
    {
        LevelFixture fixture;
        fixture.ground(-150, 150).exit({120, 5});
        for (const float x : {-90, -60, -30, 0})
            fixture.flower({.at = {x, 4}});
        return fixture;
    }

    static Flower& flower(int index) { return listed<Flower>(FLOWERS_KEY, index); }
    static int countOf(int index) { return flower(index).getFireflyCarrier()->getnumberOfFireflies(); }
    static LevelExit& exit() { return listed<LevelExit>(LEVEL_EXIT_KEY); }

    /// Comes back to a level whose save holds these counts.
    void resumeWith(const std::vector<int>& counts)
    {
        for (std::size_t index = 0; index < counts.size(); ++index)
            flower(static_cast<int>(index)).getFireflyCarrier()->setnumberOfFireflies(counts[index]);
        leaveAndReturn();
        land();
    }
};

TEST_F(FlowersTest, DepositsSurviveLeavingAndTheFifteenthLightsTheFlower)
{
    enter(meadow().fireflies(20, {0, 3}));
    run(2.5f);
    game().shot("flower_button");
    holdButton(1.7f);
    EXPECT_EQ(census(), (Census{.carried = 17, .deposited = 3}));

    leaveAndReturn();
    EXPECT_EQ(census(), (Census{.carried = 17, .deposited = 3}));
    EXPECT_EQ(countOf(3), 3);
    // Three deposits are enough for the first glow at full size, while the second has not begun to
    // grow.
    EXPECT_FLOAT_EQ(flower(3).getBatchNodeFlowerGlow()->getChildByTag(0)->getScale(), 1);
    EXPECT_FLOAT_EQ(flower(3).getBatchNodeFlowerGlow()->getChildByTag(1)->getScale(), 0);

    run(2);
    pressButton();
    ASSERT_TRUE(runUntil([] { return flower(3).getIsSwitchedOn(); }));
    run(0.45f);
    game().shot("flower_burst");
    // The button stays down for almost three seconds after the flower lights, and still 5 of the
    // 20 are carried afterwards: a lit flower takes no more.
    run(2.5f);
    letGo();
    game().shot("flower_lit");
    EXPECT_EQ(census(), (Census{.carried = 5, .deposited = 15}));
    EXPECT_FALSE(flower(3).getIsShowingButton());
    EXPECT_FLOAT_EQ(flower(3).getLight()->getRadius(), 350);
    EXPECT_FALSE(isPaused() || exit().getBIsOpen()) << "15 of 105 is too few for the exit";

    leaveAndReturn();
    run(1);
    EXPECT_TRUE(flower(3).getIsSwitchedOn());
    // The one time counted is from the first visit, so coming back added none.
    EXPECT_EQ(game().timesPlayed("light"), 1) << "it is restored without a fanfare";
}

TEST_F(FlowersTest, TheQuotaOpensTheExitAndPlayResumesWithTheButtonStillHeld)
{
    enter(meadow());
    // The quota is 55 % of 105, or 57.75, so 58 is the first count that opens the exit. These add
    // up to 59, and the exit is open as soon as the level loads.
    resumeWith({15, 15, 15, 14});
    EXPECT_TRUE(exit().getBIsOpen()) << "59 of 105 is over 55 %";

    resumeWith({15, 15, 13, 14});
    ASSERT_FALSE(exit().getBIsOpen()) << "57 of 105 is not";
    // One firefly is enough: it brings the last flower from 14 to 15 and the total from 57 to 58.
    // The second must still be carried after the scene, though the button was never released.
    giveFireflies(2);
    pressButton();
    ASSERT_TRUE(runUntil(isPaused, 2));
    ASSERT_TRUE(runUntil([] { return exit().getBIsOpen(); }));
    EXPECT_TRUE(camera().checkPointInsideCamera(exit().getPosition()));
    run(1.9f);
    game().shot("flower_opens_exit");

    ASSERT_TRUE(runUntil([] { return !isPaused(); }));
    EXPECT_EQ(camera().getObjFollowed(), &hero());
    EXPECT_EQ(census(), (Census{.carried = 1, .deposited = 58}));
    letGo();
    // Walking shows that the hero obeys the controls again.
    walkTo(50);
}

TEST_F(FlowersTest, ImpossibleSavedCountsAreClampedAndALevelMayLackAnExit)
{
    enter(LevelFixture()
              .ground(-150, 150)
              .flower({.at = {0, 4}})
              .flower({.at = {-30, 4}, .lit = true})
              .flower({.at = {-60, 4}})
              .flower({.at = {-90, 4}})
              .flower({.at = {-120, 4}}));
    // The third count is cut to 15 and the fourth raised to 0, so the saved total is 14 + 15 + 15
    // + 0 + 15 = 59. One more deposit lights the first flower and makes 60, above the quota, but
    // with no exit to show there is no pause.
    resumeWith({14, 15, 2000000000, -3, 15});
    EXPECT_EQ(countOf(2), 15);
    EXPECT_EQ(countOf(3), 0);

    giveFireflies(1);
    holdButton(4);
    EXPECT_EQ(census().deposited, 60);
    EXPECT_FALSE(isPaused());
}

class GiantFlowerTest : public FireflyTest {
public:
    static constexpr int LEVEL = 7;

    void enterUnderTheFlower(int magnets)
    {
        LevelFixture fixture;
        fixture.startAt({32, 2}).ground(0, 60).exit({}).fireflies(70, {32, 3});
        // The magnets stand far to the left of the ground, out of the hero's way; only their index
        // in the list matters.
        for (int index = 0; index < magnets; ++index)
            fixture.magnet({.at = {-200, static_cast<float>(index) * 10}});
        enter(fixture, LEVEL);
        run(2.5f);
    }

    static GiantFlower& giant() { return listed<GiantFlower>(GIANT_FLOWER_KEY); }
    static bool isMagnetOn(int index) { return registry().getPolarizedObjects().at<Magnet>(index)->getIsPolarityOn(); }
};

TEST_F(GiantFlowerTest, SeventyFirefliesOverTwoVisitsSwitchTheMagnetsOn)
{
    // Nineteen magnets give the indices 0 to 18, just enough to look at 12 and 17, which wait for
    // the flower, and at their neighbours 11 and 18, which do not.
    enterUnderTheFlower(19);
    game().shot("giant_flower");
    EXPECT_TRUE(isMagnetOn(11) && isMagnetOn(18));
    EXPECT_FALSE(isMagnetOn(12) || isMagnetOn(17));

    downAt(giant().getPosition());
    run(4);
    upAt(giant().getPosition());
    const Census halfWay = census();
    // The exact number depends on how fast deposits run, so only a lower bound is asked for; the
    // sum of 70 below shows that none got lost.
    ASSERT_GT(halfWay.deposited, 10);
    leaveAndReturn();
    EXPECT_EQ(census(), halfWay);
    EXPECT_EQ(halfWay.carried + giant().getFireflyCarrier()->getnumberOfFireflies(), 70);

    run(2);
    downAt(giant().getPosition());
    ASSERT_TRUE(runUntil(isPaused));
    run(0.6f);
    game().shot("giant_flower_burst");
    ASSERT_TRUE(runUntil([] { return !isPaused(); })) << "the finger is still down";
    upAt(giant().getPosition());
    run(3);
    game().shot("giant_flower_lit");
    EXPECT_EQ(census(), (Census{.deposited = 70}));
    EXPECT_TRUE(isMagnetOn(12) && isMagnetOn(17));

    leaveAndReturn();
    run(3);
    EXPECT_TRUE(giant().getBIsSwitchedOn() && isMagnetOn(12) && isMagnetOn(17));
    EXPECT_FALSE(isPaused());
    EXPECT_FLOAT_EQ(giant().getBatchNodeFlowerGlow()->getChildByTag(6)->getScale(), 2.7f);
}

TEST_F(GiantFlowerTest, CopesWithTooFewMagnetsAndAnImpossibleSavedCount)
{
    // Without magnets the indices 12 to 17 do not exist, and lighting the flower must cope with
    // that.
    enterUnderTheFlower(0);
    giant().getFireflyCarrier()->setnumberOfFireflies(2000000000);
    leaveAndReturn();
    EXPECT_TRUE(giant().getBIsSwitchedOn());
    EXPECT_EQ(census().deposited, 70);
}

} // namespace
} // namespace kivo::test
