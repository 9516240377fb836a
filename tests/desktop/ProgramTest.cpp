/*
 * Starts the built executable through the shell and judges it by its exit code, its two output
 * streams and the files it leaves. run puts the script in the shared folder and makes that the
 * working directory, so pictures named in a script land where picture looks for them. Each run
 * gets a user folder of its own, which keeps saved progress from leaking into the next one. The
 * test of unwritable user folders builds its command itself, because it has to choose that folder.
 */
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/Command.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace kivo::test {
namespace {

using testing::HasSubstr;

/// Runs the `kivo` program itself.
class Program : public testing::Test {
protected:
    // The environment text stands directly before the program's name, so the shell applies it to
    // this one command. The user folder is named below a fresh temporary one and does not exist
    // yet, which makes the program create it. Relative paths in the options, such as "." or
    // "nowhere", are resolved in folder.
    CommandResult run(const std::string& options, const std::string& script, const std::string& environment = "") const
    {
        const TempDir user;
        folder.write("script", script);
        return runCommand("cd " + folder.path() + "; " + environment + " " KIVO_PROGRAM " --user-dir " + user.path() +
                          "new/folder --script script " + options);
    }

    // value() throws when the picture is absent or unreadable, which fails the test.
    Image picture(const std::string& name) const { return Image::loadPng(folder.path() + name).value(); }

    TempDir folder;
};

TEST_F(Program, RefusesBadInputWithOneLine)
{
    struct Case {
        std::string options, script, says, environment = {};
    };
    // Comments count as script lines: "state" is 1, "# fine" is 2, so "wait soon" is reported as
    // script:3. The last case asks for neither --headless nor --no-draw, so it needs a real
    // window, and the dummy video driver cannot give it OpenGL.
    for (const Case& bad : std::vector<Case>{{"--frobnicate", "", "--frobnicate"},
                                             {"--geometry 12x", "", "--geometry"},
                                             {"--level 11", "", "--level"},
                                             {"--assets nowhere", "", "no assets folder"},
                                             {"--no-draw", "state\n# fine\nwait soon\n", "script:3"},
                                             {"--no-draw", "down 0 1 2 3", "script:1"},
                                             {"", "", "OpenGL", "SDL_VIDEODRIVER=dummy"}}) {
        const CommandResult result = run(bad.options, bad.script, bad.environment);
        EXPECT_EQ(result.exitCode, 1) << bad.says;
        // MatchesRegex has to match the whole text, and the class excludes line breaks, so a
        // second line of errors would fail here.
        EXPECT_THAT(result.err, testing::AllOf(HasSubstr(bad.says), testing::MatchesRegex("kivo: [^\n]*\n")));
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(Program, AScriptGivesTheSameRunDrawnOrNotAndTimeStandsStillInTheBackground)
{
    // The first state is asked for before any wait and so finds the loading scene. The last two
    // stand on either side of five seconds in the background.
    const std::string script = "state\nwait 7\ndown 0 200 100\nmove 0 201 100\nmove 0 300 100\nwait 1\nstate\n"
                               "background\nwait 5\nforeground\nstate\n";
    const CommandResult drawn = run("--headless --level 1 --seed 7 --geometry 480x270", script);
    EXPECT_EQ(drawn.exitCode, 0);
    EXPECT_THAT(drawn.out, HasSubstr(R"({"scene":"loading"})"));
    EXPECT_EQ(drawn.out, run("--no-draw --level 1 --seed 7 --geometry 480x270", script).out);

    const std::size_t start = drawn.out.find(R"({"scene":"level","level":1,"x":)");
    ASSERT_NE(start, std::string::npos);
    // Cuts out one whole line, its line break included. Finding the same text again at the very
    // end shows that neither the hero's x nor any other reported value changed in the background.
    const std::string state = drawn.out.substr(start, drawn.out.find('\n', start) + 1 - start);
    EXPECT_THAT(state, HasSubstr(R"("lives":3,"carried":0,"deposited":0,"paused":false})"));
    EXPECT_THAT(drawn.out,
                testing::EndsWith(state + "host: endAnalyticsSession\nhost: startAnalyticsSession\n" + state));
}

TEST_F(Program, ALostContextGivesTheSamePictureAfterwards)
{
    const std::string compare = "shot before.png\nlose-context\nshot after.png\nstate\n";
    // Two taps, each a down and an up at one point, lead from the start to the map; the scene
    // check below confirms that they arrived.
    const std::string toTheMap = "down 0 461 108\nup 0 461 108\nwait 1\ndown 0 448 54\nup 0 448 54\nwait 3\n";
    for (const auto& [options, script, scene] :
         {std::tuple<std::string, std::string, std::string>{"--level 1", "wait 7\n", "level"}, {"", toTheMap, "map"}}) {
        EXPECT_THAT(run("--headless --geometry 640x360 " + options, script + compare).out,
                    HasSubstr(R"({"scene":")" + scene));
        const Image before = picture("before.png");
        // Two blank pictures would also be equal, so the first must hold more than 100 different
        // green values before the comparison means anything.
        std::set<int> shades;
        for (const Color4 pixel : before.pixels)
            shades.insert(pixel.g);
        EXPECT_GT(shades.size(), 100U) << scene;
        EXPECT_TRUE(picture("after.png").pixels == before.pixels) << scene;
    }
}

TEST_F(Program, AUserFolderThatTakesNoWritesIsReportedAndTheGameGoesOn)
{
    const std::string save = R"({"0_SAVE_LEVELS_UNLOCKED":3})";
    // write returns the path of the file, which serves below as the --script argument and as a
    // file that blocks a folder.
    const std::string script = folder.write("script", "wait 6\ndown 0 20 700\nup 0 20 700\nstate\n");
    const auto pauseLevelOne = [&](const std::string& userFolder) {
        const CommandResult result =
            runCommand(KIVO_PROGRAM " --no-draw --level 1 --user-dir " + userFolder + " --script " + script);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_THAT(result.out, HasSubstr(R"("paused":true)"));
        return result.err;
    };

    // A plain file stands where the parent folder should be, so the user folder cannot be created.
    EXPECT_THAT(pauseLevelOne(script + "/below-a-file"), HasSubstr("progress will not be kept"));

    folder.write("kivo.dat", save);
    // Linux lets /dev/full be opened but fails writes to it for lack of space. With the temporary
    // name linked there, saving breaks off, and the kivo.dat written above must still hold its old
    // value.
    std::filesystem::create_symlink("/dev/full", folder.path() + "kivo.dat.tmp");
    EXPECT_THAT(pauseLevelOne(folder.path()), HasSubstr("No space left on device"));
    EXPECT_THAT(files::read(folder.path() + "kivo.dat").value_or(""), HasSubstr(R"("0_SAVE_LEVELS_UNLOCKED":3)"));
}

TEST_F(Program, RunsOnAnEmptyAssetsFolderAndSaysWhatIsMissing)
{
    // "." is the test's own folder, which holds nothing but the script. Level 2 is asked for, yet
    // the run has to end on the map with exit code 0.
    const CommandResult result = run("--no-draw --assets . --level 2", "wait 12\nstate\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.err, HasSubstr("missing: " + folder.path() + "kivoFont.fnt\n"));
    EXPECT_THAT(result.out, HasSubstr(R"({"scene":"map"})"));
}

} // namespace
} // namespace kivo::test
