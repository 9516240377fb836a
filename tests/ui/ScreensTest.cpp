/*
 * Works the title screen, the credits, the ring of worlds, the level map and the loading screen by
 * touch, and checks what is then shown, saved, played or asked of the host. The tests let game
 * time run between a touch and its check, because the screens turn, slide and fade before they
 * settle. The fixtures for the ring, the map and loading add the positions and queries that their
 * tests share.
 */
#include "MenuTest.h"
#include "engine/nodes/RenderTexture.h"
#include "frame/MovieManager.h"
#include "frame/ResourceUtil.h"
#include "frame/util/Utilities.h"
#include "objects/hero/Hero.h"
#include "ui/screens/CreditsScene.h"
#include "ui/screens/Level10.h"
#include "ui/screens/LoadingScene.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/UniverseMap.h"
#include "ui/screens/WorldMap.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/LevelInfoWindow.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using ::testing::ElementsAre;

using TitleScreen = MenuTest;

TEST_F(TitleScreen, ANewGameWipesProgressOnlyAfterAYes)
{
    game();
    storeRecord(1);
    game().show(MainMenu::scene());

    tapScreen(title::NEW_GAME);
    tapScreen(title::SETTINGS);
    EXPECT_EQ(game().timesPlayed("accept"), 1) << "the buttons behind the question are off";
    tapPanel(panel::NO);
    EXPECT_FALSE(shown<ConfirmWindow>());
    EXPECT_TRUE(saves().hasSaveFilePresent());

    tapScreen(title::NEW_GAME);
    tapPanel(panel::YES);
    EXPECT_FALSE(saves().hasSaveFilePresent());
    EXPECT_TRUE(shown<UniverseMap>());
}

TEST_F(TitleScreen, ContinueIsRefusedOnceTheProgressIsGone)
{
    game();
    storeRecord(1);
    game().show(MainMenu::scene());
    // The wipe comes after the title screen is built, so the tap itself has to find the progress
    // gone.
    saves().wipeSavedData();
    tapScreen(title::PLAY);
    EXPECT_EQ(game().timesPlayed("wrong"), 1);
    EXPECT_TRUE(shown<MainMenu>());
}

TEST_F(TitleScreen, OnlyTheLastOneToGoTakesTheSignInButtonAway)
{
    frame();
    ResourceUtil::writeKivoDat("{}");
    // Cleared here, so that the zero below speaks only for the time in which the old screen goes.
    game().host().calls.clear();
    run(0.1f); // The old screen dies.
    EXPECT_EQ(game().host().countOf("hideGoogleSignInButton"), 0);
    // The old and the new menu share this flag and the options delegate. The old one must leave
    // both alone as it goes, since the new menu is already using them.
    EXPECT_TRUE(MainMenu::mainMenuCheck);
    EXPECT_EQ(Utilities::getOptionsMenuDelegate(), game().find<MainMenu>());

    tapScreen(title::PLAY);
    EXPECT_EQ(game().host().countOf("hideGoogleSignInButton"), 1);
    EXPECT_FALSE(MainMenu::mainMenuCheck);
    EXPECT_EQ(Utilities::getOptionsMenuDelegate(), nullptr);
}

using Credits = MenuTest;

TEST_F(Credits, EveryPassEarnsTheAchievementAndBackReturns)
{
    frame();
    tapScreen(title::CREDITS);
    EXPECT_EQ(game().music(), "Kivo_Credits_Music");
    // Nothing is earned by 39.5 seconds and two awards have come by 80.5, so passes of equal
    // length last between 39.5 and 40.25 seconds.
    run(39.5f);
    EXPECT_THAT(game().host().achievements, ElementsAre());
    run(41);
    EXPECT_THAT(game().host().achievements, ElementsAre(61, 61));

    // The button's callback removes the menu, whose only holder is the screen.
    const Weak<Menu> menu = game().find<Menu>();
    tapCaption("back");
    EXPECT_FALSE(menu);
    EXPECT_TRUE(shown<MainMenu>());
    EXPECT_EQ(game().music(), "music");
}

class Ring : public MenuTest {
protected:
    // These are places on the ring, not worlds; the world found at each changes as the ring turns.
    // With world 0 in front BACK_PLANET holds world 1, and with world 1 in front MIDDLE_PLANET
    // holds world 0.
    static constexpr Point FRONT_PLANET{0.27f, 0.35f};
    static constexpr Point BACK_PLANET{0.45f, 0.74f};
    static constexpr Point MIDDLE_PLANET{0.74f, 0.58f};

