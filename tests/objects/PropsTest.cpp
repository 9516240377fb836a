/*
 * Checks the props of a level: checkpoints, breakable walls and the creatures with their speech
 * bubbles. Two tests leave the level and come back, to show that the last checkpoint and a broken
 * wall are remembered. The walls belong to level 9 itself, so that test builds its ground and
 * cannon around the level's own coordinates.
 */
#include "objects/props/BreakableWall.h"
#include "objects/props/BreakableWallExplosion.h"
#include "objects/props/Checkpoint.h"
#include "objects/props/SinglePNJ.h"
#include "scene/lighting/CLight.h"
#include "support/FireflyTest.h"

namespace kivo::test {
namespace {

using PropsTest = FireflyTest;

TEST_F(PropsTest, TheLastCheckpointPassedIsLitAndIsWhereTheLevelResumes)
{
    const auto checkpoint = [](int index) { return &listed<Checkpoint>(CHECKPOINT_KEY, index); };
    enter(LevelFixture().ground(-40, 80).checkpoint({15, 4}).checkpoint({40, 4}));
    run(2);
    walkTo(units(15, 0).x);
    EXPECT_TRUE(checkpoint(0)->getSwitchedOn());
    // Stopping 5 units short of the second checkpoint is near enough to light it, which puts out
    // the first together with its light.
    walkTo(units(35, 0).x);
    game().shot("checkpoints");
    EXPECT_FALSE(checkpoint(0)->getSwitchedOn() || checkpoint(0)->getLight()->getbVisible());

    leaveAndReturn();
    EXPECT_FALSE(checkpoint(0)->getSwitchedOn());
    EXPECT_TRUE(checkpoint(1)->getSwitchedOn() && checkpoint(1)->getLight()->getbVisible());
    EXPECT_EQ(checkpoint(1)->getLight()->getPos(), units(40, 4));
    // The hero comes back at the checkpoint itself, at 40 units, and not at the 35 where it left.
    EXPECT_FLOAT_EQ(hero().getPosition().x, units(40, 0).x);
}

TEST_F(PropsTest, AWallShakesAtAWalkAndBreaksForGoodAtACannonsSpeed)
{
    constexpr int TOWER_LEVEL = 9;
    const auto wall = [](int index) { return &listed<BreakableWall>(BREAKABLE_WALL_KEY, index); };
    const LevelFixture tower = LevelFixture()
                                   .startAt({-45, -183})
                                   .ground(-90, 30, -185)
                                   .cannon({.at = {-55, -183}, .angle = -1.3f, .propulsion = 60});
    enter(tower, TOWER_LEVEL);
    // Only the sideways part of the speed counts, in either direction, and it has to be above 182;
    // exactly 182 is not enough, whatever the height part is.
    EXPECT_FALSE(wall(0)->checkForce({182, 999}) || wall(0)->checkForce({-182, 0}));
    EXPECT_TRUE(wall(0)->checkForce({182.1f, 0}) && wall(0)->checkForce({-182.1f, 0}));

    run(2);
    const float restingX = wall(0)->getPosition().x;
    // Walking at 105 points a second is below that limit, so the wall is pushed from its place but
    // settles back.
    startWalking(+1);
    ASSERT_TRUE(runUntil([&] { return wall(0)->getPosition().x != restingX; }));
    stopWalking();
    game().shot("wall");
    run(1.5f);
    EXPECT_FALSE(wall(0)->getIsDestroyed());
    EXPECT_NEAR(wall(0)->getPosition().x, restingX, 2);

    // The cannon stands to the left of the start and points right, so the hero goes away from the
    // wall to be fired back at it.
    startWalking(-1);
    ASSERT_TRUE(runUntil([] { return hero().getSnappedTo() != nullptr; }));
    stopWalking();
    run(0.5f);
    tap();
    ASSERT_TRUE(runUntil([&] { return wall(0)->getIsDestroyed(); }, 3));
    run(0.1f);
    game().shot("wall_burst");
    EXPECT_EQ(game().findAll<Brick>().size(), 20u);
    run(2);
    EXPECT_FALSE(game().find<BreakableWallExplosion>());

    leaveAndReturn();
    EXPECT_TRUE(wall(0)->getIsDestroyed());
    // The second wall shows that the destroyed state is kept for each wall and not for the level
    // as a whole.
    EXPECT_FALSE(wall(1)->getIsDestroyed());
}

TEST_F(PropsTest, OnlyTheFirstLevelTakesItsCreaturesFromTheFile)
{
    const auto village = [](int creatures) {
        LevelFixture fixture;
        fixture.ground(-40, 40);
        for (int index = 0; index < creatures; ++index)
            fixture.creature({static_cast<float>(index) * 6 - 27, 2});
        return fixture;
    };

    enter(village(9), 1);
    run(2.5f);
    game().shot("creatures");
    std::string bubbles;
    for (const SinglePNJ* creature : game().findAll<SinglePNJ>())
        bubbles += creature->getHasDialog() ? std::to_string(creature->getTutorialIndex()) : "-";
    // One character for each creature in order: the second one shows tutorial 5, and a dash stands
    // for a creature without a dialog.
    EXPECT_EQ(bubbles, "05-2-3---");
    EXPECT_EQ(listed<SinglePNJ>(PNJ_KEY).getSpriteDialog()->getOpacity(), 0);

    enter(village(2), 1);
    EXPECT_EQ(game().findAll<SinglePNJ>().size(), 2u);

    // Level 7 ignores the nine creatures it is given and has a single unseen one at its own place;
    // level 6 has none.
    enter(village(9), 7);
    ASSERT_EQ(game().findAll<SinglePNJ>().size(), 1u);
    EXPECT_EQ(listed<SinglePNJ>(PNJ_KEY).getPosition(), (Point{0.24f, -83.31f}));
    EXPECT_FALSE(listed<SinglePNJ>(PNJ_KEY).isSpriteVisible());

    enter(village(9), 6);
    EXPECT_FALSE(game().find<SinglePNJ>());
}

} // namespace
} // namespace kivo::test
