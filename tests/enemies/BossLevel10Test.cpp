/*
 * Plays level 10, where attackers hold fireflies and keep flowers from taking any. The tests put
 * attackers out of action, by shots thrown back at them or by calling die, and then look at what
 * the flowers accept. A census of fireflies before and after leaveAndReturn shows what the save
 * keeps. The last test feeds four flowers in turn and follows the game through the portal to the
 * movie and the credits.
 */
#include "enemies/bosses/BossLevel10.h"

#include "enemies/Attacker.h"
#include "objects/flowers/Flower.h"
#include "objects/polarity/Coil.h"
#include "support/FireflyTest.h"
#include "ui/screens/CreditsScene.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

class BossLevel10Test : public FireflyTest {
public:
    static constexpr int LEVEL = 10;
    // Once this attacker and the carrier before it are dead, the first flower takes fireflies.
    // With four flowers the guards are 1, 4, 7 and 10, three places apart.
    static constexpr int GUARD = 1;

    /// The hero stands under the first flower's attack points.
    static LevelFixture firstCorner()
    {
        return LevelFixture().startAt({-85.7f, 86}).ground(-120, -50, 84).flower({.at = {-85.7f, 88}});
    }

    static Attacker& attacker(int index) { return listed<Attacker>(KEY_LIST_ATTACKER, index); }
    static Flower& flower(int index = 0) { return listed<Flower>(FLOWERS_KEY, index); }

    void shootDown(int index)
    {
        // The hero meets three shots at a time and can throw only one.
        for (int shots = 0; shots < 3 && !attacker(index).getIsDead(); ++shots) {
            // Lives are refilled before each throw, so that hits from the other shots cannot add
            // up to a death.
            hero().resetLives();
            throwNextShotAt(attacker(index));
        }
        ASSERT_TRUE(attacker(index).getIsDead());
    }
};

TEST_F(BossLevel10Test, ThrownShotsFreeFirefliesAndFlowersAndThatIsSaved)
{
    enter(firstCorner(), LEVEL);
    EXPECT_EQ(census(), (Census{.held = 16}));
    EXPECT_FALSE(flower().getCanDepositFireflies());
    run(5);
    game().shot("attack_points");

    shootDown(0);
    run(0.15f);
    game().shot("attack_point_burst");
    run(0.5f);
    // The first attacker sets 2 of the 16 fireflies loose, which leaves 14 held.
    EXPECT_EQ(census(), (Census{.loose = 2, .held = 14}));
    listed<Firefly>(FIREFLIES_KEY).makeCollected();
    shootDown(GUARD);
    run(0.6f);
    EXPECT_TRUE(flower().getCanDepositFireflies());
    EXPECT_FLOAT_EQ(flower().getScale(), 1);
    EXPECT_NEAR(flower().getPosition().y, units(0, 88).y, 0.01f);

    leaveAndReturn();
    // The total stays 16. One of the two loose fireflies was collected and is carried; the other
    // is held again, which makes 14 + 1 = 15, and attacker 0 is back alive to hold it. The guard
    // stays dead and hidden.
    EXPECT_EQ(census(), (Census{.held = 15, .carried = 1}));
    EXPECT_EQ(attacker(0).getAttackerType(), AttackerType::RebuiltCarrier);
    EXPECT_FALSE(attacker(0).getIsDead());
    EXPECT_TRUE(attacker(GUARD).getIsDead() && !attacker(GUARD).isVisible());
    EXPECT_TRUE(flower().getCanDepositFireflies());
}

TEST_F(BossLevel10Test, AttackPointsHurtOnContactAndEmptiedOnesStayEmpty)
{
    enter(LevelFixture().startAt({-100, 100}).ground(-120, -50, 98), LEVEL);
    startWalking(+1);
    ASSERT_TRUE(runUntil([] { return hero().getNumLives() == 2; }, 2));
    stopWalking();

    // With the points dead and their 16 fireflies collected, the return must find 16 carried and
    // none held; a refilled point would show up as held.
    for (Attacker* point : registry().all<Attacker>(KEY_LIST_ATTACKER))
        point->die();
    run(1);
    for (Firefly* firefly : registry().all<Firefly>(FIREFLIES_KEY))
        firefly->makeCollected();
    leaveAndReturn();
    EXPECT_EQ(census(), (Census{.carried = 16}));
}

/// Also played without the portal's picture, which makes its centre far smaller than one step of the hero.
class EndingTest : public BossLevel10Test, public ::testing::WithParamInterface<bool> {};

TEST_P(EndingTest, TheFourthFlowerOpensThePortalToTheMovieAndTheCredits)
{
    // An empty file takes the picture's place. It has to be written before enter loads the level.
    if (!GetParam())
        game().assets().write("Content_Texture_Boss_Level10_dark_portal.png", "");
    LevelFixture fixture;
    fixture.startAt({-30, 2}).ground(-150, 150).exit({100, 4}).magnet({.at = {15, 20}}).coil({.at = {20, 15}});
    for (const float x : {-30, -60, -90, -120})
        fixture.flower({.at = {x, 4}});
    enter(fixture.fireflies(60, {-30, 3}), LEVEL);
    // With their guards gone, the four flowers can be fed straight away.
    for (const int guard : {1, 4, 7, 10})
        attacker(guard).die();
    run(2.5f);

    // The button is held until the flower switches on. The game must still be running before each
    // of the four, and is paused once the last is lit.
    for (int index = 0; index < 4; ++index) {
        EXPECT_FALSE(isPaused());
        walkTo(flower(index).getPosition().x);
        run(0.5f);
        pressButton();
        ASSERT_TRUE(runUntil([&] { return flower(index).getIsSwitchedOn(); }));
        letGo();
    }
    EXPECT_TRUE(isPaused());
    EXPECT_TRUE(GameSaveManager::sharedManager()->retrieveSaveFileForLevel(LEVEL).getBIsUnlocked());

    // The Ref keeps the coil alive after it leaves the scene, so its parent and its absence from
    // both registry lists can still be checked.
    const Ref<Coil> coil = &listed<Coil>(COILS_KEY);
    ASSERT_TRUE(runUntil([&] { return !coil->getParent(); }));
    EXPECT_FALSE(registry().getArrayObjectCullingList().contains(coil) ||
                 registry().getPolarizedObjects().contains(coil));
    run(4);
    game().shot("portal");

    ASSERT_TRUE(runUntil([&] { return !game().host().videos.empty(); }));
    EXPECT_THAT(game().host().videos, ::testing::ElementsAre("fin1"));
    EXPECT_LT(hero().getPosition().distanceTo(units(0, 10)), 35);

    // The test host merely records the request for a video, so the test itself has to report the
    // end that brings on the credits.
    game().runtime().videoFinished();
    run(0.1f);
    EXPECT_TRUE(game().find<CreditsScene>());
}

INSTANTIATE_TEST_SUITE_P(PortalPicture, EndingTest, ::testing::Bool());

} // namespace
} // namespace kivo::test
