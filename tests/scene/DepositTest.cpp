/*
 * Gives the hero a known number of fireflies, holds the deposit button for measured times and
 * checks where the fireflies end up. enterGarden() builds the level and hands them out; carried(),
 * inFlower() and counts() then show the load, the first flower and the level's totals. Timing
 * matters: fireflies go singly at first and in a burst after the fifth. Filling flowers can pause
 * the game, so longer tests wait for the pause to end.
 */
#include "Near.h"
#include "frame/GameManager.h"
#include "objects/exits/LevelExit.h"
#include "objects/flowers/Flower.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "scene/effects/BurstParticles.h"
#include "scene/lighting/GameLightings.h"
#include "support/LevelTest.h"

namespace kivo::test {

class DepositTest : public LevelTest {
protected:
    static constexpr float FLOWER_SPACING = 30;

    /// As many flowers as the level is meant to have, the first where the hero starts.
    void enterGarden(int fireflies)
    {
        // The flowers stand 30 units apart from x = 100 on, so the next one is at 130 and out of
        // the way of the first.
        LevelFixture fixture = LevelFixture().startAt({100, 2}).ground(0, 400).exit({50, 5});
        for (int i = 0; i < GameSaveManager::numFlowersForLevel(PLAIN_LEVEL); ++i)
            fixture.flower({.at = {100 + FLOWER_SPACING * static_cast<float>(i), 3}});
        enter(fixture);
        land();
        giveFireflies(fireflies);
    }

    static Flower& flower(int index = 0) { return listed<Flower>(FLOWERS_KEY, index); }
    static int inFlower() { return flower().getFireflyCarrier()->getnumberOfFireflies(); }
    static SingleLevelFireflyInfo& counts() { return *GameSaveManager::sharedManager()->getSingleLevelFireflyInfo(); }

