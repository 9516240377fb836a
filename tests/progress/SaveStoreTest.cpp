/*
 * Puts chosen text in the save file, changes it through ResourceUtil, then compares the exact text
 * on disk with what is expected. TestGame owns the player's folder; restarting it makes the game
 * read the file again, which tells stored values from ones merely held in memory. The first tests
 * cover keys, damaged or unreachable files and interrupted writes, and the later ones how records
 * turn into JSON and back. Member order matters, since whole texts are compared.
 */
#include "progress/store/SaveStore.h"

#include "engine/core/Files.h"
#include "frame/ResourceUtil.h"
#include "progress/KivoPosition.h"
#include "progress/OptionsSaveFile.h"
#include "progress/SingleLevelSaveFile.h"
#include "support/TestGame.h"
#include "ui/screens/MainMenu.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

namespace kivo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

// The record passed in is the starting value, so a caller can see which fields a read overwrites,
// which it resets and which it leaves alone.
template <class Record>
Record readRecord(const char* key, Record record = Record())
{
    ResourceUtil::getObjectWithKey(key, record);
    return record;
}

// Writing "a" again replaces its value but keeps its place at the front, so the text stays in
// order of first writing.
TEST(SaveStore, KeepsOneMemberAKeyAndWritesItAtOnce)
{
    TestGame game;
    EXPECT_EQ(game.savedText(), "{}");

    const ValueToWrite text{.textValue = "two \"words\""};
    ResourceUtil::writeIntWithKey("a", 1);
    ResourceUtil::writeIntWithKey("a", -1);
    ResourceUtil::writeBoolWithKey("b", true);
    ResourceUtil::writeVectorToFile("c", {});
    ResourceUtil::writeFile("d", &text, ValueType::Text);
    ResourceUtil::writeIntWithKey("e", 5);
    // A null value removes the key: "e" was written just before and is missing from the expected
    // text, while the empty vector "c" stays as [].
    ResourceUtil::writeFile("e", nullptr, ValueType::Int);

    const std::string expected = R"({"a":-1,"b":true,"c":[],"d":"two \"words\""})";
    EXPECT_EQ(game.savedText(), expected);
    // After the restart the text has to come from the file, which shows that no separate flush was
    // needed.
    game.restart();
    EXPECT_EQ(ResourceUtil::OpenFile(), expected);
}

TEST(SaveStore, ReadsAWholeFileAndTakesWrongTypesForAbsent)
{
    // The value of "huge" is 2^32, one step past what 32 bits hold; cutting it down would give 0
    // instead of the fallback -7.
    TestGame game({.save = R"( { "int": 3, "real": 3.0, "text": "3", "huge": 4294967296,
                                 "list": [1, "x", 2.5, 4], "twice": 1, "twice": 2 } )"});

    EXPECT_EQ(ResourceUtil::readIntWithKey("int", -7), 3);
    for (const char* key : {"real", "text", "huge", "list", "absent"})
        EXPECT_EQ(ResourceUtil::readIntWithKey(key, -7), -7) << key;
    // Elements that are not whole numbers are skipped one by one, so "x" and 2.5 drop out and 1
    // and 4 remain.
    EXPECT_THAT(ResourceUtil::readIntArrayWithKey("list"), ElementsAre(1, 4));
    EXPECT_THAT(ResourceUtil::readIntArrayWithKey("int"), ElementsAre());
    EXPECT_EQ(readRecord<SingleLevelSaveFile>("list").getNumFirefliesInLevel(), 0);

    // With a key stored twice, a write that changed one member while the read found the other
    // would still give 1 or 2 here.
    ResourceUtil::writeIntWithKey("twice", 3);
    EXPECT_EQ(ResourceUtil::readIntWithKey("twice", 0), 3);
}

