/*
 * Checks what saving a running level puts into the save. Each test builds a small level, sets the
 * state of the hero, enemies, flowers or boss directly, saves by finishing, pausing or calling the
 * manager, and reads the result back through GameSaveManager. Two tests restart the game in
 * between, so that their values must come from the stored text and not from memory. Finished and
 * unfinished saves differ: a finish records a time and clears the checkpoint, while an unfinished
 * save keeps what a resume needs.
 */
#include "enemies/EnemyBaseClass.h"
#include "enemies/bosses/BossLevel10.h"
#include "enemies/bosses/BossLevel9.h"
#include "frame/ResourceUtil.h"
#include "objects/fireflies/Firefly.h"
#include "objects/flowers/Flower.h"
#include "objects/hero/Hero.h"
#include "objects/props/BreakableWall.h"
#include "progress/GameSaveManager.h"
#include "progress/SaveWatcher.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using testing::ElementsAre;

class LevelSnapshot : public LevelTest {
protected:
    static GameSaveManager& saves() { return *GameSaveManager::sharedManager(); }
    static LevelFixture meadow() { return LevelFixture().ground(-100, 100); }

    // Sets the hero's clock just before a completed save of the current level, so a test can
    // choose any finishing time without playing that long.
    static void finishIn(float seconds)
    {
        hero().setSecondsAlive(seconds);
        saves().saveProgressForSlot(SAVE_SLOT, registry().getLevelNum(), true);
    }
};

TEST_F(LevelSnapshot, TheLevelEndSaveStoresAllThatAResumeNeedsInOneWrite)
{
    enter(meadow()
              .fireflies(2, {0, 2}, {60, 0})
              .flower({.at = {-40, 4}})
              .flower({.at = {-60, 4}})
              .checkpoint({0, 4})
              .enemy({.at = {80, 3}})
              .enemy({.at = {90, 3}}));
    land();
    // The second firefly hangs 60 units away, so only the one at the hero is picked up and the
    // other is still loose when the level is saved.
    ASSERT_TRUE(runUntil([] { return carried() == 1; }));
    listed<Flower>(FLOWERS_KEY, 1).getFireflyCarrier()->setnumberOfFireflies(6);
    // Only the flag is set, so this enemy still holds its three fireflies. With the other enemy's
    // three and the loose one they make the seven expected below.
    listed<EnemyBaseClass>(ENEMY_KEY, 1).setBIsDead(true);
    hero().setNumDeaths(3);
    const Point standing = hero().getPosition();

    // Starts watching after the setup, so that the single write counted is that of the save
    // itself.
    const SaveWatcher watcher(game());
    saves().saveProgressForSlot(SAVE_SLOT, PLAIN_LEVEL, false);
    EXPECT_EQ(watcher.writes(), 1);
    EXPECT_EQ(game().host().countOf("saveToCloud"), 1);
    game().restart();

    const SingleLevelSaveFile record = saves().retrieveSaveFileForLevel(PLAIN_LEVEL);
    EXPECT_TRUE(record.getBIsLevelVisited());
    EXPECT_FALSE(record.getBIsUnlocked());
    EXPECT_EQ(record.getNumDeaths(), 3);
    EXPECT_EQ(record.getNumFirefliesCollected(), 1);
    EXPECT_EQ(record.getArrayIndexFireflies().size(), 7u) << "one loose, and three in each enemy";
    EXPECT_EQ(record.getDictionaryFlower(), (SingleLevelSaveFile::FlowerMap{{"0", 0}, {"1", 6}}));
    EXPECT_THAT(saves().arrayEnemyIndexDeadForLevel(PLAIN_LEVEL), ElementsAre(1));
    EXPECT_EQ(saves().currentCheckpointIndexForLevel(PLAIN_LEVEL), 0);
    EXPECT_LT(saves().kivoLastPosition(PLAIN_LEVEL).distanceTo(standing), 1);
    // The level was not finished, so no time may be stored, not even 0.
    EXPECT_EQ(saves().bestTimeForSlot(SAVE_SLOT, PLAIN_LEVEL), GameSaveManager::ABSENT);
}

