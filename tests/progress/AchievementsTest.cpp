/*
 * Checks which achievement numbers reach the host for given saved levels. Each test writes level
 * records straight into the save, asks Achievements to check one level or the whole game, and
 * compares the numbers that the recording host received. The expected lists are exact in content
 * and order. Asking about a level also leaves flags in the save, which the check of the whole game
 * can read later, so the order of these calls matters.
 */
#include "progress/Achievements.h"

#include "frame/ResourceUtil.h"
#include "progress/GameSaveManager.h"
#include "progress/SaveKeys.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using testing::ElementsAre;

/// A completion that earns nothing by itself.
SingleLevelSaveFile poorRun()
{
    SingleLevelSaveFile record;
    record.setBIsUnlocked(true);
    record.setNumDeaths(1);
    record.setNumEnemiesKilled(1);
    record.setBGotDamaged(true);
    record.setBDidMagnetAim(true);
    return record;
}

SingleLevelSaveFile flawlessRun()
{
    SingleLevelSaveFile record;
    record.setBIsUnlocked(true);
    record.setPercentProgressInLevel(100);
    record.setBDidFinishUnderParTime(true);
    record.setBDidKillAllEnemies(true);
    return record;
}

class AchievementChecks : public testing::Test {
protected:
    static void store(int level, const SingleLevelSaveFile& record)
    {
        // Writes the record under the level's own key without going through GameSaveManager, so no
        // level has to be played and nothing is merged with an older record.
        ResourceUtil::writeObjectInFile(saveKey(SAVE_FILE_KEY, level), record);
    }

    std::vector<int> postsForLevel(int level)
    {
        Achievements::sharedAchievements()->checkAchievementsToUnlockForLevel(level);
        // Empties the host's list while reading it, so each call returns only the posts that it
        // caused itself.
        return std::exchange(game.host().achievements, {});
    }

    std::vector<int> postsForGame()
    {
        Achievements::sharedAchievements()->checkAchievementsToUnlockForGame();
        return std::exchange(game.host().achievements, {});
    }

    TestGame game;
};

TEST_F(AchievementChecks, AFlawlessGameEarnsEverythingEveryTime)
{
    const std::vector<int> byLevel[] = {{}, {}, {57, 15}, {}, {57}, {57, 24}, {57}, {57, 31}, {57, 34}, {}};
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        // Asking before the record is stored shows that the posts below come from this level's
        // record and not from the levels before it.
        EXPECT_THAT(postsForLevel(level), ElementsAre());
        store(level, flawlessRun());
        EXPECT_EQ(postsForLevel(level), byLevel[level - 1]) << "level " << level;
    }

    const std::vector<int> everything = {11, 40, 10, 13, 40, 12, 16, 40, 14, 20, 40, 17, 22, 40,
                                         21, 25, 40, 23, 28, 40, 27, 30, 40, 29, 33, 40, 32, 36,
                                         40, 35, 37, 8,  9,  51, 52, 48, 53, 49, 50, 41, 42, 59};
    EXPECT_EQ(postsForGame(), everything);
    // The second call gives the full list again: posts made earlier are not held back.
    EXPECT_EQ(postsForGame(), everything);
}

TEST_F(AchievementChecks, PoorRunsEarnOnlyTheCompletions)
{
    // One row for each number of levels done: 8 joins at the fifth and 51 at the tenth.
    const std::vector<int> byLevelsDone[] = {{9}, {9}, {9}, {9}, {8, 9}, {8, 9}, {8, 9}, {8, 9}, {8, 9}, {8, 9, 51}};
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        store(level, poorRun());
        EXPECT_THAT(postsForLevel(level), ElementsAre());
        EXPECT_EQ(postsForGame(), byLevelsDone[level - 1]) << "level " << level;
    }

    // Ten poor runs hold ten deaths. Level 1 without its death leaves nine, which is still too
    // many for 52, and level 2 brings the sum to eight, which earns it.
    SingleLevelSaveFile survived = poorRun();
    survived.setNumDeaths(0);
    store(1, survived);
    EXPECT_THAT(postsForGame(), ElementsAre(8, 9, 51));
    store(2, survived);
    EXPECT_THAT(postsForGame(), ElementsAre(8, 9, 51, 52)) << "eight deaths in all";
}

TEST_F(AchievementChecks, OnlyAStoredTimeCountsAsUnderPar)
{
    store(1, poorRun());
    EXPECT_THAT(postsForGame(), ElementsAre(9));
    // Zero lies below the limit but does not earn 11, as it counts as no time. 31 just misses, and
    // 30 is still in.
    for (const auto& [seconds, posts] : {std::pair(0, std::vector{9}), {31, {9}}, {30, {11, 9}}}) {
        GameSaveManager::sharedManager()->updateBestTimeForSlot(SAVE_SLOT, 1, seconds);
        EXPECT_EQ(postsForGame(), posts) << seconds << " s";
    }
}

TEST_F(AchievementChecks, AWorseRunTakesNoFlagBack)
{
    store(5, flawlessRun());
    postsForLevel(5);
    // The second call must not list the level twice, which the saved [5] at the end confirms.
    postsForLevel(5);
    store(5, poorRun());

    // 22 and 40 survive although the stored record is now a poor one, because they rest on the
    // flags that the calls above left in the save.
    EXPECT_THAT(postsForGame(), ElementsAre(22, 40, 9));
    EXPECT_THAT(game.savedText(), testing::HasSubstr(R"("level.#.100_Complete":[5])"));
}

} // namespace
} // namespace kivo::test
