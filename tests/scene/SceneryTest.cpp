/*
 * Checks a level's scenery by entering small made-up levels and measuring what appears. Tests of
 * streaming, parallax and plain shade read the node tree, the registry and the shade colour, while
 * those that launch with realGl also read pixels from screenshots. The order to keep is to launch
 * where real drawing is needed, write the pictures, enter the level, let frames pass and then
 * measure. A unit is 7 game points, since twelve tiles of 140 points fill a layer of 240 units.
 */
#include "Near.h"
#include "engine/render/Image.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/Hero.h"
#include "scene/GameCamera.h"
#include "scene/extras/GameHighlights.h"
#include "scene/lighting/GameLightings.h"
#include "scene/scenery/GameBackground.h"
#include "scene/scenery/GridSprite.h"
#include "scene/scenery/WaterHighlights.h"
#include "support/LevelTest.h"

#include <filesystem>

namespace kivo::test {

class SceneryTest : public LevelTest {
protected:
    /// A tile for the fixture's default name, on a high-definition screen.
    void writeTile(int level, const std::string& name, Color4 color = {255, 255, 255, 255})
    {
        // Level 2 and test_01_03 give Content_Level2_Texture_Background_test_01_03-hd.png, a path
        // flattened with underscores in place of slashes.
        writePicture("Content_Level" + std::to_string(level) + "_Texture_Background_" + name + "-hd.png", color);
    }

    // Fills a square with a single colour, so that one pixel is enough to tell which picture is
    // showing.
    void writePicture(const std::string& file, Color4 color, int size = 256)
    {
        const auto pixels = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
        const Image image{size, size, std::vector<Color4>(pixels, color)};
        // A picture of the pack is a link into it, which must not be written through.
        std::filesystem::remove(game().assets().path() + file);
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(image.savePng(game().assets().path() + file));
    }

    static GridSprite& streamed(int index = 0) { return listed<GridSprite>(GAME_BACKGROUND_KEY, index); }

    // Gives one character for each slot of the first grid, in the order of its array: # for a
    // loaded sprite and a dot for a null one.
    static std::string loadedTiles()
    {
        std::string picture;
        for (const Sprite* tile : streamed().getArraySprite())
            picture += tile ? '#' : '.';
        return picture;
    }

    /// Around the origin, behind the playfield and larger than the view.
    static placed::Background backdrop() { return {.size = {100, 100}, .moveFactor = {0, 0}}; }

    // Samples one pixel of a fresh screenshot. World heights grow upwards but picture rows count
    // from the top, so height 0 is row 719 and height 719 is row 0.
    Color4 pixelAt(Point world)
    {
        const Point screen = onScreen(world);
        return game().runtime().engine().screenshot().at(static_cast<int>(screen.x), 719 - static_cast<int>(screen.y));
    }
};

TEST_F(SceneryTest, TilesStreamInAndOutAroundTheScreen)
{
    // The zero before the number is fixed, so column 11 is named 011. Column 10 gets no picture
    // and leaves a gap in the row.
    for (int column = 1; column <= 12; ++column) {
        if (column != 10)
            writeTile(2, "test_01_0" + std::to_string(column));
    }
    // Each tile is 140 points wide, and the first begins at 0.
    enter(LevelFixture().ground(-40, 900).background(
        {.at = {120, 0}, .size = {240, 20}, .moveFactor = {0, 0}, .columns = 12, .width = 12 * 256}));
    EXPECT_EQ(loadedTiles(), "###.........") << "the third is still off the screen";

    // 220 units are 1540 points, where the eleventh tile ends and the twelfth begins. The ninth to
    // twelfth slots are wanted, and the tenth stays empty for lack of a picture.
    teleport(units(220, 2));
    run(0.5f);
    EXPECT_EQ(loadedTiles(), "........#.##");
    EXPECT_EQ(streamed().getChildren().size(), 3U);
    // 210 units are 1470 points, on the eleventh tile (1400 to 1540). 190 units are 1330 points,
    // in the gap of the tenth (1260 to 1400).
    EXPECT_TRUE(level().isGround({onScreen(units(210, 0)), {}}));
    EXPECT_FALSE(level().isGround({onScreen(units(190, 0)), {}}));
    // A tile without a picture is an ordinary gap and must not fill the log.
    EXPECT_FALSE(game().hasLogged("_010"));

    // 5600 points lie far beyond the layer's end at 1680, so the grid hides as a whole and lets go
    // of its tiles.
    teleport(units(800, 2));
    frame();
    EXPECT_FALSE(streamed().isVisible());
    EXPECT_TRUE(streamed().getChildren().empty());
}

// A layer that cannot be built must still take its place in the list, or the index of each later
// layer would shift.
TEST_F(SceneryTest, ImpossibleGridsAreEmptyAndKeepTheirIndex)
{
    LevelFixture fixture = LevelFixture().ground(-40, 40);
    // The product, 4 * 10^18 tiles, does not fit in 32 bits, so the counts have to be rejected
    // before anything is allocated.
    fixture.background({.moveFactor = {0, 0}, .rows = 2'000'000'000, .columns = 2'000'000'000});
    fixture.background({.moveFactor = {0, 0}, .rows = -3, .columns = -3});
    // A width of 0 must not end up as a divisor, which the check for a finite scale below would
    // show.
    fixture.background({.moveFactor = {0, 0}, .width = 0});
    enter(fixture.background({.depth = 1e30f, .moveFactor = {0, 0}}));
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(streamed(index).getArraySprite().empty());
        EXPECT_TRUE(std::isfinite(streamed(index).getScaleX()));
    }
    // The fourth layer is found at index 3, behind the three empty ones, and its extreme depth
    // does not cost it its single tile.
    EXPECT_EQ(streamed(3).getTotalNumberOfSprites(), 1);
}

