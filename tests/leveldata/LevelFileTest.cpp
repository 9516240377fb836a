/*
 * Writes level files into the test game's assets, reads them back through the parser and checks
 * the records, the log and the number of living objects. The fixture starts from a level that
 * holds one of everything, and the tests then overwrite, shorten or delete its two files. Reading
 * records and building objects are separate steps: read() stops after the first, while parseData
 * goes through both. A refused level gives null and a single message naming the file and line.
 */
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "leveldata/GameLevelDataParser.h"
#include "leveldata/WallPolygonBuilder.h"
#include "scene/CollisionLine.h"
#include "support/LevelFixture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kivo::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int LEVEL = 10;
// The parser is given just the number of the level, so these two names have to match what it
// derives from LEVEL.
constexpr char LEVEL_FILE[] = "origlevel10.txt";
constexpr char GRID_FILE[] = "level10_img_parts_info-hd.txt";

// Gives each kind of record an entry, so that tests which damage one line after another reach all
// the sections. The x positions 1, 2 and 3 also tell the cannon, magnet and coil apart.
LevelFixture oneOfEverything()
{
    LevelFixture level;
    level.background({}).cannon({.at = {1, 0}}).magnet({.at = {2, 0}}).coil({.at = {3, 0}}).exit({}).ground(-9, 9);
    level.creature({}).flower({}).checkpoint({}).enemy({}).lineMover({}).circleMover({});
    level.pathMover({.points = {{1, 1}}}).grate({}).magnetGroup({1}, {2}).firefly({4, 5});
    return level;
}

std::string joined(const std::vector<std::string>& lines, const char* ending = "\n")
{
    std::string text;
    // The last line gets an ending as well, so splitting the text again yields one empty entry
    // more.
    for (const std::string& line : lines)
        text += line + ending;
    return text;
}

class LevelFileTest : public testing::Test {
protected:
    LevelFileTest() { oneOfEverything().write(folder(), LEVEL); }

    const std::string& folder() const { return game.assets().path(); }

    /// Null if the level is refused. Builds no objects.
    Ref<GameLevelData> read()
    {
        // Remembers where the log stands, so that loggedByRead returns what this read added and
        // nothing older.
        m_logged = std::ssize(game.log());
        GameLevelDataParser parser;
        parser.initWithLevelNumber(LEVEL);
        return parser.readRecords() ? parser.getgameLevelData() : nullptr;
    }

    /// What the reader complained of. A circling mover's record also says when it goes, which is no complaint.
    std::vector<std::string> loggedByRead() const
    {
        std::vector<std::string> lines(game.log().begin() + m_logged, game.log().end());
        std::erase(lines, "Deleting MoveControllerCircular");
        return lines;
    }

    std::vector<std::string> linesOf(const char* file) const
    {
        std::vector<std::string> lines = ResourceUtil::readTextFileToArray(folder() + file);
        // The text ends in a line feed, which the splitter turns into a final empty entry. It is
        // no line of the level and would upset the counts.
        lines.pop_back();
        return lines;
    }

    TestGame game;

private:
    std::ptrdiff_t m_logged = 0;
};

TEST_F(LevelFileTest, SplitsLinesAtLineFeeds)
{
    const auto split = [&](const char* text) {
        return ResourceUtil::readTextFileToArray(game.assets().write("t", text));
    };
    // One carriage return directly before a line feed belongs to the ending; others stay in the
    // text. What follows the last line feed counts as a line even if empty, so an empty file has
    // one line and a missing file has none.
    EXPECT_THAT(split("a \r\nb\rc\n\n\r\r\n"), ElementsAre("a ", "b\rc", "", "\r", ""));
    EXPECT_THAT(split(""), ElementsAre(""));
    EXPECT_THAT(ResourceUtil::readTextFileToArray(folder() + "absent"), IsEmpty());
}

