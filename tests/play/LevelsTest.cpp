/*
 * Plays levels 1 to 10 to their end, one test each, in a fresh game with the whole pack. The
 * pilot's touches drive the level, and the verdict comes from the save record and the log, so both
 * are read only once `playLevel` has returned.
 */
#include "play/pilot/Tour.h"
#include "progress/GameSaveManager.h"
#include "ui/screens/LoadingScene.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using Level = testing::TestWithParam<int>;

TEST_P(Level, CanBeWonWithEverythingInIt)
{
    const int level = GetParam();
    TestGame game({.wholePack = true});
    Hand hand(game);
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(level));

    const Tour::Result result = Tour(hand).playLevel(level);

    const SingleLevelSaveFile record = GameSaveManager::sharedManager()->retrieveSaveFileForLevel(level);
    const float par = GameSaveManager::parTimeForLevel(level);
    std::printf("level %d: %.1f s of par %.0f, hurt %d times\n", level, record.getTimeTaken(), par, result.timesHurt);
    EXPECT_TRUE(record.getBIsUnlocked());
    EXPECT_EQ(record.getPercentProgressInLevel(), 100) << "left behind: " << result.leftBehind;
    // Par bounds the time on both sides: a par of 100 takes times strictly between 50 and 100.
    EXPECT_GT(record.getTimeTaken(), par / 2);
    EXPECT_LT(record.getTimeTaken(), par);
    EXPECT_THAT(game.log(), testing::Each(testing::Not(testing::ContainsRegex("missing|unreadable|skip"))));
}

INSTANTIATE_TEST_SUITE_P(Each, Level, testing::Range(1, 11), testing::PrintToStringParamName());

} // namespace
} // namespace kivo::test