TEST_F(SceneryTest, ParallaxLayersLagAndEveryLayerHasAnEntry)
{
    writeTile(2, "test_01_01");
    enter(LevelFixture()
              .ground(-40, 200)
              .background(backdrop())
              .background({.at = {10, 5}, .depth = -0.01f, .moveFactor = {0.5f, 0}}));
    // The hero goes 100 units along, and a factor of 0.5 moves the far layer back by half of that:
    // 10 - 50 = -40 units, or -280 points.
    teleport(units(100, 2));
    frame();

    const auto& entries = registry().getParallaxedObjects();
    ASSERT_EQ(entries.size(), 2U);
    // A layer that stands still with the world has an entry without a child, so that entries and
    // layers share their indices. Its grid hangs under the node tagged 99 instead.
    EXPECT_EQ(entries[0]->getChild(), nullptr);
    EXPECT_EQ(streamed().getParent()->getTag(), 99);
    const Node* far = entries[1]->getChild();
    EXPECT_EQ(far->getZOrder(), 90);
    EXPECT_EQ(far->getChildren().size(), 1U) << "loaded whole, in view or not";
    EXPECT_TRUE(isNear(far->getPosition(), units(10 - 50, 5), 0.1f));
}

TEST_F(SceneryTest, TheChaseSceneryWrapsAndSkipsLayersThatCannot)
{
    LevelFixture fixture = LevelFixture().ground(-200, 200);
    // Layers lie 70 units, or 490 points, left of the origin, except for 33, which lies as far to
    // the right. Layer 31 has a factor of 0 and so no child to move, which the wrapping must pass
    // over.
    for (int index = 0; index < 35; ++index)
        fixture.background({.at = {index == 33 ? 70.0f : -70.0f, 0}, .moveFactor = {index == 31 ? 0 : 0.1f, 0}});
    enter(fixture, 4);
    frame();
    const auto xOf = [](int index) { return registry().getParallaxedObjects()[index]->getOffset().x; };
    // Layer 30 keeps its place. Layers 32 and 34 jump right by their own distances, to 427.28 and
    // 298.34, and layer 33 jumps left to -427.28.
    EXPECT_NEAR(xOf(30), -490, 0.01f);
    EXPECT_NEAR(xOf(32), -490 + 917.28f, 0.01f);
    EXPECT_NEAR(xOf(33), 490 - 917.28f, 0.01f);
    EXPECT_NEAR(xOf(34), -490 + 788.34f, 0.01f);
}