TEST_F(LevelFileTest, ReadsTheHeaderAndFindsEverySection)
{
    std::vector<std::string> lines = linesOf(LEVEL_FILE);
    // Replaces the first fourteen lines, which are the header, and leaves the sections behind it
    // as they were.
    std::ranges::copy(
        std::array{"1", "2", "100.9", "4", "1.5", "6", "7", "8", "9", "10", "2", "-10", "  True", "Hill "},
        lines.begin());
    // Neither the CR LF endings nor the text after the last record may lead to a complaint.
    game.assets().write(LEVEL_FILE, joined(lines, "\r\n") + "left over");

    const Ref<GameLevelData> level = read();
    ASSERT_TRUE(level);
    EXPECT_THAT(loggedByRead(), IsEmpty());
    // Lengths are multiplied by 7. The width loses its fraction first, so 100.9 gives 700, while
    // the camera limit 1.5 keeps it and gives 10.5. Gravity is multiplied by 17.5: 2 gives 35 and
    // -10 gives -175.
    EXPECT_THAT((std::array{level->levelWidth(), level->levelHeight(), level->cameraXMin(), level->cameraXMax(),
                            level->cameraYMin(), level->cameraYMax(), level->kivoInitialPositionX(),
                            level->kivoInitialPositionY(), level->gravityX(), level->gravityY()}),
                ElementsAre(700, 28, 10.5f, 42, 49, 56, 63, 70, 35, -175));
    EXPECT_TRUE(level->bBounces());
    // The blank at the end belongs to the name and is kept, unlike the blanks before the flag
    // above.
    EXPECT_EQ(level->levelName(), "Hill ");
    EXPECT_EQ(level->backgroundHighlightName(), folder() + "none");
    EXPECT_THAT(level->arrayLevelExit(), SizeIs(1));
    EXPECT_THAT(level->enemyData()->getArrayEnemy(), SizeIs(1));
    EXPECT_THAT(level->arrayMoveControllers()->getArrayMoveControllers(), SizeIs(3));
    EXPECT_THAT(level->mechanicalObjectData()->getArrayMechanicalObject(), SizeIs(2));
    EXPECT_EQ(level->arrayFirefly().at(0)->getPosition(), (Point{28, 35}));
}

TEST_F(LevelFileTest, GridsComeFromTheFileForTheScreenAndNameTheirTiles)
{
    LevelFixture()
        .background({.at = {1, 2}, .name = "Texture/Background/cliff and a remark"})
        .background({.name = "Texture/Background/arbre_01"})
        .write(folder(), LEVEL);
    // A grid takes five lines: a title, then rows, columns, width and height. The title may be
    // anything, and that of the second grid is an empty line.
    game.assets().write(GRID_FILE, "?\n1\n2\n3\n4\n\n5\n6\n7\n8");

    const Ref<GameLevelData> level = read();
    ASSERT_TRUE(level);
    const GridBackgroundData& cliff = *level->arrayGridBackgroundLevelData().at(0);
    const GridBackgroundData& tree = *level->arrayGridBackgroundLevelData().at(1);
    // The name ends at the first blank, which drops the remark, and its slashes become
    // underscores. This tile is looked for under its level, the next one under the common content.
    EXPECT_EQ(cliff.getBackgroundName(), folder() + "Content_Level10_Texture_Background_cliff");
    EXPECT_EQ(cliff.getPosition(), (Point{7, 14}));
    EXPECT_EQ(tree.getBackgroundName(), folder() + "Content_Texture_Background_arbre_01");
    EXPECT_THAT((std::array{tree.getNumOfRows(), tree.getNumOfColumns(), tree.getWidth(), tree.getHeight()}),
                ElementsAre(5, 6, 7, 8));
}