    void SetUp() override { launch().show(UniverseMap::scene()); }

    int worldAtRest()
    {
        run(1.5f);
        return game().find<UniverseMap>()->getSelectedWorld();
    }
};

TEST_F(Ring, ASlideSettlesOnTheNearestWorld)
{
    // 100 points along each axis are 85 degrees.
    const std::pair<Point, int> slides[] = {{{50, 50}, 0}, {{200, -200}, 0}, {{100, 100}, 1}, {{-280, -280}, 2}};
    // Each slide starts where the last one settled, and its x and y travel add up. 42.5 degrees
    // fall back to world 0, 200 and -200 cancel out, 85 go on to world 1, and -238 from there end
    // at world 2, which fits three worlds 120 degrees apart.
    for (const auto& [travel, world] : slides) {
        swipe(SCREEN_CENTRE, travel);
        EXPECT_EQ(worldAtRest(), world) << travel.x;
    }
    // One sound for each slide, even for the two that end on the world they began with.
    EXPECT_EQ(game().timesPlayed("change"), 4);
}

TEST_F(Ring, ATapFetchesARearPlanetAndEntersOnlyTheFirstWorld)
{
    tapScreen(BACK_PLANET);
    EXPECT_EQ(worldAtRest(), 1);
    tapScreen(FRONT_PLANET);
    EXPECT_FALSE(reaches<WorldMap>(3));

    tapScreen(MIDDLE_PLANET);
    EXPECT_EQ(worldAtRest(), 0);
    tapScreen(FRONT_PLANET);
    // 140 points along each axis would be 119 degrees, enough to bring another world to the front
    // if the touch were taken.
    swipe(SCREEN_CENTRE, {140, 140});
    EXPECT_EQ(game().find<UniverseMap>()->getSelectedWorld(), 0) << "the zoom takes no touches";
    EXPECT_TRUE(reaches<WorldMap>(3));
}

TEST_F(Ring, SlowFramesStillSettle)
{
    tapScreen(BACK_PLANET);
    // Twenty quarter-second frames make five seconds. The check is inside the loop, so a selection
    // that swings past world 1 and comes back fails too.
    for (int i = 0; i < 20; ++i) {
        game().frame(0.25f);
        EXPECT_EQ(game().find<UniverseMap>()->getSelectedWorld(), 1);
    }
}

class Map : public MenuTest {
protected:
    static constexpr Point LEFT{-100, 0};
    static constexpr Point RIGHT{100, 0};

    int levelBeingLoaded()
    {
        const auto* loading = game().find<LoadingScene>();
        // 0 means that there is no loading screen; the tests expect levels from 2 up, so it cannot
        // pass for one of them.
        return loading ? loading->getLevelToLoad() : 0;
    }
};

TEST_F(Map, DragsStepRoundTheLevelsAndLockedOnesRefuse)
{
    const WorldMap& map = openMap(2);
    const std::pair<Point, int> drags[] = {{{-55, 0}, 2}, {RIGHT, 1}, {RIGHT, 9}, {LEFT, 1}, {LEFT, 2}, {LEFT, 3}};
    // The map opens at 2, the last unlocked level. 55 points are too few for a step and 100 are
    // enough; right goes down, left goes up, and the levels wrap between 1 and 9.
    for (const auto& [travel, level] : drags) {
        swipe({0.2f, 0.2f}, travel);
        EXPECT_EQ(map.getSelectedLevel(), level);
    }
    EXPECT_FALSE(caption("l e v e l   3"));
    tapScreen(SCREEN_CENTRE);
    EXPECT_EQ(game().timesPlayed("wrong"), 1);

    swipe(SCREEN_CENTRE, RIGHT);
    tapScreen(SCREEN_CENTRE);
    EXPECT_EQ(levelBeingLoaded(), 2);
}

TEST_F(Map, LevelTenOpensOnlyOnceUnlocked)
{
    for (const int unlocked : {9, 10}) {
        openMap(unlocked);
        swipe(SCREEN_CENTRE, {0, -100});
        // Time for the slide to level ten's view. The same tap in the centre then loads 10 there,
        // or 9 where the drag was refused.
        run(2.2f);
        EXPECT_EQ(shown<Level10>() != nullptr, unlocked == 10);
        tapScreen(SCREEN_CENTRE);
        EXPECT_EQ(levelBeingLoaded(), unlocked);
    }
}

