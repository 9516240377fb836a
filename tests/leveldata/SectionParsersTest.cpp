/*
 * Feeds small made-up level sections to the parsers and compares the records that come out.
 * parse() turns a string of words into lines, checks that every shorter run of them throws
 * MissingLine, and hands back the parser after a full run, which leaves a test with nothing but
 * getters to read. Positions and sizes come out seven times as large as written, so an expected
 * value shows both which line a field took and whether it was scaled: a 3 gives 21 with the scale
 * and 3 without.
 */
#include "leveldata/readers/SectionParsers.h"

#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

namespace kivo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The sections below give every line a value of its own, so two lines read in the wrong order show.
class SectionParsersTest : public testing::Test {
protected:
    /// Each word is a line. The parser must use all of them, and fail on any shorter run of them.
    template <class Parser>
    Parser parse(const std::string& words)
    {
        // The added word sits at index 0 and the section starts at index 1, so a parser that
        // ignored its start index would take "before" for its first line.
        std::istringstream in("before " + words);
        // The empty braces become the end-of-stream iterator. Words split at any whitespace, so
        // the double spaces in the test strings only set records apart for the reader.
        const std::vector<std::string> lines(std::istream_iterator<std::string>(in), {});
        // With one line kept, only "before" is left and the section has no line at all. For "1 2 3
        // 4" there are five lines, so runs of 1, 2, 3 and 4 must throw.
        for (std::size_t kept = 1; kept < lines.size(); ++kept)
            EXPECT_THROW(run<Parser>(Lines(lines).first(kept)), MissingLine) << kept << " lines of " << words;
        return run<Parser>(lines);
    }

    std::string asset(const std::string& name) const { return m_game.assets().path() + name; }

private:
    // Builds a new parser on every call, so a run that threw leaves nothing behind for the next
    // one. The returned index must be one past the last line, which catches a parser that stops
    // early.
    template <class Parser>
    static Parser run(Lines lines)
    {
        Parser parser;
        parser.initWithRawData(lines);
        const std::size_t next = parser.parseDataWithCurrentIndex(1);
        EXPECT_EQ(next, lines.size());
        return parser;
    }

    TestGame m_game;
};

// Packs values into a tuple so that one comparison covers several getters. Arguments come by
// value, so a literal such as "a/b" arrives as a const char*; the other side must be a
// std::string, or the two addresses would be compared instead of the text.
template <class... Values>
auto all(Values... values)
{
    return std::tuple(values...);
}

TEST_F(SectionParsersTest, Backgrounds)
{
    // The move factor keeps its 6 and 7 although it is a Point like the position, and the alpha of
    // -5.5 loses its fraction. The last word comes after the counted layers and belongs to the
    // whole section.
    const auto parser = parse<BackgroundDataParser>("1  1 2 3 4 5 6 7 8 9 10 11 12 -5.5 a/b  glow/c");

    const BackgroundData& layer = *parser.getArrayBackgroundLevelData().at(0);
    EXPECT_EQ(all(layer.getPosition(), layer.getzPosition(), layer.getSize(), layer.getMoveFactor()),
              all(Point{7, 14}, 3, Size{28, 35}, Point{6, 7}));
    EXPECT_EQ(all(layer.getUVw(), layer.getUVx(), layer.getUVy(), layer.getUVz()), all(8, 9, 10, 11));
    EXPECT_EQ(all(layer.getPriority(), layer.getAlpha(), layer.getBackgroundName()), all(12, -5, asset("a_b")));
    EXPECT_EQ(parser.getBackgroundHighlightName(), "glow/c");
}

TEST_F(SectionParsersTest, AMagnetHasItsLightBeforeItsTimer)
{
    // The first of the two objects has type 7, which no record answers to: it uses up its type
    // line and nothing more, and the magnet of type 0 follows at once. The 12 is the light
    // percentage, ahead of the three timer values 13, 14 and 15.
    const auto parser = parse<PolarizedObjectDataParser>(
        "2  7  0 1 2 3 4 5 true 6 7 8 -1 9 10 11 true no TRUE no 12 13 14 15 a/b c/d 16");

    const MagnetData& m = *parser.getPolarizedObjectData()->getArrayMagnet().at(0);
    EXPECT_EQ(all(m.getMagnetType(), m.getRadiusMinimum(), m.attractionRadius, m.getOrbitRadius(), m.getOrbitSpeed()),
              all(1, 14, 21, 28, 35));
    EXPECT_EQ(all(m.getOrbitDynamic(), m.getOrbitForceTangent(), m.getOrbitForceRepulsion()), all(true, 42, 49));
    EXPECT_EQ(all(m.getAlpha(), m.getPolarity(), m.getPolarityFactor(), m.getPosition()),
              all(8, -1, 63, Point{70, 77}));
    EXPECT_EQ(all(m.getIsVisible(), m.getIsActivable(), m.getIsPolarityTimed(), m.getIsToLight()),
              all(true, false, true, false));
    EXPECT_EQ(all(m.getLightPercent(), m.getPolarityOnDuration(), m.getPolarityOffDuration(), m.getPolarityDecal()),
              all(12, 13, 14, 15));
    EXPECT_EQ(all(m.getTextureName(), m.getTextureLightName(), m.getAngle()), all(asset("a_b"), asset("c_d"), 16));
}