TEST_F(LevelSnapshot, TheBestTimeAndTheParFlagOutlastWorseRuns)
{
    enter(meadow());
    hero().setCurrentCheckpointIndex(2);
    // Times are stored in whole seconds, but par is judged on the exact time: 120.1 is stored as
    // 120 and still misses par, while 120.0 makes it. The slower 200 changes neither the best time
    // nor the flag.
    for (const auto& [seconds, best, underPar] :
         {std::tuple(130.9f, 130, false), {120.1f, 120, false}, {120.0f, 120, true}, {200.0f, 120, true}}) {
        finishIn(seconds);
        EXPECT_EQ(saves().bestTimeForSlot(SAVE_SLOT, PLAIN_LEVEL), best);
        EXPECT_EQ(saves().retrieveSaveFileForLevel(PLAIN_LEVEL).getBDidFinishUnderParTime(), underPar) << seconds;
    }
    // The checkpoint was set to 2 above. Finishing clears it, so the level starts from the
    // beginning next time.
    EXPECT_EQ(saves().currentCheckpointIndexForLevel(PLAIN_LEVEL), CHECKPOINT_NONE);
}

TEST_F(LevelSnapshot, ALevelIsClearedOnlyWithItsLastEnemy)
{
    enter(meadow().enemy({.at = {80, 3}}).enemy({.at = {90, 3}}), 3);
    // The level is finished after each death. With one enemy still alive the finish alone must not
    // set the flag.
    for (const auto& [index, cleared] : {std::pair(0, false), {1, true}}) {
        listed<EnemyBaseClass>(ENEMY_KEY, index).setBIsDead(true);
        finishIn(1);
        EXPECT_EQ(saves().retrieveSaveFileForLevel(3).getBDidKillAllEnemies(), cleared);
    }
}

TEST_F(LevelSnapshot, PausingOnLevelNineSavesTheBossArenaToo)
{
    enter(meadow(), 9);
    // The null stands for an empty place in the boss's list. It has to be skipped on saving, so
    // two points come back and not three.
    listed<BossLevel9>(BOSS9_KEY).setArrayFireflyInfo(
        {Firefly::create(Point{10, 20}), nullptr, Firefly::create(Point{-3.5f, 4})});
    listed<BreakableWall>(BREAKABLE_WALL_KEY, 1).setIsDestroyed(true);
    saves().getSingleLevelFireflyInfo()->setNumFirefliesDeposited(40);
    pause();
    game().restart();

    // Used twice, since the same values must hold after the restart and again after the level has
    // been built anew from them.
    const auto expectArenaIsSaved = [] {
        EXPECT_THAT(saves().arrayFirefliesLevelNine(), ElementsAre(Point{10, 20}, Point{-3.5f, 4}));
        EXPECT_THAT(saves().arrayBreakableWallIndexDestroyed(), ElementsAre(1));
        EXPECT_EQ(ResourceUtil::readIntWithKey("0_SAVE_FIREFLIES_DEPOSITED_BOSS_9", 0), 40);
    };
    expectArenaIsSaved();

    // The boss writes the record as it is built, before it has its fireflies back.
    reload();
    expectArenaIsSaved();
}

TEST_F(LevelSnapshot, LevelTenStoresTheAttackPointsThatStillStand)
{
    enter(meadow(), 10);
    const std::vector<int> alive = listed<BossLevel10>(BOSS10_KEY).arrayIndexAttackAlive();
    // Without this, two empty lists would match below and the test would prove nothing.
    ASSERT_FALSE(alive.empty());
    saves().saveProgressForSlot(SAVE_SLOT, 10, false);
    EXPECT_EQ(saves().arrayIndexAttackerAlive(), alive);
}

TEST_F(LevelSnapshot, ALevelWithoutFirefliesReportsNoneFound)
{
    enter(meadow(), 1);
    finishIn(25.9f);
    saves().triggerAnalytics();

    const RecordingHost::Event& event = game().host().events.at(0);
    EXPECT_EQ(event.name, "LEVEL_1_EVENT");
    // No fireflies in the level must give a plain zero and not the result of dividing zero by
    // zero. The time is cut from 25.9 to 25, not rounded.
    EXPECT_EQ(event.parameters.at("FIREFLY_PERCENTAGE"), "0.000000");
    EXPECT_EQ(event.parameters.at("TIME_FINISHED"), "25");
}

} // namespace
} // namespace kivo::test