TEST(SaveStore, SetsADamagedFileAsideBeforeItStartsAfresh)
{
    // The cases are a text cut off inside a key, values that are not objects, text after the
    // closing brace, a lone space and very deep nesting, which would exhaust the stack of a
    // plainly recursive parser. The s suffix keeps the zero byte and the x behind it; an ordinary
    // literal would end at the brace and be valid JSON.
    const std::string damaged[] = {
        R"({"a":1,"b)",
        "7",
        "[]",
        R"({"a":1} x)",
        "{\"a\":1}\0x"s,
        " ",
        R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
    };
    for (const std::string& text : damaged) {
        TestGame game({.save = text});
        ResourceUtil::writeIntWithKey("new", 1);

        EXPECT_EQ(game.savedText(), R"({"new":1})");
        // Comparing inside EXPECT_TRUE keeps a failure from printing 400,000 brackets; the first
        // 20 characters are enough to tell the cases apart.
        EXPECT_TRUE(files::read(game.userFolder().path() + "kivo.dat.corrupt") == text) << text.substr(0, 20);
        EXPECT_TRUE(game.hasLogged("kivo.dat.corrupt"));
    }
}

TEST(SaveStore, KeepsAnEarlierDamagedFileToo)
{
    TestGame game({.save = "first"});
    // The second damaged text is put in place during the restart, when the name kivo.dat.corrupt
    // is already taken, so it gets a numbered name.
    game.restart([&] { game.userFolder().write("kivo.dat", "second"); });

    EXPECT_EQ(files::read(game.userFolder().path() + "kivo.dat.corrupt"), "first");
    EXPECT_EQ(files::read(game.userFolder().path() + "kivo.dat.corrupt.2"), "second");
}

/// The save is a link to a drive that is not there, which stops even the superuser from opening it.
class UnreadableSave : public testing::Test {
protected:
    // The members exist before this body runs, so the game has started once with an ordinary file.
    // The restart then makes it meet the dangling link.
    UnreadableSave()
    {
        game.restart([this] {
            fs::remove(file);
            fs::create_symlink(drive.path() + "kivo.dat", file);
        });
    }

    // Declaration order counts: the initialiser of file asks game for its folder, so game has to
    // come first.
    TempDir drive;
    TestGame game;
    std::string file = game.userFolder().path() + "kivo.dat";
};

TEST_F(UnreadableSave, IsNeverReplaced)
{
    ResourceUtil::writeIntWithKey("a", 1);
    // The drive returns after a write has already been made without it. From then on the values
    // live in memory, and neither another key nor a whole new text may overwrite the progress
    // found on the drive.
    drive.write("kivo.dat", R"({"progress":9})");
    ResourceUtil::writeIntWithKey("b", 2);
    EXPECT_EQ(ResourceUtil::OpenFile(), R"({"a":1,"b":2})");
    ResourceUtil::writeKivoDat("{}");

    EXPECT_EQ(game.savedText(), R"({"progress":9})");
    EXPECT_TRUE(game.hasLogged("cannot read"));
}

// Here nothing has been written when the file reappears, so the first write reads it and adds "a"
// behind the old progress.
TEST_F(UnreadableSave, IsTakenUpIfItComesBackBeforeTheFirstWrite)
{
    drive.write("kivo.dat", R"({"progress":9})");
    ResourceUtil::writeIntWithKey("a", 1);
    EXPECT_EQ(game.savedText(), R"({"progress":9,"a":1})");
}

TEST(SaveStore, AFailedWriteLeavesTheOldFileAndIsMadeUpFor)
{
    TestGame game({.save = R"({"a":1})"});
    const std::string draft = game.userFolder().path() + "kivo.dat.tmp";
    // A directory under the draft's name makes opening the draft for writing fail, whatever rights
    // the user has.
    fs::create_directory(draft);

    ResourceUtil::writeIntWithKey("b", 2);
    EXPECT_EQ(game.savedText(), R"({"a":1})");
    EXPECT_EQ(ResourceUtil::readIntWithKey("b", 0), 2);
    EXPECT_TRUE(game.hasLogged("cannot write"));

    fs::remove(draft);
    // Each write puts out the whole text, so this one also carries "b", which failed to reach the
    // disk before.
    ResourceUtil::writeIntWithKey("c", 3);
    EXPECT_EQ(game.savedText(), R"({"a":1,"b":2,"c":3})");
}