TEST_F(SceneryTest, WaterHighlightsComeAndGoWithTheView)
{
    writeTile(6, "glint");
    // A record is four lines: a picture, x, y and the index of a grid. The first asks for grid 7,
    // which does not exist, the second has Windows line ends, the third has no picture, and the
    // last breaks off after two lines and is dropped, which leaves three.
    game().assets().write("level6_water_highlights-hd.txt", "glint\n0\n0\n7\n"
                                                            "glint\r\n100\r\n0\r\n0\r\n"
                                                            "absent\n100\n0\n0\n"
                                                            "glint\n0");
    enter(LevelFixture().ground(-40, 900).background(backdrop()), 6);
    const auto shown = [] { return level().getForeGroundLayer()->getChildren().size(); };
    ASSERT_EQ(level().getWaterHighlights()->getHighlights().size(), 3U);
    run(0.2f);
    EXPECT_EQ(shown(), 0U) << "the first names no grid";

    // In view only with the second area of the level's table, which is 450 wide.
    teleport(units(35, 2));
    run(0.5f);
    EXPECT_EQ(shown(), 1U);
    // The one on show is the second record, placed at x = 100. The carriage returns have not
    // spoiled its name or its numbers.
    EXPECT_TRUE(isNear(listed<Node>(GAME_WATER_KEY).getPosition(), units(100, 0)));

    teleport(units(400, 2));
    run(0.1f);
    EXPECT_EQ(shown(), 0U);
    // Leaving the view also takes the highlight out of the registry, not just off the layer.
    EXPECT_TRUE(registry().arraySpriteWithKey(GAME_WATER_KEY).empty());
}

TEST_F(SceneryTest, TheShadeGlidesAtFiftyASecondWhateverTheFrameRate)
{
    // At 60 frames a second a step is 50 / 60 = 0.83 of a colour level, so fractions must be kept
    // between frames. At 10 frames it is 5 levels.
    for (const int framesASecond : {60, 10}) {
        SCOPED_TRACE(framesASecond);
        enter(LevelFixture().ground(-40, 900), 5);
        const auto runSlowly = [&](int seconds) {
            for (int i = 0; i < seconds * framesASecond; ++i)
                game().frame(1.0f / static_cast<float>(framesASecond));
            return level().getLightings()->getShadeColor();
        };
        EXPECT_EQ(runSlowly(1), (Color4{30, 33, 104, 191}));
        teleport(units(200, 2));
        // After one second red has gone from 30 up to 80 and blue from 104 down to 54. Red has the
        // longest way, 104 levels or 2.08 seconds, so two more seconds are enough for all.
        const Color4 halfway = runSlowly(1);
        EXPECT_NEAR(halfway.r, 80, 1);
        EXPECT_NEAR(halfway.b, 54, 1);
        EXPECT_EQ(runSlowly(2), (Color4{134, 94, 30, 191}));
    }
}

TEST_F(SceneryTest, TheGiantFlowersTutorialAllButLiftsTheDarknessAndLetsItFallAgain)
{
    launch({.realGl = true});
    writeTile(7, "test_01_01", {100, 100, 100, 255});
    enter(LevelFixture().ground(-40, 40).exit({60, 10}).background(backdrop()), 7);
    GiantFlower& flower = listed<GiantFlower>(GIANT_FLOWER_KEY);
    const Point unlit = units(-20, 10);
    // Stopping half a frame early absorbs the rounding of the sum: 2.5 seconds in steps of 0.1
    // make exactly 25 frames.
    const auto shadeAfter = [&](float seconds, float frame = TestGame::FRAME) {
        for (float passed = 0; passed < seconds - frame / 2; passed += frame)
            game().frame(frame);
        return level().getLightings()->getShadeColor();
    };
    ASSERT_EQ(shadeAfter(2.5f, 0.1f), (Color4{134, 94, 30, 191})) << "once the level has faded in";
    const Color4 amber = pixelAt(unlit);
    game().shot("giantFlowerAmber");

    flower.setBIsTutorialRunning(true);
    const Color4 brightening = shadeAfter(1);
    // One second at 50 levels takes red from 134 to about 184.
    EXPECT_GT(brightening.r, 170) << "rising channels move at 60 frames a second too";
    EXPECT_GT(brightening.a, 191) << "a thinner shade would only darken the world";
    // Blue has the longest way, from 30 to 230, which takes 4 seconds: the one above and these
    // three.
    EXPECT_EQ(shadeAfter(3, 0.1f), (Color4{230, 230, 230, 255}));
    game().shot("giantFlowerTutorial");
    const Color4 daylight = pixelAt(unlit);
    // The tile's grey of 100 under a full shade of 230 gives 100 * 230 / 255, about 90, in each
    // channel.
    EXPECT_NEAR(daylight.r, 100 * 230 / 255.0, 2);
    EXPECT_NEAR(daylight.b, 100 * 230 / 255.0, 2);
    EXPECT_GT(daylight.b, amber.b + 60);

    flower.setBIsTutorialRunning(false);
    EXPECT_EQ(shadeAfter(4, 0.1f), (Color4{134, 94, 30, 191}));
    // The shade has to come back exactly, with no rounding left over from the way up and down.
    EXPECT_EQ(pixelAt(unlit), amber);
}