TEST_F(Map, LeavingLevelTensViewSelectsNine)
{
    openMap(10);
    // The record makes the tap on the caption open the level window instead of loading level 10,
    // which is why BACK follows.
    storeRecord(10);
    swipe(SCREEN_CENTRE, {0, -100});
    run(2.2f);
    tapCaption("l e v e l   1 0");
    tapPanel(panel::BACK);
    tapScreen({0.5f, 0.06f}); // The arrow.
    run(2.2f);
    tapCaption("l e v e l   9");
    EXPECT_EQ(levelBeingLoaded(), 9);
}

TEST_F(Map, ResetIsOffOnlyForTheLevelThatWasReset)
{
    const WorldMap& map = openMap(2);
    storeRecord(1);
    storeRecord(2);
    tapScreen(SCREEN_CENTRE);
    swipe(SCREEN_CENTRE, RIGHT);
    EXPECT_EQ(map.getSelectedLevel(), 2) << "the map rests under the window";
    tapPanel(panel::RESET);
    tapPanel(panel::YES);
    // Level 2 has just lost its record, so this second tap must not raise the question again.
    tapPanel(panel::RESET);
    EXPECT_FALSE(shown<ConfirmWindow>());

    tapPanel(panel::BACK);
    swipe(SCREEN_CENTRE, RIGHT);
    tapScreen(SCREEN_CENTRE);
    // Level 1 still has its record, so the button must work here and not stay off from level 2.
    tapPanel(panel::RESET);
    EXPECT_TRUE(shown<ConfirmWindow>());
    tapPanel(panel::NO);
    EXPECT_TRUE(saves().hasRecordForLevel(1));
    EXPECT_FALSE(saves().hasRecordForLevel(2));
}

TEST_F(Map, ShadesLockedLevelsUntilTheGameIsFinished)
{
    // The selection is kept within the map's nine levels: -5 gives 1, while 10 and 11 give 9. The
    // shade is still there at 10 and gone at 11.
    for (const int unlocked : {-5, 10, 11}) {
        EXPECT_EQ(openMap(unlocked).getSelectedLevel(), unlocked < 1 ? 1 : 9);
        EXPECT_EQ(shown<RenderTexture>() != nullptr, unlocked <= 10);
    }
}

class Loading : public MenuTest {
protected:
    void load(int code) { game().show(LoadingScene::sceneWithLevel(code)); }

    void finishMovie()
    {
        // The test reports the end of the movie itself, and the frame after it lets the next
        // screen take over.
        MovieManager::sharedManager()->moviePlayerDidFinishCallback();
        frame();
    }
};

TEST_F(Loading, ForgetsTheLevelAtOnceAndWaitsFiveSeconds)
{
    enter(LevelFixture().ground(-40, 40));
    // Weak, so that the test does not keep the hero alive itself.
    const Weak<Hero> oldHero = &hero();
    load(LoadingScene::WORLD_MAP);
    run(0.1f);
    EXPECT_FALSE(oldHero);
    EXPECT_TRUE(game().audio().music().paused);
    // With the 0.1 seconds already run, the map must still be missing at 4.9 seconds and be there,
    // its fade over, by 5.2.
    EXPECT_FALSE(reaches<WorldMap>(4.8f));
    EXPECT_TRUE(reaches<WorldMap>(0.3f));
    EXPECT_EQ(game().music(), "music");
}

TEST_F(Loading, EachMovieLeadsOnThroughAnotherLoadingScreen)
{
    const std::pair<int, int> roads[] = {{LoadingScene::INTRO_MOVIE, LoadingScene::WORLD_MAP},
                                         {LoadingScene::LEVEL_9_MOVIE, 10}};
    for (const auto& [code, next] : roads) {
        load(code);
        // Twelve seconds are well past the five of a plain load, yet a movie's screen must stay
        // until the movie reports its end.
        run(12);
        EXPECT_EQ(game().find<LoadingScene>()->getLevelToLoad(), code);
        finishMovie();
        EXPECT_EQ(game().find<LoadingScene>()->getLevelToLoad(), next);
    }
    EXPECT_THAT(game().host().videos, ElementsAre("intro", "level9_cutscene"));
}

} // namespace
} // namespace kivo::test