TEST(SaveStore, AKilledWriterLeavesTheOldOrTheNewText)
{
    // Both numbers carry the round, so a mixture of two rounds cannot match. The long filler gives
    // a kill more chance to land in the middle of a write.
    const auto textOf = [filler = std::string(20'000, 'x')](int round) {
        const std::string number = std::to_string(round);
        return R"({"filler":")" + filler + R"(","first":)" + number + R"(,"second":)" + number + "}";
    };
    const auto writeForEver = [](int started) {
        for (int round = 1;; ++round) {
            // The batch joins the three changes into one write when it goes out of scope. Without
            // it, a file lacking "second" would be a proper state and the comparison would fail.
            // Removing "second" and adding it again also keeps it last, as in textOf.
            const SaveStore::Batch batch;
            ResourceUtil::removeKeyFromSaveFile("second");
            ResourceUtil::writeIntWithKey("first", round);
            ResourceUtil::writeIntWithKey("second", round);
            // By round 2 the batch of round 1 has ended, so closing the pipe here tells the parent
            // that at least one round is on disk.
            if (round == 2)
                close(started);
        }
    };

    TestGame game({.save = textOf(0)});
    std::minstd_rand random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            writeForEver(started[1]);

        // The parent has to give up its own write end, or the read below would wait for ever: it
        // returns 0 once no process holds that end open.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Waits from 0 to 2999 microseconds. The generator has its default seed, so the waits are
        // the same in each run.
        usleep(random() % 3000);
        kill(writer, SIGKILL);
        // Waiting for the child ensures that it is gone before the file is examined.
        waitpid(writer, nullptr, 0);

        const std::string text = game.savedText();
        const int round = ResourceUtil::getIntFromJSONWithKey("first", text, 0);
        // Round 0 is refused because it is both the seeded text and the fallback for an unreadable
        // number.
        ASSERT_TRUE(round >= 1 && text == textOf(round))
            << "attempt " << attempt << " left " << text.size() << " bytes";
    }
}

TEST(SaveStore, TheHostsTextReplacesTheSaveAndTheTitleScreen)
{
    TestGame game({.save = R"({"a":1})"});
    for (const char* refused : {static_cast<const char*>(nullptr), "", "[1]", R"({"a":)"})
        ResourceUtil::writeKivoDat(refused);
    EXPECT_EQ(game.savedText(), R"({"a":1})");
    EXPECT_TRUE(game.hasLogged("no JSON object"));

    // The inner spaces must survive, so the host's text is stored as given and not written anew.
    // The second pass checks that the screen made by the first is replaced as well.
    for (const char* text : {R"({ "b": 2 })", R"({ "b": 3 })"}) {
        // The weak reference becomes empty when the old screen goes, which tells a new title
        // screen from one that merely stayed.
        const Weak<MainMenu> title = game.find<MainMenu>();
        ResourceUtil::writeKivoDat(text);
        game.frame();

        EXPECT_EQ(game.savedText(), text);
        EXPECT_STREQ(ResourceUtil::readKivoDat(), text);
        EXPECT_TRUE(!title && game.find<MainMenu>());
    }

    // With some other scene on show, new text must not bring up the title screen.
    game.show(Node::create());
    ResourceUtil::writeKivoDat("{}");
    game.frame();
    EXPECT_EQ(game.find<MainMenu>(), nullptr);
}