TEST_F(SceneryTest, HighlightsGlintOnlyInTheHerosLightsAndLoadNearTheHero)
{
    launch({.realGl = true});
    const auto writeHighlight = [&](int row, int column) {
        writePicture("Content_Level2_Texture_Background_highlight_0" + std::to_string(row) + "_0" +
                         std::to_string(column) + ".png",
                     {255, 0, 0, 255});
    };
    // The second row's fourth tile spans (-192, 28) to (64, 284) around the world's origin; the last is far off.
    writeHighlight(2, 4);
    writeHighlight(5, 8);
    enter(LevelFixture().startAt({0, 2}).ground(-40, 40));
    GameHighlights* highlights = GameHighlights::create(winSize());
    highlights->setPosition(winSize().center());
    level().addChild(highlights, 100);

    GameLightings& lightings = *level().getLightings();
    const auto light = [&](Point at, bool ofTheHero, float radius = 30) {
        lightings.addLightObject(at, radius);
        // A light shows only once it is made visible, and the flag below decides whether it can
        // raise a glint.
        lightings.getListLights().back()->setbVisible(true);
        lightings.getListLights().back()->setbIsHeroLight(ofTheHero);
        return at;
    };
    const Point glint = light({-150, 250}, true, 100);
    const Point overNoTile = light({200, 250}, true);
    const Point notTheHeros = light({20, 250}, false);
    // It is 120 points from the glint, whose light reaches 100, and 50 from the other light on the
    // tile, which reaches 30.
    const Point dark = {-30, 250}; // on the red tile, but in no light
    highlights->updateHighlight();
    run(2.5f);
    highlights->updateHighlight();
    game().shot("highlights");

    const std::vector<Ref<Sprite>>& tiles = highlights->getGridSprite()->getArraySprite();
    // Slots run row by row with eight to a row, so the second row's fourth tile is 8 + 3 = 11,
    // counted from 0.
    EXPECT_NE(tiles[8 + 3], nullptr);
    // This slot's picture was written too, so only the distance can keep it empty.
    EXPECT_EQ(tiles.back(), nullptr) << "too far from the hero";

    // The picture is added to the world, in a space where the world's origin is at (773.5, 435.75).
    const Image lit = game().runtime().engine().screenshot();
    // No frame passes between the two screenshots, so their difference is what the highlights add
    // and nothing else.
    highlights->setVisible(false);
    const Image without = game().runtime().engine().screenshot();
    const auto added = [&](Point world) {
        const int x = static_cast<int>(773.5f + world.x);
        const int y = 719 - static_cast<int>(435.75f + world.y);
        const auto difference = [](std::uint8_t more, std::uint8_t less) {
            return static_cast<std::uint8_t>(more - less);
        };
        // The differences are unsigned bytes, so a pixel that got darker would wrap to a high
        // value. Alpha is set to 0 so that an unchanged pixel equals an empty colour.
        return Color4{difference(lit.at(x, y).r, without.at(x, y).r), difference(lit.at(x, y).g, without.at(x, y).g),
                      difference(lit.at(x, y).b, without.at(x, y).b), 0};
    };
    EXPECT_NEAR(added(glint).r, 170, 4) << "tiles are tinted as they load";
    // 70 points from the centre is within this light's 100 but beyond the 30 of the others, so a
    // glint of fixed size would not reach it.
    EXPECT_GT(added(glint + Point{70, 0}).r, 30) << "a glint is as wide as its light";
    EXPECT_LE(added(glint).g, 2);
    for (const Point nothing : {overNoTile, notTheHeros, dark})
        EXPECT_EQ(added(nothing), Color4{}) << nothing.x;
}

