/*
 * Checks how fireflies are counted, collected and kept between visits to a level. The first test
 * drives a FireflyCarrier alone, with listeners that write to one shared list; the others play a
 * small level and compare a census of loose and carried fireflies. Leaving and returning, or
 * reloading, is what shows that a count was saved and not just held in memory.
 */
#include "objects/fireflies/FireflyCarrier.h"
#include "support/FireflyTest.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both listeners append to the same vector, so the order of its entries is the order of the calls
// across them. The vector is held by reference and must outlive the listener.
class Listener final : public FireflyCarrierDelegate {
public:
    Listener(std::string name, std::vector<std::string>& heard) : m_name(std::move(name)), m_heard(heard) {}

    void carrierDidIncrementFirefly() override { m_heard.push_back(m_name + " +"); }
    void carrierDidDecrementFirefly() override { m_heard.push_back(m_name + " -"); }
    void carrierDidReachMaxFireflies() override { m_heard.push_back(m_name + " full"); }
    void carrierDidReachMinFireflies() override { m_heard.push_back(m_name + " empty"); }

private:
    std::string m_name;
    std::vector<std::string>& m_heard;
};

TEST(FireflyCarrierTest, StaysWithinItsBoundsAndTellsTheDelegateFirst)
{
    std::vector<std::string> heard;
    Listener delegate("delegate", heard);
    Listener next("next", heard);
    FireflyCarrier carrier;
    carrier.initWithDelegate(&delegate, 2);

    carrier.decrementFirefly();
    EXPECT_THAT(heard, IsEmpty()) << "an empty carrier speaks only to two listeners";

    carrier.setnextResponder(&next);
    for (int i = 0; i < 3; ++i)
        carrier.incrementFirefly();
    EXPECT_EQ(carrier.getnumberOfFireflies(), 2);
    // The increment that reaches the limit of 2 reports "full" in place of "+", and the third,
    // which changes nothing, reports "full" again. Taking the list with exchange leaves it empty
    // for the next part.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("delegate +", "next +", "delegate full", "next full", "delegate full", "next full"));

    // Setting the count directly tells nobody. The step from 1 to 0 is reported as "-", and only
    // the next one, which finds nothing to take, as "empty".
    carrier.setnumberOfFireflies(1);
    carrier.decrementFirefly();
    carrier.decrementFirefly();
    EXPECT_EQ(carrier.getnumberOfFireflies(), 0);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("delegate -", "next -", "delegate empty", "next empty"));

    // The next responder is still set, but without a delegate it hears nothing either.
    carrier.setdelegate(nullptr);
    carrier.incrementFirefly();
    EXPECT_THAT(heard, IsEmpty());
}

using FirefliesTest = FireflyTest;

TEST_F(FirefliesTest, ThoseCollectedStayCollectedAndTheOthersStayPut)
{
    // The third argument is the step between neighbours: three stand at x 10, 13 and 16, and two
    // above each other at heights 2 and 7, the upper one needing the jump below.
    enter(LevelFixture().ground(-40, 80).fireflies(3, {10, 2}, {3, 0}).fireflies(2, {-20, 2}, {0, 5}));
    run(2);
    game().shot("fireflies");
    const Weak<Firefly> first = &listed<Firefly>(FIREFLIES_KEY);
    walkTo(units(20, 0).x);
    run(1);

    EXPECT_EQ(census(), (Census{.loose = 2, .carried = 3}));
    EXPECT_EQ(game().timesPlayed("catch_bonus"), 3);
    EXPECT_FALSE(first) << "a collected firefly is destroyed";

    leaveAndReturn();
    EXPECT_EQ(census(), (Census{.loose = 2, .carried = 3}));
    EXPECT_EQ(listed<Firefly>(FIREFLIES_KEY, 1).getPosition(), units(-20, 7));

    walkTo(units(-20, 0).x);
    jump();
    run(2);
    leaveAndReturn();
    EXPECT_EQ(census(), (Census{.carried = 5})) << "an empty list of remaining ones is not a fresh level";
}

TEST_F(FirefliesTest, AChaseSpeedsUpAndEndsWithTheHerosDeathOrTheLevel)
{
    enter(LevelFixture().ground(-40, 80).fireflies(3, {60, 1.1f}));
    land();
    Firefly& firefly = listed<Firefly>(FIREFLIES_KEY);
    firefly.startChase();
    // The step grows by 0.1 each frame, so exactly one frame may pass between the two positions.
    for (const float expectedStep : {1.0f, 1.1f, 1.2f}) {
        const Point before = firefly.getPosition();
        frame();
        EXPECT_NEAR(before.distanceTo(firefly.getPosition()), expectedStep, 0.001f);
    }

    hero().getHitFromDamageSource(EDamageSource::KillBox, {});
    run(0.1f);
    // The chase was cut short by the death, yet its firefly counts as carried; the two that were
    // not chasing stay loose.
    EXPECT_EQ(census(), (Census{.loose = 2, .carried = 1}));

    listed<Firefly>(FIREFLIES_KEY).startChase();
    leaveAndReturn();
    EXPECT_EQ(census(), (Census{.loose = 1, .carried = 2}));
}

TEST_F(FirefliesTest, TheLastOneOfAReplayedLevelIsNotSavedTwice)
{
    const int total = GameSaveManager::numFirefliesForLevel(PLAIN_LEVEL);
    enter(LevelFixture().ground(-40, 80).fireflies(total, {20, 2}));
    // Completing the level before anything is collected makes the visit after the reload a replay.
    hero().completeCurrentLevel();
    reload();

    walkTo(units(20, 0).x);
    ASSERT_TRUE(runUntil([&] { return carried() == total; }));
    game().restart();
    reload();
    EXPECT_EQ(census(), (Census{.carried = total}));
}

} // namespace
} // namespace kivo::test