TEST_F(SectionParsersTest, OtherPolarizedObjectsShareATailButNotTheScaleOfTheirRadius)
{
    // Here the timer values 5, 6 and 7 come first and the light percentage, 8, comes after them,
    // the reverse of a magnet.
    const std::string tail = " 1e2 1 2 3 4 no no no no 5 6 7 8 a b 9 ";
    const auto parser = parse<PolarizedObjectDataParser>("4  3 3 4 5" + tail + "1 3 4 true 2 1 2 3 4" + tail +
                                                         "2 3 -1" + tail + "4 3" + tail);

    PolarizedObjectData& read = *parser.getPolarizedObjectData();
    const PropulsorDataX& cannon = *read.getArrayPropulsor().at(0);
    const CoilData& coil = *read.getArrayCoil().at(0);
    const PolygonData& polygon = *read.getArrayPolygon().at(0);
    const BridgeData& bridge = *read.getArrayBridge().at(0);
    // A radius line of 3 stays 3 for the cannon and the polygon but becomes 21 for the coil and
    // the bridge.
    EXPECT_EQ(all(cannon.getRadius(), cannon.getRadiusControl(), cannon.getPropulsion()), all(3, 28, 35));
    // The alpha line is 1e2 for all four objects, yet the coil reads it as 1 and the bridge as
    // 100, so the exponent counts for one and not for the other.
    EXPECT_EQ(all(coil.getRadius(), coil.getSpeed(), coil.getIsClosed(), coil.getAlpha()), all(21, 28, true, 1));
    EXPECT_THAT(coil.getArrayPoints(), ElementsAre(Point{7, 14}, Point{21, 28}));
    // The polygon announces -1 points, which means none: the tail has to start on the very next
    // line.
    EXPECT_EQ(all(polygon.getRadius(), polygon.getArrayPoints().size()), all(3, 0u));
    EXPECT_EQ(all(bridge.getRadius(), bridge.getAlpha()), all(21, 100));
    ASSERT_THAT(read.getListOfAll(), SizeIs(4));
    for (const SinglePolarizedObjectBaseClass* object : read.getListOfAll()) {
        EXPECT_EQ(all(object->getPosition(), object->getPolarityOnDuration(), object->getLightPercent()),
                  all(Point{21, 28}, 5, 8));
    }
}

TEST_F(SectionParsersTest, ExitsAndFirefliesHaveFixedSizes)
{
    // The same name is written twice to show that only the first is turned into an asset path. The
    // size is in no line: 56 is 8 times the scale, and the 35 of a firefly below is 5 times.
    const auto exits = parse<LevelExitDataParser>("1  1 2 a/b a/b 90");
    const LevelExitData& exit = *exits.getArrayLevelExits().at(0);
    EXPECT_EQ(
        all(exit.getPosition(), exit.gettextureName(), exit.gettextureLightName(), exit.getangle(), exit.getsize()),
        all(Point{7, 14}, asset("a_b"), "a/b", 90, Size{56, 56}));

    const auto fireflies = parse<FireflyDataParser>("2  1 2  3 4");
    const FireflyData& last = *fireflies.getArrayFirefly().at(1);
    EXPECT_EQ(all(last.getPosition(), last.getsize()), all(Point{21, 28}, Size{35, 35}));
}