TEST_F(LevelFileTest, AFileCutAtAnyLineIsRefusedWithOneMessageAndLeaksNothing)
{
    const std::size_t objects = Object::liveCount();
    // The grid file is left empty when the level file has its turn, yet the message must name the
    // level file, because its lines are read first.
    for (const char* file : {GRID_FILE, LEVEL_FILE}) {
        for (std::vector<std::string> lines = linesOf(file); !lines.empty();) {
            lines.pop_back();
            game.assets().write(file, joined(lines));
            ASSERT_FALSE(read()) << file << " with " << lines.size() << " lines";
            ASSERT_THAT(loggedByRead(),
                        ElementsAre(HasSubstr(file + (":" + std::to_string(lines.size() + 1)) + ": expected the ")));
        }
    }
    // Refused levels must have released all the records they had read up to the missing line.
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(LevelFileTest, AMissingFileIsRefusedUnlessNothingNeedsIt)
{
    std::filesystem::remove(folder() + GRID_FILE);
    EXPECT_FALSE(read());
    EXPECT_THAT(loggedByRead(),
                ElementsAre(EndsWith("-hd.txt:1: expected the title of the grid, but the file is missing")));

    // This level has no background, so no grid is needed and the missing grid file does not
    // matter.
    game.assets().write(LEVEL_FILE, LevelFixture().levelText());
    EXPECT_TRUE(read());

    std::filesystem::remove(folder() + LEVEL_FILE);
    EXPECT_FALSE(read());
    EXPECT_THAT(loggedByRead(), ElementsAre(HasSubstr("origlevel10.txt:1: expected the world index of the level")));
}

TEST_F(LevelFileTest, NoLineCanMakeTheReaderOutgrowTheFile)
{
    const std::vector<std::string> sound = linesOf(LEVEL_FILE);
    const std::size_t objects = Object::liveCount();
    for (std::size_t index = 0; index < sound.size(); ++index) {
        // Each line in turn gets values at or beyond the limits of an int, and one that is no
        // number. Where the line is a count, this asks for far more records than the file can
        // hold.
        for (const char* value : {"2147483647", "-2147483648", "99999999999999999999", "nan"}) {
            std::vector<std::string> lines = sound;
            lines[index] = value;
            game.assets().write(LEVEL_FILE, joined(lines));
            const Ref<GameLevelData> level = read();
            // A level is either accepted without a word or refused with exactly one message.
            ASSERT_THAT(loggedByRead(), SizeIs(level ? 0 : 1)) << value << " on line " << index;
            // Stays below one new object per line, so a huge count must not create records before
            // their lines have been found.
            ASSERT_LT(Object::liveCount(), objects + lines.size());
        }
    }
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(LevelFileTest, ObjectsAreBuiltInFileOrderAndOnlyForASoundFile)
{
    const NodeList& built = SpriteManager::sharedInstance()->getPolarizedObjects();
    GameLevelDataParser parser;
    const std::string text = oneOfEverything().levelText();
    // Damages the very end of the file. Since nothing has been built even so, all records must be
    // read before the first object is made.
    game.assets().write(LEVEL_FILE, text.substr(0, text.size() - 4));
    parser.initWithLevelNumber(LEVEL);
    EXPECT_FALSE(parser.parseData());
    EXPECT_TRUE(built.empty());

    game.assets().write(LEVEL_FILE, text);
    // The same parser is used again, so starting over has to clear what the failed attempt left
    // behind.
    parser.initWithLevelNumber(LEVEL);
    EXPECT_TRUE(parser.parseData());
    std::vector<float> places;
    for (const Node* object : built.as())
        places.push_back(object->getPosition().x);
    // The cannon, magnet and coil stand at 1, 2 and 3, times 7, and appear in the order of their
    // records.
    EXPECT_THAT(places, ElementsAre(7, 14, 21));
}

TEST_F(LevelFileTest, WallsBecomeClosedRings)
{
    LevelFixture()
        .wall({})
        .wall({.points = {{1, 1}}})
        .wall({.points = {{0, 0}, {1, 0}, {0, 1}}})
        .write(folder(), LEVEL);
    const Ref<GameLevelData> level = read();
    ASSERT_TRUE(level);
    // Refers into the level's own data, where the builder also stores the finished lines, so the
    // level must outlive its use here.
    const Records<WallPolygonData>& walls = level->kivoGameObjectData()->getArrayPolygonWalls();
    WallPolygonBuilder builder;
    builder.initWithArrayWallPolygonData(walls);
    builder.produceCollisionWalls();

    const auto ends = [&](std::size_t wall) {
        std::vector<Point> points;
        for (const CollisionLine* line : walls.at(wall)->getArrayPointsCollision())
            points.insert(points.end(), {line->getStart(), line->getEnd()});
        return points;
    };
    EXPECT_THAT(ends(0), IsEmpty());
    // A single point gives one line that starts and ends there, whereas a wall without points
    // gives none.
    EXPECT_THAT(ends(1), ElementsAre(Point{7, 7}, Point{7, 7}));
    // Three points give three lines, each starting where the one before ended, and the last
    // returns to the first point.
    EXPECT_THAT(ends(2), ElementsAre(Point{0, 0}, Point{7, 0}, Point{7, 0}, Point{0, 7}, Point{0, 7}, Point{0, 0}));
}

} // namespace
} // namespace kivo::test
