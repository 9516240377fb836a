/*
 * Opens level exits and walks or teleports the hero into them, then checks the animation, the
 * saved progress and what is shown next. An exit reacts to the hero only after setOpen, and of
 * several exits only the one at index 0 ends the level. Reaching it marks the hero dead at once,
 * while the level window follows within a second.
 */
#include "objects/exits/LevelExit.h"

#include "engine/nodes/Label.h"
#include "objects/HeroLevelTest.h"
#include "progress/GameSaveManager.h"
#include "ui/screens/LoadingScene.h"
#include "ui/windows/LevelInfoWindow.h"

namespace kivo::test {
namespace {

class LevelExitTest : public HeroLevelTest {
public:
    static LevelExit& exit(int index = 0) { return listed<LevelExit>(LEVEL_EXIT_KEY, index); }
    static SingleLevelSaveFile saved(int level)
    {
        return GameSaveManager::sharedManager()->retrieveSaveFileForLevel(level);
    }
};

TEST_F(LevelExitTest, GrowsAndTurnsWithOneBurst)
{
    standIn(meadow().exit({12, 6}));
    EXPECT_FLOAT_EQ(exit().getScale(), 0.2f);
    game().shot("exit_closed");
    const std::size_t emitters = game().findAll<ParticleEmitter>().size();

    exit().setOpen(true, true);
    // The repeated call must not start a second burst, so three emitters are added and not six.
    exit().setOpen(true, true);
    EXPECT_EQ(game().findAll<ParticleEmitter>().size(), emitters + 3);
    run(0.25f);
    game().shot("exit_burst");
    run(0.75f);
    EXPECT_NEAR(exit().getChildren().back()->getRotation(), -36, 0.7f);
    run(1.2f);
    EXPECT_FLOAT_EQ(exit().getScale(), 1);
    EXPECT_EQ(game().findAll<ParticleEmitter>().size(), emitters);
    game().shot("exit_open");
}

TEST_F(LevelExitTest, OnlyTheFirstExitCountsAndOnlyWhenOpen)
{
    standIn(meadow().exit({10, 3}).exit({25, 3}));
    exit(1).setOpen(true, false);
    // At 105 points a second this covers up to 262 points, past the open second exit at 175, which
    // must do nothing.
    walk(+1, 2.5f);
    EXPECT_FALSE(hero().getIsDead());

    exit().setOpen(true, false);
    startWalking(-1);
    ASSERT_TRUE(runUntil([] { return hero().getIsDead(); }, 3));
    EXPECT_TRUE(saved(PLAIN_LEVEL).getBIsUnlocked());
    EXPECT_FALSE(hud().getLevelWindow()->isVisible());
    run(0.9f);
    EXPECT_FALSE(hero().isVisible());
    EXPECT_TRUE(hud().getLevelWindow()->isVisible());
    EXPECT_EQ(game().timesPlayed("level_ended"), 1);

    // The hero's clock has to survive a reload of the finished level, while resetLevel sets the
    // saved time back to 0.
    const float clock = hero().getSecondsAlive();
    reload();
    EXPECT_NEAR(hero().getSecondsAlive(), clock, 0.05f);

    hero().resetLevel();
    frame();
    EXPECT_TRUE(game().find<LoadingScene>());
    EXPECT_EQ(saved(PLAIN_LEVEL).getTimeTaken(), 0);
}

TEST_F(LevelExitTest, TheFirstLevelsExitIsLabelledAndLeadsToTheMovie)
{
    standIn(meadow().exit({12, 4}), 1);
    exit().setOpen(true, false);
    // The label is the exit's last child, so it is found by position and then checked by type.
    const auto* label = dynamic_cast<Label*>(exit().getChildren().back().get());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "EXIT");
    game().shot("exit_label");

    teleport(exit().getPosition());
    ASSERT_TRUE(runUntil([&] { return !game().host().videos.empty(); }));
    EXPECT_TRUE(saved(1).getBIsUnlocked());
}

TEST_F(LevelExitTest, AnExitTakenOffTheStageKeepsItsPlace)
{
    standIn(meadow().exit({2, 3}).exit({50, 3}));
    // The frames that follow must not move an exit that has left its parent.
    exit().removeFromParent();
    run(0.1f);
    EXPECT_EQ(exit().getPosition(), units(2, 3));
}

} // namespace
} // namespace kivo::test
