/*
 * Plays the whole game from an empty save with one finger, then checks the save, the achievements,
 * the videos and the log. The touches are written down on the way, so the desktop program can
 * repeat the run from an empty user directory, and it has to end in the credits with an identical
 * save.
 */
#include "engine/core/Files.h"
#include "play/pilot/Tour.h"
#include "progress/GameSaveManager.h"
#include "support/Command.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void expectAPerfectSave()
{
    const GameSaveManager& saves = *GameSaveManager::sharedManager();
    // One past the last level, as level 10 has been won too.
    EXPECT_EQ(GameSaveManager::getCurrentLevel(), 11);
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(saves.retrieveSaveFileForLevel(level).getPercentProgressInLevel(), 100) << "level " << level;
}

void expectTheAchievements(const RecordingHost& host)
{
    using enum AchievementId;
    for (const AchievementId achievement :
         {FirstLevelCompleted, FiveLevelsCompleted, GameComplete,   AllLevelsPerfect,  AllLevelsUnderPar,
          NoDeathInAllLevels,  AllEnemiesKilled,    Level1Perfect,  Level2Perfect,     Level3Perfect,
          Level4Perfect,       Level5Perfect,       Level6Perfect,  Level7Perfect,     Level8Perfect,
          Level9Perfect,       Level10Perfect,      Level3NoDamage, Level6NoDamage,    Level6CoilRider,
          Level4OnAir,         Level4OnGround,      KillWithJump,   KillWithProjectile})
        EXPECT_TRUE(host.wasPosted(achievement)) << "achievement " << static_cast<int>(achievement);
    EXPECT_FALSE(host.wasPosted(RatedTheGame));
}

/// The script and its save stay in build/, for `./play.sh --script` to show and for the fuzzer to start from.
void expectTheProgramToReplay(const std::string& script, const std::string& save)
{
    const std::string stem = std::string(KIVO_BUILD_DIR) + "/playthrough";
    // `ASSERT` leaves the function here, since without the script there is nothing to replay.
    ASSERT_TRUE(files::writeAtomically(stem + ".txt", script) && files::writeAtomically(stem + ".dat", save));

    const TempDir user;
    const CommandResult replay =
        runCommand(KIVO_PROGRAM " --no-draw --seed 1 --user-dir " + user.path() + " --script " + stem + ".txt");
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_TRUE(replay.out.ends_with("{\"scene\":\"credits\"}\n"));
    // Compares the whole text, so a difference in a single saved value fails too.
    EXPECT_EQ(files::read(user.path() + "kivo.dat"), save);
}

TEST(Playthrough, FromAnEmptySaveToTheCreditsByTouchesAlone)
{
    TestGame game({.wholePack = true});
    Hand hand(game);
    Tour(hand).playWholeGame();

    expectAPerfectSave();
    expectTheAchievements(game.host());
    // `ElementsAre` wants exactly these three in this order; a video played twice fails.
    EXPECT_THAT(game.host().videos, ElementsAre("intro", "level9_cutscene", "fin1"));
    EXPECT_THAT(game.log(),
                testing::Each(testing::Not(testing::AnyOf(HasSubstr("missing:"), HasSubstr("unreadable:")))));
    expectTheProgramToReplay(hand.script(), game.savedText());
}

} // namespace
} // namespace kivo::test
