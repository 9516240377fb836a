/*
 * Checks the title screen's pages, with their game modes and decorations, and the splash screen's
 * timing, by stepping the running game.
 */
#include "MenuTest.h"
#include "frame/GameModeManager.h"
#include "ui/extras/BlueFly.h"
#include "ui/extras/Clock.h"
#include "ui/extras/Smoke.h"
#include "ui/extras/SplashTutorial.h"
#include "ui/screens/MainMenu.h"

namespace kivo::test {
namespace {

using MenuExtras = MenuTest;

TEST_F(MenuExtras, EachTitlePageSetsItsGameModeAndHasItsDecorations)
{
    frame();
    MainMenu& title = *game().find<MainMenu>();
    // Both further pages are loaded up front, so the counts below cover the decorations of all
    // pages together.
    title.loadScreenSpecific(1);
    title.loadScreenSpecific(2);
    EXPECT_EQ(game().findAll<Clock>().size(), 4u);
    EXPECT_EQ(game().findAll<BlueFly>().size(), 6u);

    // The last mode appears twice: a third move to the right must leave it unchanged.
    for (const int mode : {GAME_MODE_CHALLENGE, GAME_MODE_BARE_CHALLENGE, GAME_MODE_BARE_CHALLENGE}) {
        title.moveRightCallBack();
        run(0.5f);
        EXPECT_EQ(GameModeManager::sharedManager()->getGameMode(), mode);
        EXPECT_EQ(game().find<Smoke>() != nullptr, mode == GAME_MODE_CHALLENGE);
    }
    tapScreen(title::PLAY);
    EXPECT_TRUE(shown<MainMenu>()) << "the buttons belong to the first page";

    game().show(MainMenu::scene());
    EXPECT_EQ(GameModeManager::sharedManager()->getGameMode(), GAME_MODE_STORY);
}

TEST_F(MenuExtras, TheSplashGivesWayToTheTitleAfterThreeSeconds)
{
    game().show(SplashTutorial::scene());
    // The second wait continues from the first, so the title must appear between about 3.3 and 3.7
    // seconds.
    EXPECT_FALSE(reaches<MainMenu>(3.3f));
    EXPECT_TRUE(reaches<MainMenu>(0.4f));
}

} // namespace
} // namespace kivo::test