TEST(SaveRecords, ALevelRecordHasItsStoredForm)
{
    TestGame game;
    SingleLevelSaveFile record;
    record.setNumFirefliesInLevel(90);
    record.setNumFirefliesCollected(4);
    record.setBIsUnlocked(true);
    // Floats are stored with six significant digits, so 1234.5678 becomes 1234.57 and is read back
    // as that.
    record.setTimeTaken(1234.5678f);
    record.setKivoFalled(true);
    record.setArrayIndexFireflies({7, 4});
    // The map is ordered by its text keys, "0", "10", "2", and is stored as two parallel arrays of
    // numbers.
    record.setDictionaryFlower({{"0", 15}, {"2", 15}, {"10", 3}});
    ResourceUtil::writeObjectInFile("r", record);

    EXPECT_EQ(game.savedText(),
              R"({"r":{"m_numFirefliesInLevel":90,"m_numFirefliesCollected":4,"m_numFirefliesDeposited":0,)"
              R"("m_percentProgressInLevel":0,"m_bIsUnlocked":true,"m_bLevelHasBoss":false,)"
              R"("m_bLevelBossDefeated":false,"m_bIsLevelVisited":false,"m_timeTaken":1234.57,"m_numDeaths":0,)"
              R"("m_bGotDamaged":false,"m_bDidMagnetAim":false,"m_numEnemiesKilled":0,"m_bDidKillAllEnemies":false,)"
              R"("m_bDidFinishUnderParTime":false,"m_arrayIndexFireflies":[7,4],)"
              R"("m_dictionaryFlower":{"dictkey":[0,10,2],"dictvalue":[15,3,15]}}})");

    const auto back = readRecord<SingleLevelSaveFile>("r");
    EXPECT_EQ(back.getTimeTaken(), 1234.57f);
    EXPECT_EQ(back.getDictionaryFlower(), record.getDictionaryFlower());
    EXPECT_THAT(back.getArrayIndexFireflies(), ElementsAre(7, 4));
    // This flag was set to true above but has no member in the stored form, so it comes back as
    // false.
    EXPECT_FALSE(back.getKivoFalled());
}

TEST(SaveRecords, NoFloatCanSpoilTheFile)
{
    TestGame game;
    // JSON has no spelling for NaN or infinity; writing either would make the whole file
    // unreadable, so 0 is stored instead.
    ResourceUtil::writeObjectInFile("bad", KivoPosition({NAN, -INFINITY}));
    ResourceUtil::writeObjectInFile("far", KivoPosition({12345678.0f, 0.00001f}));

    EXPECT_EQ(game.savedText(), R"({"bad":{"x":0,"y":0},"far":{"x":1.23457e+07,"y":1e-05}})");
    EXPECT_EQ(readRecord<KivoPosition>("far").x, 12345700.0f);
}

TEST(SaveRecords, PartialRecordsReadAsFarAsTheyGo)
{
    TestGame game({.save = R"({"onlyX":{"x":3},"onlyY":{"y":3},"quiet":{"m_numSfxVolume":2},
        "headless":{"m_numFirefliesCollected":5},
        "odd":{"m_numFirefliesInLevel":9,"m_bIsUnlocked":1,"m_timeTaken":1e300,"m_numDeaths":"2",
               "m_dictionaryFlower":{"dictkey":[1,1,2,3],"dictvalue":[4,5,6]}}})"});

    const KivoPosition before({8, 9});
    // A record's first member decides. With x present, the missing y becomes 0; with x missing,
    // the old {8, 9} stays; with no record at all, both become 0.
    EXPECT_EQ(Point(readRecord("onlyX", before)), (Point{3, 0}));
    EXPECT_EQ(Point(readRecord("onlyY", before)), (Point{8, 9}));
    EXPECT_EQ(Point(readRecord("absent", before)), (Point{0, 0}));

    EXPECT_EQ(readRecord<OptionsSaveFile>("quiet").getNumBgmVolume(), 0);
    EXPECT_EQ(readRecord<OptionsSaveFile>("onlyX").getNumBgmVolume(), 8);
    // The count of fireflies in the level comes first in the stored form, and without it the 5
    // collected ones are ignored.
    EXPECT_EQ(readRecord<SingleLevelSaveFile>("headless").getNumFirefliesCollected(), 0);

    // A number for a flag, a number too large for a float and a text for a count each read as
    // false or 0.
    const auto odd = readRecord<SingleLevelSaveFile>("odd");
    EXPECT_FALSE(odd.getBIsUnlocked());
    EXPECT_EQ(odd.getTimeTaken(), 0);
    EXPECT_EQ(odd.getNumDeaths(), 0);
    // Pairs are matched by position and the first value of a repeated key wins: 1 takes 4, the 5
    // is dropped, 2 takes 6, and 3 has no value left.
    EXPECT_EQ(odd.getDictionaryFlower(), (SingleLevelSaveFile::FlowerMap{{"1", 4}, {"2", 6}}));
}

} // namespace
} // namespace kivo::test
