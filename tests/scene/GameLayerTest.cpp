/*
 * Tests a level as a whole: how it starts, is left, is entered again and survives broken or absent
 * files. A test describes a small level with LevelFixture, enters it, lets time run and reads the
 * hero, camera, registry or save. Calling quit and then reload enters the same level again, which
 * is how the tests see what the save has kept. Fixture coordinates are level units, and units()
 * turns them into the positions that nodes have.
 */
#include "Near.h"
#include "engine/Director.h"
#include "frame/GameModeManager.h"
#include "objects/hero/extras/HeroChallenge.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/lighting/GameLightings.h"
#include "support/LevelTest.h"
#include "ui/screens/LoadingScene.h"

namespace kivo::test {

using GameLayerTest = LevelTest;

TEST_F(GameLayerTest, StartsTheWorldWithoutAnyTileAndWithTheCameraOnTheHero)
{
    enter(LevelFixture().startAt({300, 10}).ground(250, 350));
    EXPECT_TRUE(isNear(camera().getPosition(), units(300, 10), 1));
    // Nothing has landed yet, so a hero lower than at the start shows that the physics is already
    // running.
    run(0.2f);
    EXPECT_LT(hero().getPosition().y, units(300, 10).y - 1);
    land();
    EXPECT_FALSE(game().music().empty());
    EXPECT_EQ(game().host().countOf("loadAds"), 1);
}

TEST_F(GameLayerTest, EntersTheFirstLevelAsItIsShipped)
{
    enterPackLevel(1);
    land();
    run(2.5f);
    game().shot("level1");
    const float start = hero().getPosition().x;
    walk(+1, 2);
    EXPECT_GT(hero().getPosition().x, start + 60);
    EXPECT_FALSE(game().hasLogged("Content_")) << "a picture or sound of the level is missing";
}

TEST_F(GameLayerTest, ARefusedFileLeadsBackToTheMapWithTheSaveUntouched)
{
    // A proper visit comes first, so that there is a save which the refused file could spoil.
    const LevelFixture fixture = LevelFixture().ground(-40, 40).magnet({.at = {20, 20}}).fireflies(5, {30, 30});
    enter(fixture);
    quit();
    const std::string save = game().savedText();
    const std::string text = fixture.levelText();
    // Half of a valid level text begins well and then breaks off, so the reading fails midway and
    // not at the start.
    game().assets().write("origlevel2.txt", text.substr(0, text.size() / 2));

    // Both rounds end in a refusal. The second is compared with the first, because the first may
    // also create objects that stay for good.
    std::size_t objects[2] = {};
    for (std::size_t& count : objects) {
        game().show(LoadingScene::sceneWithLevel(2));
        ASSERT_TRUE(runUntil([&] { return !game().find<LoadingScene>(); }));
        run(1);
        count = Object::liveCount();
    }
    EXPECT_FALSE(game().find<GameLayer>());
    EXPECT_TRUE(game().hasLogged("origlevel2.txt"));
    EXPECT_EQ(game().savedText(), save);
    EXPECT_EQ(objects[1], objects[0]);
}

TEST_F(GameLayerTest, LeavesNothingBehind)
{
    const LevelFixture fixture = LevelFixture()
                                     .ground(-40, 40)
                                     .background({})
                                     .magnet({.at = {20, 20}})
                                     .coil({.at = {-30, 20}})
                                     .cannon({.at = {30, 30}})
                                     .enemy({.at = {30, 3}})
                                     .lineMover({.from = {20, 20}, .to = {25, 20}})
                                     .flower({.at = {-20, 3}})
                                     .checkpoint({-10, 3})
                                     .exit({-35, 3})
                                     .fireflies(5, {30, 30});
    enter(fixture);
    run(3);
    // The references are taken while the level is alive and do not keep it alive, so after quit
    // they must read as null.
    const Weak<Node> watched[] = {&level(), &hero(), &hud(), &listed<Node>(MAGNETS_KEY), &listed<Node>(ENEMY_KEY)};
    quit();
    for (const Node* node : watched)
        EXPECT_EQ(node, nullptr);

    // The first visit may fill caches that are meant to stay, so the count is taken after it; a
    // second visit that adds to it has left something behind.
    const std::size_t objects = Object::liveCount();
    enter(fixture);
    run(3);
    quit();
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(GameLayerTest, ResumesAtTheSavedCheckpointIfTheLevelStillHasIt)
{
    enter(LevelFixture().ground(-40, 90).checkpoint({30, 3}).checkpoint({60, 3}));
    hero().setCurrentCheckpointIndex(1);
    quit();
    reload();
    // Index 1 is the second checkpoint of the fixture, the one at 60.
    EXPECT_TRUE(isNear(hero().getPosition(), units(60, 3), 1));

    // The saved index 1 does not exist in this level, which has a single checkpoint, so the hero
    // falls back to the start and the index is cleared.
    enter(LevelFixture().startAt({5, 2}).ground(-40, 90).checkpoint({30, 3}));
    EXPECT_EQ(hero().getCurrentCheckpointIndex(), CHECKPOINT_NONE);
    EXPECT_TRUE(isNear(hero().getPosition(), units(5, 2), 1));
}

TEST_F(GameLayerTest, TheChaseAlwaysStartsOver)
{
    enter(LevelFixture().startAt({5, 2}).ground(-40, 90).checkpoint({60, 3}), 4);
    // A checkpoint is saved although level 4 is to ignore it; without one, starting over would
    // prove nothing.
    hero().setCurrentCheckpointIndex(0);
    quit();
    reload();
    EXPECT_TRUE(isNear(hero().getPosition(), units(5, 2), 1));
}

TEST_F(GameLayerTest, KeepsTheHeroAndTheViewInsideTheBounds)
{
    enter(LevelFixture().cameraLimits({-10, 0}, {10, 10}).ground(-200, 200));
    hero().setPosition(units(150, 2));
    run(3);
    // The limits hold the middle of the view: 10 units are 70 here, and half a view lies beyond
    // that. The hero stops one radius short of this edge, so he stays wholly in sight.
    const float edge = 70 + CAMERA_SIZE_X / 2;
    EXPECT_NEAR(hero().getPosition().x, edge - HERO_RADIUS, 1);
    EXPECT_NEAR(camera().getCamRect().maxX(), edge, 0.01f);
}

TEST_F(GameLayerTest, RestsWhatIsFarFromTheView)
{
    enter(LevelFixture().ground(-40, 200).magnet({.at = {50, 20}}).magnet({.at = {120, 20}}));
    // Hiding and halting must go together: a magnet that is seen but does not update, or the
    // reverse, fails here whatever the caller expects.
    const auto isAwake = [](int index) {
        const Magnet& magnet = listed<Magnet>(MAGNETS_KEY, index);
        EXPECT_EQ(magnet.isVisible(), magnet.getIsUpdating());
        return magnet.isVisible();
    };
    EXPECT_TRUE(isAwake(0)) << "off the screen, but near it";
    EXPECT_FALSE(isAwake(1));
    // The hero now stands 30 units from the second magnet and 100 from the first, so the two
    // change roles.
    teleport(units(150, 2));
    frame();
    EXPECT_FALSE(isAwake(0));
    EXPECT_TRUE(isAwake(1));
}

TEST_F(GameLayerTest, ADelegateHearsOneFadeAfterTwoSeconds)
{
    struct Listener : GameLayerTransitionDelegate {
        void fadeInDidFinish() override { heard += "in"; }
        void fadeOutDidFinish() override { heard += "out"; }
        std::string heard;
    } listener;

    enter(LevelFixture().ground(-40, 40));
    // Lets the fade that opens the level end first, so that the delegate does not hear it.
    run(2.1f);
    level().setDelegate(&listener);
    level().fadeOut();
    run(1.9f);
    EXPECT_EQ(listener.heard, "");
    // The fade out is still running, so this call must neither cut it short nor add a report of
    // its own: the listener hears just "out".
    level().fadeIn();
    run(3);
    EXPECT_EQ(listener.heard, "out");
}

TEST_F(GameLayerTest, ReplayBringsTheHeroBackToTheStart)
{
    enter(LevelFixture().ground(-40, 90));
    teleport(units(60, 2));
    pause();
    hud().onPressReplay();
    EXPECT_FALSE(isPaused());
    run(5.5f);
    EXPECT_NEAR(hero().getPosition().x, 0, 1);
    EXPECT_EQ(GameSaveManager::sharedManager()->getResetCount(), 1);
}

TEST_F(GameLayerTest, BuildsTheChallengeModes)
{
    const LevelFixture fixture = LevelFixture().ground(-40, 40).firefly({30, 30}).flower({.at = {30, 3}});
    // Called for its effect alone, before the mode is set.
    game();
    GameModeManager::sharedManager()->setGameMode(GAME_MODE_CHALLENGE);
    enter(fixture);
    EXPECT_TRUE(game().find<HeroChallenge>());
    EXPECT_EQ(registry().arraySpriteWithKey(FIREFLIES_KEY).size(), 1);

    GameModeManager::sharedManager()->setGameMode(GAME_MODE_BARE_CHALLENGE);
    enter(fixture);
    // The bare challenge has neither the challenge object nor the fireflies and flowers that the
    // fixture asks for.
    land();
    EXPECT_FALSE(game().find<HeroChallenge>());
    EXPECT_TRUE(registry().arraySpriteWithKey(FIREFLIES_KEY).empty());
    EXPECT_TRUE(registry().arraySpriteWithKey(FLOWERS_KEY).empty());
}

TEST_F(GameLayerTest, RunsWithoutItsPictures)
{
    // The files exist but are empty, so they are found and then fail to load.
    for (const char* name : {"textureAtlasCoords.plist", "Content_Texture_FX_hl_mask.png",
                             "Content_Texture_FX_alphamask.png", "bkgnd-joystickpad.png"})
        game().assets().write(name, "");
    enter(LevelFixture().ground(-40, 40).magnet({.at = {20, 20}}).enemy({.at = {30, 3}}));
    land();
    for (const Node* node : game().findAll<Node>())
        ASSERT_TRUE(std::isfinite(node->getScaleX()) && std::isfinite(node->getPosition().x));
}

} // namespace kivo::test
