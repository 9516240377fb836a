/*
 * Plays the shipped level pack by touch at three window sizes and takes pictures on the way. One
 * tour goes from a new game through the ring, the map, a level and its windows to a restart with
 * saved progress; the other starts from a late save. The helpers tap without looking where they
 * are, so each has to be called on the screen where the step before it ended.
 */
#include "MenuTest.h"
#include "ui/screens/CreditsScene.h"
#include "ui/screens/LoadingScene.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/UniverseMap.h"
#include "ui/screens/WorldMap.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/LevelInfoWindow.h"
#include "ui/windows/OptionsWindow.h"

namespace kivo::test {
namespace {

/// Visits every screen and window of the shipped game by touch, on each class of screen.
class Tour : public MenuTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override { launch({.windowSize = GetParam(), .wholePack = true}); }

    void TearDown() override
    {
        // EXPECT carries on after a failure, so one run reports all such lines in the log.
        for (const std::string& line : game().log())
            EXPECT_FALSE(line.starts_with("missing") || line.starts_with("unreadable")) << line;
    }

    // The window's height leads the name, as in "540-ring", and keeps the pictures of the three
    // sizes apart.
    void look(const std::string& name) { game().shot(std::to_string(static_cast<int>(winSize().height)) + "-" + name); }

    /// A step that the rest depends on.
    template <class T>
    void arriveAt(const std::string& name, float settleSeconds = 0)
    {
        // The throw ends the whole test. ASSERT would only leave this helper, and the later steps
        // would tap on the wrong screen.
        if (!reaches<T>())
            throw std::runtime_error("never arrived at " + name);
        run(settleSeconds);
        look(name);
    }

    void turnTheRingAndEnterTheMap()
    {
        arriveAt<UniverseMap>("ring");
        swipe(SCREEN_CENTRE, {140, 140});
        run(1.5f);
        EXPECT_TRUE(caption("      w o r l d   2\nc o m i n g   s o o n"));
        look("ring-turned");
        // The opposite swipe brings world 1 back to the front, since world 2 cannot be entered.
        swipe(SCREEN_CENTRE, {-140, -140});
        run(1.5f);
        tapCaption("w o r l d   1");
        arriveAt<WorldMap>("map", 6);
    }

    void changeVolumesInThePauseMenu()
    {
        pause();
        arriveAt<LevelInfoWindow>("pause");
        tapScreen(PAUSE_SETTINGS);
        tapPanel(panel::SOUND_UP, 3);
        tapPanel(panel::MUSIC_DOWN, 3);
        arriveAt<OptionsWindow>("options");
        tapPanel(panel::SAVE);
        // SAVE closes only the options; the game stays paused until CONTINUE.
        EXPECT_TRUE(isPaused());
        tapPanel(panel::CONTINUE);
        EXPECT_FALSE(isPaused());
    }

    void quitToTheMap()
    {
        pause();
        tapPanel(panel::QUIT);
        arriveAt<ConfirmWindow>("quit");
        tapPanel(panel::YES);
        arriveAt<WorldMap>("map");
    }

    void resetTheLevel()
    {
        ASSERT_TRUE(saves().hasRecordForLevel(1));
        // The record makes this tap open the level window rather than load the level. The window
        // stays open after the reset, and the tour goes on from its CONTINUE button.
        tapCaption("l e v e l   1");
        tapPanel(panel::RESET);
        arriveAt<ConfirmWindow>("reset");
        tapPanel(panel::YES);
        EXPECT_FALSE(saves().hasRecordForLevel(1));
        look("after-reset");
    }
};

TEST_P(Tour, FromANewGameToASecondStart)
{
    arriveAt<MainMenu>("title-new");
    tapScreen(title::PLAY);
    turnTheRingAndEnterTheMap();
    // Level 1 has not been visited yet, so the tap loads it at once; the same tap at the end of
    // the tour opens the level window.
    tapScreen(SCREEN_CENTRE);
    arriveAt<LoadingScene>("loading");
    arriveAt<GameLayer>("level", 2);
    changeVolumesInThePauseMenu();
    quitToTheMap();
    resetTheLevel();

    // The reset took the only record; play again, so that there is something to continue.
    tapPanel(panel::CONTINUE);
    arriveAt<GameLayer>("level", 2);
    quitToTheMap();
    tapCaption("m a i n   m e n u");
    tapScreen(title::CREDITS);
    arriveAt<CreditsScene>("credits", 14);
    tapCaption("back");
    arriveAt<MainMenu>("title");

    game().restart();
    frame();
    // The steps saved in the pause menu must outlive the restart. Each music step below 10 halves
    // the volume, so step 5 gives 1/32.
    EXPECT_EQ(saves().retrieveOptionsSaveFile()->getNumSfxVolume(), 10);
    EXPECT_FLOAT_EQ(game().audio().music().volume, 1.0f / 32); // Step 5.
    tapScreen(title::NEW_GAME);
    arriveAt<ConfirmWindow>("new-game");
    tapPanel(panel::NO);
    tapScreen(title::PLAY);
    turnTheRingAndEnterTheMap();
    tapScreen(SCREEN_CENTRE);
    EXPECT_TRUE(shown<LevelInfoWindow>()) << "the level has been visited";
}

TEST_P(Tour, LateInTheGame)
{
    SingleLevelSaveFile record;
    record.setNumFirefliesDeposited(105);
    storeRecord(10, record);
    saves().updateBestTimeForSlot(SAVE_SLOT, 10, 65);
    openMap(10);
    run(6);
    look("map-9");
    tapScreen({0.5f, 0.94f});
    run(2.2f);
    look("level-10");
    tapCaption("l e v e l   1 0");
    arriveAt<LevelInfoWindow>("level-window");
    EXPECT_TRUE(caption("best  00:01:05"));

    enterPackLevel(1);
    run(2);
    game().find<LevelInfoWindow>()->updateForLevel(1);
    // 95.9 seconds are written as 00:01:35: the fraction is dropped, not rounded.
    game().find<LevelInfoWindow>()->showLevelCompleteMenuWithLivesLost(2, 95.9f);
    look("complete");
    EXPECT_TRUE(caption("time :  00:01:35"));
    tapCaption("next level");
    // The way leads through the loading screen, whose five seconds fit into the eight that reaches
    // allows.
    EXPECT_TRUE(reaches<WorldMap>());
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, ::testing::Values(Size{960, 540}, Size{1280, 720}, Size{2560, 1440}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.height)) + "p"; });

} // namespace
} // namespace kivo::test