TEST_F(SceneryTest, DarknessMultipliesTheWorldAndMistVeilsItExceptAtLights)
{
    launch({.realGl = true});
    const Point lit = units(-20, 10);
    const Point unlit = units(20, 10);
    const auto enterGreyLevel = [&](int number) {
        writeTile(number, "test_01_01", {100, 100, 100, 255});
        enter(LevelFixture().ground(-40, 40).background(backdrop()), number);
        level().getLightings()->addLightObject(lit, 60);
        level().getLightings()->getListLights().back()->setbVisible(true);
        // This light is never made visible, so its place must look as if there were none.
        level().getLightings()->addLightObject(unlit, 60);
        for (int i = 0; i < 22; ++i)
            game().frame(0.1f);
        game().shot("shade" + std::to_string(number));
    };

    enterGreyLevel(3);
    // The shade multiplies the grey by its colour and its alpha: 100 * 44 / 255 * 191 / 255 is
    // about 13, and blue comes to about 28.
    EXPECT_NEAR(pixelAt(unlit).r, 100 * 44 / 255.0 * 191 / 255, 2);
    EXPECT_NEAR(pixelAt(unlit).b, 100 * 97 / 255.0 * 191 / 255, 2);
    EXPECT_GT(pixelAt(lit).r, 70);

    enterGreyLevel(8);
    // Mist makes the grey of 100 brighter instead of darker, so here the lit place is the darker
    // of the two.
    EXPECT_GT(pixelAt(unlit).r, 160);
    EXPECT_LT(pixelAt(lit).r, pixelAt(unlit).r - 40);

    enterGreyLevel(1);
    // Level 1 has no shade in the scene, and the tile keeps its own grey even though lights were
    // added.
    EXPECT_EQ(level().getLightings()->getParent(), nullptr);
    EXPECT_NEAR(pixelAt(unlit).r, 100, 2);
}

TEST_F(SceneryTest, ALightCutsTheForegroundAsWideAsItIsWhateverTheSizeOfItsPicture)
{
    constexpr float RADIUS = 50;
    const Point centre = units(-20, 10);
    for (const int width : {256, 1024}) {
        SCOPED_TRACE(width);
        // Each width starts a new game, so that the mask is loaded again from the picture just
        // written.
        launch({.realGl = true});
        writePicture("Content_Texture_FX_light_mask2.png", {255, 255, 255, 255}, width);
        writePicture("red.png", {255, 0, 0, 255});
        enter(LevelFixture().ground(-40, 40));

        Sprite* foreground = Sprite::create(game().assets().path() + "red.png");
        foreground->setPosition(centre);
        foreground->setScale(2);
        level().getForeGroundLayer()->addChild(foreground);
        level().getLightings()->addLightObject(centre, RADIUS);
        level().getLightings()->getListLights().back()->setbVisible(true);
        for (int i = 0; i < 22; ++i)
            game().frame(0.1f);
        game().shot("foregroundCut" + std::to_string(width));

        // The samples lie 35 and 65 points from the centre, on either side of the radius of 50. A
        // cut that followed the picture's width would fail for one of the two masks.
        EXPECT_LT(pixelAt(centre - Point{0.7f * RADIUS, 0}).r, 60);
        EXPECT_GT(pixelAt(centre - Point{1.3f * RADIUS, 0}).r, 190);
    }
}

TEST_F(SceneryTest, TheForegroundShowsOverTheDarknessAndThinsOutAroundTheHero)
{
    launch({.realGl = true});
    writeTile(2, "reeds_01_01", {0, 255, 0, 255});
    LevelFixture fixture = LevelFixture().ground(-40, 40);
    // These 22 layers only fill the indices 0 to 21, so that the reeds become layer 22, which this
    // level draws in its foreground.
    for (int index = 0; index < 22; ++index)
        fixture.background({});
    enter(fixture.background({.size = {40, 20}, .moveFactor = {0, 0}, .name = "Texture/Background/reeds"}), 2);
    for (int i = 0; i < 22; ++i)
        game().frame(0.1f);
    game().shot("foreground");

    // The reeds reach 20 units to each side, so 15 is on them, bright despite the darkness, and 25
    // is beside them.
    EXPECT_GT(pixelAt(units(15, 5)).g, 190);
    EXPECT_LT(pixelAt(units(25, 5)).g, 60);
    // The reeds are pure green, so red at this point has to come through from behind them.
    EXPECT_GT(pixelAt(hero().getPosition()).r, 100);
    EXPECT_FALSE(streamed().isVisible());
}

} // namespace kivo::test