    void goToFlower(int index)
    {
        teleport(flower(index).getPosition());
        land();
    }
};

TEST_F(DepositTest, GoesOneByOneWithABurstAfterTheFifthThatLeavesTheLast)
{
    enterGarden(20);
    // Nothing has arrived after 0.45 seconds, four fireflies after 2.45 and the fifth by 2.6. The
    // burst then brings at least five more within 0.3 seconds.
    pressButton();
    run(0.45f);
    EXPECT_EQ(inFlower(), 0);
    run(2.0f);
    EXPECT_EQ(inFlower(), 4);
    run(0.15f);
    EXPECT_EQ(inFlower(), 5);
    run(0.3f);
    EXPECT_GE(inFlower(), 10);
    game().shot("deposit");
    run(3);
    EXPECT_TRUE(flower().getIsSwitchedOn());
    // The flower is full with 15, so 20 - 15 = 5 stay with the hero, and the collected count falls
    // to match.
    EXPECT_EQ(carried(), 5);
    EXPECT_EQ(counts().getNumFirefliesCollected(), 5);
    EXPECT_EQ(counts().getNumFirefliesDeposited(), 15);
    EXPECT_TRUE(registry().arraySpriteWithKey(DEPOSITED_FIREFLIES_KEY).empty());
}

TEST_F(DepositTest, ABurstKeepsOneBackAndEndsWithTheRelease)
{
    enterGarden(12);
    holdButton(2.99f);
    // The burst stops at 11 of 12, since the last firefly is held back from it.
    EXPECT_EQ(inFlower(), 11);

    giveFireflies(20);
    goToFlower(1);
    holdButton(2.6f);
    run(1);
    EXPECT_EQ(flower(1).getFireflyCarrier()->getnumberOfFireflies(), 5);
    // The hero had 1 left and got 20. Five went in before the release, so 21 - 5 = 16 remain and
    // no burst follows.
    EXPECT_EQ(carried(), 16);
}

TEST_F(DepositTest, SparksShowAtTheFlowerEvenAfterTheRelease)
{
    enterGarden(3);
    holdButton(0.6f);
    ASSERT_TRUE(runUntil([&] { return game().find<FireflyDisappearParticle>() != nullptr; }, 1));
    // The flower stands at (100, 3), so the sparks appear 1.5 units above its position.
    EXPECT_TRUE(isNear(game().find<FireflyDisappearParticle>()->getPosition(), units(100, 4.5f)));
}

TEST_F(DepositTest, PausingWaitsForTheRelease)
{
    enterGarden(3);
    pressButton();
    // A second finger taps the pause corner while the first still holds the button, and this must
    // have no effect.
    game().tap(Point{90, 650}, 1);
    EXPECT_FALSE(isPaused());
    letGo();
    pause();
    EXPECT_TRUE(isPaused());
}

TEST_F(DepositTest, DeathEndsItAndTheLaterReleaseFindsNoFlower)
{
    enterGarden(3);
    pressButton();
    hero().getHitFromDamageSource(EDamageSource::KillBox, {});
    run(1.2f);
    // Depositing holds pausing back, and death has to lift that even though the finger is still
    // down.
    EXPECT_FALSE(GameManager::sharedManager()->getBIsPauseDisabled());
    letGo();
    EXPECT_EQ(carried(), 3);
}

TEST_F(DepositTest, TheGameGoesOnAfterTheExitOpensEvenIfTheFingerNeverLifts)
{
    enterGarden(60);
    // With 45 already deposited, the 15 that fill this flower bring the total to 60 and open the
    // exit. The button is deliberately not released afterwards.
    counts().setNumFirefliesDeposited(45);
    pressButton();
    ASSERT_TRUE(runUntil(isPaused, 10));
    ASSERT_TRUE(runUntil([] { return !isPaused(); }, 20));
    EXPECT_TRUE(listed<LevelExit>(LEVEL_EXIT_KEY).getBIsOpen());
}

TEST_F(DepositTest, LightingEveryFlowerLiftsTheDarknessForGood)
{
    // Seven flowers of 15 take exactly 105 fireflies.
    enterGarden(105);
    for (int index = 0; index < 7; ++index) {
        EXPECT_TRUE(level().getLightings()->isVisible());
        goToFlower(index);
        holdButton(4);
        // The game may pause after a flower is lit, and the hero can go on to the next one only
        // when that is over.
        ASSERT_TRUE(runUntil([] { return !isPaused(); }));
    }
    run(5);
    EXPECT_FALSE(level().getLightings()->isVisible());
    EXPECT_TRUE(game().host().wasPosted(AchievementId::FlowersAllLitInLevel));

    quit();
    reload();
    EXPECT_FALSE(level().getLightings()->isVisible());
    EXPECT_FALSE(GameSaveManager::sharedManager()->retrieveSaveFileForLevel(PLAIN_LEVEL).getBIsUnlocked())
        << "only the exit completes a level for the first time";
}

TEST_F(DepositTest, TheLastFireflyCompletesOnlyALevelThatWasCompletedBefore)
{
    enterGarden(105);
    EXPECT_EQ(game().host().countOf("saveToCloud"), 0);

    GameSaveManager::sharedManager()->wipeSavedDataForLevel(PLAIN_LEVEL);
    reload();
    hero().completeCurrentLevel();
    reload();
    giveFireflies(104);
    // Counted after the 104th firefly, so the one extra save can come only from the last.
    const int saves = game().host().countOf("saveToCloud");
    giveFireflies(1);
    EXPECT_EQ(game().host().countOf("saveToCloud"), saves + 1);
}

TEST_F(DepositTest, HoardingTakesFiftyWithEveryFlowerEmpty)
{
    enterGarden(49);
    // One firefly goes into a flower. The hero then carries 48 + 5 = 53, yet gets no award because
    // that flower is no longer empty.
    holdButton(0.6f);
    giveFireflies(5);
    EXPECT_FALSE(game().host().wasPosted(AchievementId::Hoarder));

    enterGarden(49);
    EXPECT_FALSE(game().host().wasPosted(AchievementId::Hoarder));
    giveFireflies(1);
    EXPECT_TRUE(game().host().wasPosted(AchievementId::Hoarder));
}

TEST_F(DepositTest, TheGiantFlowerTakesSeventyAndNoMore)
{
    enter(LevelFixture().startAt({32, 6}).ground(-90, 90, 4).exit({60, 10}), 7);
    land();
    giveFireflies(90);
    run(4);
    ASSERT_TRUE(runUntil([] { return !isPaused(); }));
    run(1);
    pressButton();
    ASSERT_TRUE(runUntil([] { return listed<GiantFlower>(GIANT_FLOWER_KEY).getBIsSwitchedOn(); }));
    run(20);
    // The giant flower took 70 of the 90, and the rest stays with the hero although the button is
    // still held.
    EXPECT_EQ(carried(), 20);
    EXPECT_FALSE(isPaused());
    EXPECT_FALSE(level().getLightings()->isVisible());
    // Lighting the giant flower lifts the darkness but does not count towards the award for
    // ordinary flowers.
    EXPECT_FALSE(game().host().wasPosted(AchievementId::FlowersAllLitInLevel));
}

} // namespace kivo::test
