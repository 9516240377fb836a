/*
 * Pins down the small helpers for text, random numbers, animations, points and angles, and a few
 * nodes built on top of them. The helpers are called directly with values at the edges of their
 * ranges, such as text that is no number or a span too small to draw from. The node tests use a
 * test game to run frames and then look at colours, texture rectangles or the running scene.
 */
#include "frame/util/Utilities.h"

#include "engine/nodes/Menu.h"
#include "engine/render/Image.h"
#include "frame/extras/DemoScene.h"
#include "frame/extras/KivoAnimation.h"
#include "frame/util/HelperFuncs.h"
#include "frame/util/NodeSetColor.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <climits>

namespace kivo::test {
namespace {

TEST(Utilities, ReadTheFrontOfAText)
{
    // Leading blanks are skipped and the rest after the digits is ignored. Text without a number
    // gives 0, and a number too large for an int stops at INT_MAX.
    EXPECT_EQ(Utilities::stringToInt(" 42abc"), 42);
    EXPECT_EQ(Utilities::stringToInt("abc"), 0);
    EXPECT_EQ(Utilities::stringToInt("99999999999999999999"), INT_MAX);
    EXPECT_EQ(Utilities::stringToFloat("3.5e1x"), 35);
    EXPECT_EQ(Utilities::IntToString(9, true), "09");
    // The zero is put before whatever is below 10, so it lands in front of the minus sign.
    EXPECT_EQ(Utilities::IntToString(-12, true), "0-12");
    EXPECT_EQ(Utilities::IntToString(10, true), "10");

    for (const char* text : {"true", "TRUE", " \tTrue"})
        EXPECT_TRUE(Utilities::BoolWithString(text)) << text;
    // Blanks may come before the word but nothing may follow it, not even the carriage return of a
    // line that ended in CR LF.
    for (const char* text : {"true ", "true\r", "true1", "1", "", "  "})
        EXPECT_FALSE(Utilities::BoolWithString(text)) << text;
}

TEST(Utilities, RandomDrawsStopShortOfTheMaximumAndAcceptAnEmptySpan)
{
    TestGame game;
    std::set<int> integers;
    std::set<float> floats;
    for (int draw = 0; draw < 2000; ++draw) {
        integers.insert(Utilities::randomIntWithMin(-2, 3));
        floats.insert(Utilities::randomFloatWithMin(0.5, 1.0));
    }
    EXPECT_THAT(integers, testing::ElementsAre(-2, -1, 0, 1, 2));
    // Draws move in hundredths from 0.50 to 0.99, which makes 50 values. With 2000 draws each one
    // comes up about 40 times, so a missing value is next to impossible.
    EXPECT_EQ(floats.size(), 50u);
    EXPECT_FLOAT_EQ(*floats.rbegin(), 0.99f);

    EXPECT_EQ(Utilities::randomIntWithMin(7, 7), 7);
    // The span of 0.005 is smaller than one hundredth, which leaves the minimum as the sole
    // result.
    EXPECT_EQ(Utilities::randomFloatWithMin(2, 2.005), 2);
}

TEST(Utilities, BuildAnimationsFromSheetsAndNumberedFiles)
{
    TestGame game;
    // File number n is n + 1 pixels wide, so the width of a frame shows which file it came from.
    for (int index = 0; index < 5; ++index)
        Image{index + 1, 1, std::vector<Color4>(index + 1)}.savePng(game.assets().path() + "a_b_" +
                                                                    std::to_string(index) + ".png");

    const SpriteBatch* sheet = SpriteBatch::create(game.assets().path() + "a_b_0.png");
    const Animation cut = Utilities::AnimationFromSpriteBatchNode(sheet, 6, 6, 96, 72, 31);
    ASSERT_EQ(cut.frames.size(), 31u);
    // Frame 8 in rows of six is row 1, column 2, hence 2 * 96 = 192 and 1 * 72. The sheet is just
    // one pixel wide, so the rectangles come from the arguments and not from the texture.
    EXPECT_EQ(cut.frames[8]->getRect(), (Rect{{192, 72}, {96, 72}}));
    // A grid of 2 by 3 has six cells, which caps the 31 frames asked for.
    EXPECT_EQ(Utilities::AnimationFromSpriteBatchNode(sheet, 2, 3, 96, 72, 31).frames.size(), 6u);

    for (const bool cached : {false, true}) {
        // The slash in the name becomes an underscore in the file names. Every second file is
        // taken, 0, 2 and 4, so the third frame is five pixels wide.
        const Animation evens = Utilities::AnimationWithTextureName("a/b", 5, 400, 300, true, cached);
        ASSERT_EQ(evens.frames.size(), 3u);
        EXPECT_EQ(evens.frames[2]->getTexture()->getContentSize().width, 5);
        EXPECT_FLOAT_EQ(evens.delay, 0.1f);
    }
}

TEST(HelperFuncs, KeepPointsAndRectanglesTogether)
{
    constexpr Rect BOX{{0, 0}, {10, 10}};
    EXPECT_EQ(HelperFuncs::mmAdjustPointToRect({15, -5}, BOX), (Point{10, 0}));
    // The box moves by the smallest shift that makes it reach the point: 5 to the right, so that
    // its edge at 10 arrives at 15, and 5 down.
    EXPECT_EQ(HelperFuncs::mmAdjustRectToPoint(BOX, {15, -5}), (Point{5, -5}));
    EXPECT_EQ(RectStandardize({{5, 5}, {-2, -3}}), (Rect{{5, 5}, {-2, 3}}));

    // The result is the step to take, not the new position: 10 units in 2 seconds make 5 for one
    // second. When the time left is shorter than the step, or zero, the whole distance is returned
    // and nothing is divided by zero.
    EXPECT_EQ(HelperFuncs::mmMoveToWithinTime({2, 0}, {12, 0}, 2, 1), (Point{5, 0}));
    EXPECT_EQ(HelperFuncs::mmMoveToWithinTime({2, 0}, {12, 0}, 2, 3), (Point{10, 0}));
    EXPECT_EQ(HelperFuncs::mmMoveToWithinTime({2, 0}, {12, 0}, 0, 0), (Point{10, 0}));

    constexpr Rect VIEW{{100, 50}, {400, 200}};
    // The view is half as wide and a third as high as the screen: 100 + 200 / 2 = 200 and 50 + 300
    // / 3 = 150. The next line goes the other way.
    EXPECT_EQ(HelperFuncs::mmConvertTapToWorld({200, 300}, VIEW, {800, 600}), (Point{200, 150}));
    EXPECT_EQ(HelperFuncs::mmConvertWorldToScr({200, 150}, VIEW, {800, 600}), (Point{200, 300}));
}

TEST(HelperFuncs, WrapAnglesAndCrossLines)
{
    // One turn of 2π is added or taken off: -0.5 + 6.2832 = 5.7832 and 13 - 6.2832 = 6.7168.
    EXPECT_NEAR(HelperFuncs::mmAngleWrap(-0.5f), 5.7832, 1e-4);
    EXPECT_NEAR(HelperFuncs::mmAngleWrap(13), 6.7168, 1e-4);
    EXPECT_NEAR(HelperFuncs::mmNormalizeAngle(-7), -0.7168, 1e-4);
    // These angles are in degrees, and the sign gives the direction. From 350 to 10 the short way
    // crosses zero, which is +20; 730 counts as 10, so reaching -10 takes -20.
    EXPECT_EQ(HelperFuncs::mmShortestAngleDir(350, 10), 20);
    EXPECT_EQ(HelperFuncs::mmShortestAngleDir(730, -10), -20);

    float s = 0;
    float t = 0;
    ASSERT_TRUE(HelperFuncs::mmLineIntersect({0, 0}, {0, 10}, {-1, 2}, {3, 2}, s, t));
    // The lines cross at (0, 2). That is a quarter of the way along the second line, which goes
    // into s, and a fifth along the first, which goes into t.
    EXPECT_FLOAT_EQ(s, 0.25f);
    EXPECT_FLOAT_EQ(t, 0.2f);
    // The directions (1, 1) and (2, 2) are parallel, so there is no crossing.
    EXPECT_FALSE(HelperFuncs::mmLineIntersect({0, 0}, {1, 1}, {0, 1}, {2, 3}, s, t));
}

TEST(NodeSetColor, TintsAlongTheChainOfLastChildren)
{
    TestGame game;
    const auto addSprite = [](Node* parent) {
        Sprite* sprite = Sprite::create();
        parent->addChild(sprite);
        return sprite;
    };
    NodeSetColor* node = NodeSetColor::create();
    Sprite* first = addSprite(node);
    const Sprite* underFirst = addSprite(first);
    Node* last = Node::create();
    node->addChild(last);
    const Sprite* underLast = addSprite(last);

    // Colours the sprites directly below the node, then goes on into its last child alone. The
    // sprite under the first child therefore stays white.
    node->setColor(COLOR_BLACK);
    EXPECT_EQ(first->getColor(), COLOR_BLACK);
    EXPECT_EQ(underLast->getColor(), COLOR_BLACK);
    EXPECT_EQ(underFirst->getColor(), COLOR_WHITE);
}

TEST(AnimGroup, RunsOneSheetAtATime)
{
    TestGame game;
    Image{8, 8, std::vector<Color4>(64)}.savePng(game.assets().path() + "sheet.png");
    AnimGroup* group = AnimGroup::create();
    for (int copy = 0; copy < 2; ++copy)
        group->addAnimation(
            {.fileName = "sheet.png", .delay = 1, .columns = 2, .frameCount = 4, .frameWidth = 4, .frameHeight = 4});
    game.show(group);

    group->setAnimByIndex(0);
    // After 1.5 seconds at one second a frame the first sheet shows frame 1, at (4, 0). It must
    // stay there once the second takes over, which reaches frame 2, at (0, 4), in 2.5 seconds.
    game.run(1.5f);
    group->setAnimByIndex(1);
    game.run(2.5f);

    const std::vector<Sprite*> sprites = game.findAll<Sprite>();
    EXPECT_EQ(sprites.at(0)->getTextureRect().origin, (Point{4, 0}));
    EXPECT_EQ(sprites.at(1)->getTextureRect().origin, (Point{0, 4}));
}

TEST(DemoScene, EndsAtItsCloseButton)
{
    TestGame game;
    game.show(DemoScene::create());
    game.shot("demo");
    game.tap(game.find<MenuItem>());
    // The demo was the sole scene, so closing it leaves none to run.
    EXPECT_EQ(Director::shared().getRunningScene(), nullptr);
}

} // namespace
} // namespace kivo::test