TEST_F(SectionParsersTest, GameObjects)
{
    // The leading 2.5e1 tells two ways of reading an alpha apart: 25 where the fraction and
    // exponent count, 2 where reading ends at the point.
    const std::string lit = " 2.5e1 no true 1 2 3 a/b c 4 5 6 7 8 ";
    // Eight objects are announced, and the lone 7 is one of them, of a type that takes no further
    // line. After them comes a second counted list, "2 5 5", which must be used up although no
    // getter is checked for it.
    const auto parser = parse<KivoGameObjectDataParser>(
        "8  0 2.5e1 true no 1 a/b c 2 3 4 5 6  1 2.5e1 true no 3 1 a/b c 2 0 1 2 3 4  7  2" + lit + "3" + lit + "4" +
        lit + "5 1 true a/b 2 3 4 5  6 2.5e1 true a b 1 2 3 4 5 6 7 8 9   2 5 5");

    KivoGameObjectData& read = *parser.getKivoGameObjectData();
    const WallData& wall = *read.getArrayWalls().at(0);
    EXPECT_EQ(all(wall.getAlpha(), wall.getTextureName(), wall.getPosition(), wall.getSize(), wall.getAngle()),
              all(2, "a/b", Point{14, 21}, Size{28, 35}, 6));
    const WallPolygonData& polygon = *read.getArrayPolygonWalls().at(0);
    EXPECT_EQ(all(polygon.getAlpha(), polygon.getWallType(), polygon.getTextureName(), polygon.getAngle()),
              all(25, 3, asset("a_b"), 4));
    EXPECT_THAT(polygon.getArrayPoints(), ElementsAre(Point{0, 7}, Point{14, 21}));
    const FlowerData& flower = *read.getArrayFlower().at(0);
    EXPECT_EQ(
        all(flower.getToLight(), flower.getRadiusToLight(), flower.getLightRadiusTarget(), flower.getTextureName()),
        all(true, 2, 3, "a/b"));
    EXPECT_EQ(all(flower.getPosition(), flower.getSize()), all(Point{28, 35}, Size{42, 49}));
    EXPECT_EQ(
        all(read.getArraySimpleObject().at(0)->getAlpha(), read.getArrayPNJ().at(0)->getAlpha(), flower.getAlpha()),
        all(25, 2, 2));
    const CheckpointData& checkpoint = *read.getArrayCheckpoint().at(0);
    EXPECT_EQ(all(checkpoint.getTextureName(), checkpoint.getPosition(), checkpoint.getSize()),
              all(asset("a_b"), Point{14, 21}, Size{28, 35}));
    const AnimatedObjectData& animated = *read.getArrayAnimatedObject().at(0);
    EXPECT_EQ(all(animated.getAlpha(), animated.getNumOfFrameStatic(), animated.getDurationAnimated()), all(25, 6, 9));
}

TEST_F(SectionParsersTest, Enemies)
{
    const std::string rest = " 2e2 true no 1 a/b c/d 2 3 4 5 6 true ";
    // Types 4 and -1 count towards the six but build no enemy, which leaves four records whose
    // types run from 0 to 3 in order.
    const auto parser = parse<EnemyDataParser>("6  0" + rest + "4 -1  1" + rest + "2" + rest + "3" + rest);

    const Records<EnemyDataBaseClass>& enemies = parser.getEnemyData()->getArrayEnemy();
    ASSERT_THAT(enemies, SizeIs(4));
    for (int type = 0; const EnemyDataBaseClass* enemy : enemies) {
        EXPECT_EQ(all(enemy->getType(), enemy->getAlpha()), all(type, type == 0 ? 2 : 200));
        EXPECT_EQ(all(enemy->getTextureLightName(), enemy->getPosition(), enemy->getSize(), enemy->getIsFlipped()),
                  all(asset("c_d"), Point{14, 21}, Size{28, 35}, true));
        ++type;
    }
    EXPECT_TRUE(dynamic_cast<EnemyArcherData*>(enemies[1].get()));
}

TEST_F(SectionParsersTest, Movers)
{
    // The lone 5 is an unknown type between the line and the circle. In the last mover the 2 after
    // "true" is the number of points, so 4 5 6 7 are two points and the closing 4 and 8 are the
    // object's type and index.
    const auto parser = parse<MoveControllerDataParser>(
        "4  0 1 2 3 4 5 true 0 7  5  1 1 2 3 4 5 true no 3 6  2 1 2 3 true 2 4 5 6 7 4 8");

    const auto& movers = parser.getMoveControllerData()->getArrayMoveControllers();
    ASSERT_THAT(movers, SizeIs(3));
    const auto& line = dynamic_cast<MoveControllerLinear&>(*movers[0]);
    EXPECT_EQ(all(line.getInitialPosition(), line.getFinalPosition(), line.getDuration(), line.getObjectIndex()),
              all(Point{7, 14}, Point{21, 28}, 5, 7));
    const auto& circle = dynamic_cast<MoveControllerCircular&>(*movers[1]);
    EXPECT_EQ(all(circle.getMoveControllerType(), circle.getRadius(), circle.getDuration(), circle.getInitialTime()),
              all(1, 21, 4, 5));
    EXPECT_EQ(all(circle.getSens(), circle.getWithRotation(), circle.getObjectType()), all(true, false, 3));
    const auto& path = dynamic_cast<MoveControllerPath&>(*movers[2]);
    EXPECT_EQ(all(path.getMoveControllerType(), path.getDuration(), path.getObjectIndex()), all(2, 3, 8));
    EXPECT_THAT(path.getArrayPoints(), ElementsAre(Point{28, 35}, Point{42, 49}));
    // Two points have the indices 0 and 1, so 2 is the first index out of range and gives no point
    // rather than a failure.
    EXPECT_EQ(path.getCGPointFromArrayWithIndex(2), std::nullopt);
}

