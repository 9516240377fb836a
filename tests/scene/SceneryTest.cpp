#include "Near.h"
#include "engine/render/Image.h"
#include "objects/hero/Hero.h"
#include "scene/GameCamera.h"
#include "scene/lighting/GameLightings.h"
#include "scene/scenery/GameBackground.h"
#include "scene/scenery/GridSprite.h"
#include "scene/scenery/WaterHighlights.h"
#include "support/LevelTest.h"

namespace kivo::test {

class SceneryTest : public LevelTest {
protected:
    /// A tile for the fixture's default name, on a high-definition screen.
    void writeTile(int level, const std::string& name, Color4 color = {255, 255, 255, 255})
    {
        const Image image{256, 256, std::vector<Color4>(256UL * 256, color)};
        const std::string folder = game().assets().path();
        ASSERT_TRUE(image.savePng(folder + "Content_Level" + std::to_string(level) + "_Texture_Background_" + name +
                                  "-hd.png"));
    }

    static GridSprite& streamed(int index = 0) { return listed<GridSprite>(GAME_BACKGROUND_KEY, index); }

    static std::string loadedTiles()
    {
        std::string picture;
        for (const Sprite* tile : streamed().getArraySprite())
            picture += tile ? '#' : '.';
        return picture;
    }

    /// Around the origin, behind the playfield and larger than the view.
    static placed::Background backdrop() { return {.size = {100, 100}, .moveFactor = {0, 0}}; }

    Color4 pixelAt(Point world)
    {
        const Point screen = onScreen(world);
        return game().runtime().engine().screenshot().at(static_cast<int>(screen.x), 719 - static_cast<int>(screen.y));
    }
};

TEST_F(SceneryTest, TilesStreamInAndOutAroundTheScreen)
{
    for (int column = 1; column <= 12; ++column) {
        if (column != 10)
            writeTile(2, "test_01_0" + std::to_string(column));
    }
    // Each tile is 140 points wide, and the first begins at 0.
    enter(LevelFixture().ground(-40, 900).background(
        {.at = {120, 0}, .size = {240, 20}, .moveFactor = {0, 0}, .columns = 12, .width = 12 * 256}));
    EXPECT_EQ(loadedTiles(), "###.........") << "the third is still off the screen";

    teleport(units(220, 2));
    run(0.5f);
    EXPECT_EQ(loadedTiles(), "........#.##");
    EXPECT_EQ(streamed().getChildren().size(), 3U);
    EXPECT_TRUE(level().isGround({onScreen(units(210, 0)), {}}));
    EXPECT_FALSE(level().isGround({onScreen(units(190, 0)), {}}));
    EXPECT_FALSE(game().hasLogged("_010"));

    teleport(units(800, 2));
    frame();
    EXPECT_FALSE(streamed().isVisible());
    EXPECT_TRUE(streamed().getChildren().empty());
}

TEST_F(SceneryTest, ImpossibleGridsAreEmptyAndKeepTheirIndex)
{
    LevelFixture fixture = LevelFixture().ground(-40, 40);
    fixture.background({.moveFactor = {0, 0}, .rows = 2'000'000'000, .columns = 2'000'000'000});
    fixture.background({.moveFactor = {0, 0}, .rows = -3, .columns = -3});
    fixture.background({.moveFactor = {0, 0}, .width = 0});
    enter(fixture.background({.depth = 1e30f, .moveFactor = {0, 0}}));
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(streamed(index).getArraySprite().empty());
        EXPECT_TRUE(std::isfinite(streamed(index).getScaleX()));
    }
    EXPECT_EQ(streamed(3).getTotalNumberOfSprites(), 1);
}

TEST_F(SceneryTest, ParallaxLayersLagAndEveryLayerHasAnEntry)
{
    writeTile(2, "test_01_01");
    enter(LevelFixture()
              .ground(-40, 200)
              .background(backdrop())
              .background({.at = {10, 5}, .depth = -0.01f, .moveFactor = {0.5f, 0}}));
    teleport(units(100, 2));
    frame();

    const auto& entries = registry().getParallaxedObjects();
    ASSERT_EQ(entries.size(), 2U);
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
    for (int index = 0; index < 35; ++index)
        fixture.background({.at = {index == 33 ? 70.0f : -70.0f, 0}, .moveFactor = {index == 31 ? 0 : 0.1f, 0}});
    enter(fixture, 4);
    frame();
    const auto xOf = [](int index) { return registry().getParallaxedObjects()[index]->getOffset().x; };
    EXPECT_NEAR(xOf(30), -490, 0.01f);
    EXPECT_NEAR(xOf(32), -490 + 917.28f, 0.01f);
    EXPECT_NEAR(xOf(33), 490 - 917.28f, 0.01f);
    EXPECT_NEAR(xOf(34), -490 + 788.34f, 0.01f);
}

TEST_F(SceneryTest, WaterHighlightsComeAndGoWithTheView)
{
    writeTile(6, "glint");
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
    EXPECT_TRUE(isNear(listed<Node>(GAME_WATER_KEY).getPosition(), units(100, 0)));

    teleport(units(400, 2));
    run(0.1f);
    EXPECT_EQ(shown(), 0U);
    EXPECT_TRUE(registry().arraySpriteWithKey(GAME_WATER_KEY).empty());
}

TEST_F(SceneryTest, TheShadeGlidesAtFiftyASecondWhateverTheFrameRate)
{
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
        const Color4 halfway = runSlowly(1);
        EXPECT_NEAR(halfway.r, 80, 1);
        EXPECT_NEAR(halfway.b, 54, 1);
        EXPECT_EQ(runSlowly(2), (Color4{134, 94, 30, 191}));
    }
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
        level().getLightings()->addLightObject(unlit, 60);
        for (int i = 0; i < 22; ++i)
            game().frame(0.1f);
        game().shot("shade" + std::to_string(number));
    };

    enterGreyLevel(3);
    EXPECT_NEAR(pixelAt(unlit).r, 100 * 44 / 255.0 * 191 / 255, 2);
    EXPECT_NEAR(pixelAt(unlit).b, 100 * 97 / 255.0 * 191 / 255, 2);
    EXPECT_GT(pixelAt(lit).r, 70);

    enterGreyLevel(8);
    EXPECT_GT(pixelAt(unlit).r, 160);
    EXPECT_LT(pixelAt(lit).r, pixelAt(unlit).r - 40);

    enterGreyLevel(1);
    EXPECT_EQ(level().getLightings()->getParent(), nullptr);
    EXPECT_NEAR(pixelAt(unlit).r, 100, 2);
}

TEST_F(SceneryTest, TheForegroundShowsOverTheDarknessAndThinsOutAroundTheHero)
{
    launch({.realGl = true});
    writeTile(2, "reeds_01_01", {0, 255, 0, 255});
    LevelFixture fixture = LevelFixture().ground(-40, 40);
    for (int index = 0; index < 22; ++index)
        fixture.background({});
    enter(fixture.background({.size = {40, 20}, .moveFactor = {0, 0}, .name = "Texture/Background/reeds"}), 2);
    for (int i = 0; i < 22; ++i)
        game().frame(0.1f);
    game().shot("foreground");

    EXPECT_GT(pixelAt(units(15, 5)).g, 190);
    EXPECT_LT(pixelAt(units(25, 5)).g, 60);
    EXPECT_GT(pixelAt(hero().getPosition()).r, 100);
    EXPECT_FALSE(streamed().isVisible());
}

} // namespace kivo::test