TEST_F(SectionParsersTest, DoorsAndGroups)
{
    // The group ends in two lists, each led by its own length: "2 5 6" and then "1 7".
    const auto parser = parse<MechanicalObjectDataParser>(
        "3  0 255 true 1 2 own.png 3 4 5 6 7 8 9 10 11 12  5  1 255 true 1 2 own.png 3 4 true 2 5 6 1 7");

    const auto& objects = parser.getMechanicalObjectData()->getArrayMechanicalObject();
    ASSERT_THAT(objects, SizeIs(2));
    const auto& door = dynamic_cast<MechanicalObjectDataTypeOne&>(*objects[0]);
    EXPECT_EQ(all(door.getSize(), door.getPosition(), door.getOpenMove(), door.getOpenMagnetMove()),
              all(Size{7, 14}, Point{21, 28}, Point{35, 42}, Point{49, 56}));
    EXPECT_EQ(all(door.getOpenDuration(), door.getCloseDuration(), door.getCloseWait(), door.getMagnet()),
              all(9, 10, 11, 12));
    // The line with own.png is consumed but its value is not used; the door gets a fixed texture.
    EXPECT_EQ(door.getTextureName(), asset("Content_Texture_Object_grille.png"));
    auto& group = dynamic_cast<MechanicalObjectDataTypeTwo&>(*objects[1]);
    EXPECT_EQ(group.getType(), 1);
    EXPECT_THAT(group.getArrayOrderMatter(), ElementsAre(5, 6));
    EXPECT_THAT(group.getArrayMagnet(), ElementsAre(7));
}

TEST_F(SectionParsersTest, SectionsThatBuildNothingStillTakeTheirLines)
{
    // Each of the three entries is a length followed by that many words, and a length of 0 or -5
    // takes no words after it.
    EXPECT_THAT(parse<LightedObjectsParser>("3  2 x y  0  -5").getArrayLightedObject(), IsEmpty());
    // Both counts of the section are negative, the one for the objects and the one for the list
    // behind them, and each reads as zero.
    EXPECT_THAT(parse<KivoGameObjectDataParser>("-3 -9").getKivoGameObjectData()->getArrayWalls(), IsEmpty());

    const auto particles = parse<ParticleDataParser>("1  1 a/b 2 3 4 5 6 7 8 9 10");
    const ParticleData& emitter = *particles.getArrayParticles().at(0);
    EXPECT_EQ(all(emitter.gettextureName(), emitter.getsize(), emitter.getspeed(), emitter.getrotationSpeed()),
              all("a/b", Size{28, 35}, 7, 63));

    // Wind has no count in front: the first line is already the minimum force, 1 scaled to 7.
    const auto wind = parse<WindDataParser>("1 2 3 4");
    EXPECT_EQ(all(wind.getWindData()->getforceMin(), wind.getWindData()->getspeedMax()), all(7, 28));
}

TEST_F(SectionParsersTest, AParserGivenNewLinesForgetsWhatItRead)
{
    auto parser = parse<FireflyDataParser>("2  1 2  3 4");
    // These lines have no leading extra word, so parsing starts at index 0. One firefly must
    // remain, not three.
    const std::vector<std::string> lines{"1", "5", "6"};
    parser.initWithRawData(lines);
    parser.parseDataWithCurrentIndex(0);

    ASSERT_THAT(parser.getArrayFirefly(), SizeIs(1));
    EXPECT_EQ(parser.getArrayFirefly()[0]->getPosition(), (Point{35, 42}));
}

TEST_F(SectionParsersTest, NumbersThatAreNotFiniteReadAsZero)
{
    // 3e38 still fits a float, but seven times that does not, so the check has to come after
    // scaling as well. The last value, "words", is no number and also gives zero.
    const auto parser = parse<FireflyDataParser>("3  nan inf  -inf 1e999  3e38 words");
    for (const FireflyData* firefly : parser.getArrayFirefly())
        EXPECT_EQ(firefly->getPosition(), Point{});

    // A finite number too large for an int is held at the largest int instead of becoming zero.
    const auto backgrounds = parse<BackgroundDataParser>("1  0 0 0 0 0 0 0 0 0 0 0 0 1e30 a  b");
    EXPECT_EQ(backgrounds.getArrayBackgroundLevelData().at(0)->getAlpha(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace kivo::test
