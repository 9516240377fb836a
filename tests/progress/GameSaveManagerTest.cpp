/*
 * Tests what the save manager stores, merges, wipes and reports, along with the firefly counts and
 * the analytics that go with it. Each test starts a TestGame, often with a save given as JSON
 * text, acts through the shared manager, and then looks at the manager, the raw keys, the saved
 * text or what the host recorded. The manager is a singleton, so the TestGame has to exist before
 * the first call to it. Several tests read keys or text directly to pin the stored format, which
 * older saves depend on.
 */
#include "progress/GameSaveManager.h"

#include "engine/core/UserDefaults.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "objects/fireflies/Firefly.h"
#include "progress/AnalyticManager.h"
#include "progress/SaveWatcher.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using testing::ElementsAre;

GameSaveManager& saves()
{
    return *GameSaveManager::sharedManager();
}

// Keeps the order of the given keys, so a result can be compared with the whole list to show that
// nothing is gone, or with an empty one to show that nothing is left.
std::vector<std::string> keysAmong(const std::vector<std::string>& keys)
{
    std::vector<std::string> present;
    std::ranges::copy_if(keys, std::back_inserter(present), ResourceUtil::isKeyExist);
    return present;
}

TEST(GameSaveManager, ThePercentageWeighsFirefliesFlowersAndTheExit)
{
    struct Case {
        int level, fireflies, fullFlowers, perFlower;
        bool completed;
        int percent;
    };
    // The numbers fit a product. On level 3, 60 of 90 fireflies times 3 of 6 flowers is one third,
    // so 33, and without the exit four fifths of that, cut down to 26. More fireflies than the
    // level needs still give 100. Level 1 has nothing to collect and goes straight from 0 to 100
    // with the exit, and an unknown level 11 gives 0.
    constexpr Case CASES[] = {
        {3, 60, 3, 15, true, 33},  {3, 60, 3, 15, false, 26}, {3, 90, 6, 15, true, 100}, {3, 500, 6, 15, true, 100},
        {4, 167, 0, 0, true, 100}, {4, 167, 0, 0, false, 80}, {7, 70, 1, 70, true, 100}, {7, 70, 1, 15, true, 50},
        {1, 0, 0, 0, true, 100},   {1, 0, 0, 0, false, 0},    {11, 5, 0, 0, true, 0},
    };
    TestGame game;
    for (const Case& given : CASES) {
        SingleLevelSaveFile::FlowerMap flowers;
        for (int flower = 0; flower < given.fullFlowers; ++flower)
            flowers[std::to_string(flower)] = given.perFlower;
        SingleLevelSaveFile record;
        record.setDictionaryFlower(flowers);
        // Splits the fireflies between carried and deposited, so the percentage is right only if
        // both are counted. Taking the rest by subtraction keeps the sum exact when 3 does not
        // divide it: 500 becomes 166 and 334.
        record.setNumFirefliesCollected(given.fireflies / 3);
        record.setNumFirefliesDeposited(given.fireflies - given.fireflies / 3);
        record.setBIsUnlocked(given.completed);

        // The index in the message works because the loop variable is a reference into CASES. A
        // copy would have an address outside the array.
        EXPECT_EQ(saves().computePercentProgressInLevel(given.level, record), given.percent)
            << "case " << &given - CASES;
    }
}

TEST(GameSaveManager, CompletionsOnlyEverUnlockMore)
{
    TestGame game({.save = R"({"0_SAVE_LEVELS_UNLOCKED":8})"});
    // Starting from 8, finishing level 5 must not pull the value back, and leaving level 8
    // unfinished must not raise it. Finishing level 8 gives 9, and finishing level 10 gives 11,
    // one past the last level.
    for (const auto& [level, completed, unlocked] :
         {std::tuple(5, true, 8), {8, false, 8}, {8, true, 9}, {10, true, 11}}) {
        saves().saveProgressForSlot(SAVE_SLOT, level, completed);
        EXPECT_EQ(GameSaveManager::getCurrentLevel(), unlocked);
    }

    saves().saveProgressForSlot(SAVE_SLOT, 1, true);
    // A later save without completion keeps both the flag and the 100 percent of the finished run.
    saves().saveProgressForSlot(SAVE_SLOT, 1, false);
    EXPECT_TRUE(saves().retrieveSaveFileForLevel(1).getBIsUnlocked());
    EXPECT_EQ(saves().loadDefaultPercentProgressInLevelForSlot(SAVE_SLOT, 1), 100);
}

TEST(GameSaveManager, TheHostsUnlockedLevelGoesToTheDefaultsOnly)
{
    const std::string save = R"({"0_SAVE_LEVELS_UNLOCKED":7})";
    TestGame game({.save = save});

    // 5 is below the 7 in the save, so the defaults stay at 0. 7 equals it and is written. The
    // last check shows that neither call touched the save itself.
    GameSaveManager::setUnlockedLevel(5);
    EXPECT_EQ(UserDefaults::shared().getFloat("0_SAVE_LEVELS_UNLOCKED"), 0);
    GameSaveManager::setUnlockedLevel(7);
    EXPECT_EQ(UserDefaults::shared().getFloat("0_SAVE_LEVELS_UNLOCKED"), 7);
    EXPECT_EQ(game.savedText(), save);
}

TEST(GameSaveManager, ARestartWipesOneLevelAndANewGameAllInOneWriteEach)
{
    // The last three keys carry no level number, yet they have to go with level nine as well.
    const std::vector<std::string> ofLevelNine = {"0_SAVE_FILE_KEY_9",
                                                  "0_SAVE_ARRAY_INDEX_ENEMY_DEAD_9",
                                                  "0_SAVE_KIVO_LAST_POSITION_9",
                                                  "0_SAVE_CURRENT_CHECKPOINT_INDEX_9",
                                                  "0_SAVE_TUTORIAL_INDICES_9",
                                                  "0_SAVE_FIREFLIES_DEPOSITED_BOSS_9",
                                                  "0_SAVE_BOSS_FIREFLIES_INFO",
                                                  "0_SAVE_BREAKABLE_WALL_INDEX",
                                                  "0_SAVE_ARRAY_INDEX_ATTACKER_DEAD"};
    const std::vector<std::string> ofTheGame = {"0_SAVE_TIME_BEST_9", "0_SAVE_FILE_KEY_10",   "PLAYED_CINEMATICS",
                                                "level.#.timed",      "level.#.100_Complete", "level.#.noMagnetAim"};
    // These belong to the player and not to a game, so they must outlast both wipes.
    const std::vector<std::string> ofThePlayer = {"0SAVE_OPTIONS0", "Rate_Finish", "0m_finishedGame"};
    TestGame game;
    for (const auto& keys : {ofLevelNine, ofTheGame, ofThePlayer}) {
        for (const std::string& key : keys)
            ResourceUtil::writeIntWithKey(key, 1);
    }
    // Created after the keys are written, so that those writes are not counted.
    const SaveWatcher watcher(game);

    saves().wipeSavedDataForLevel(9);
    EXPECT_EQ(watcher.writes(), 1);
    EXPECT_THAT(keysAmong(ofLevelNine), ElementsAre());
    EXPECT_EQ(keysAmong(ofTheGame), ofTheGame);

    saves().wipeSavedData();
    // One again and not two, so reading the count has to start it over.
    EXPECT_EQ(watcher.writes(), 1);
    EXPECT_THAT(keysAmong(ofTheGame), ElementsAre());
    EXPECT_EQ(keysAmong(ofThePlayer), ofThePlayer);
    // A new game does not leave the save empty: the unlocked level is written back as -1.
    EXPECT_THAT(game.savedText(), testing::HasSubstr(R"("0_":false,"0_SAVE_LEVELS_UNLOCKED":-1)"));
}

TEST(GameSaveManager, TutorialsPileUpUntilTheListIsClosed)
{
    // A list that holds -1 is closed. Level 2 starts that way and ignores the new index, while
    // level 1 takes the same index twice and keeps both.
    TestGame game({.save = R"({"0_SAVE_TUTORIAL_INDICES_2":[-1]})"});
    for (const int level : {1, 1, 2})
        saves().saveTutorialProgress(level, 1);

    EXPECT_TRUE(saves().hasTakenJumpTutorial());
    EXPECT_FALSE(saves().hasTakenMoveTutorial() || saves().hasTakenSnapTutorial());
    // The list is chosen by the level number in SpriteManager, so this has to be set before each
    // read.
    SpriteManager::sharedInstance()->setLevelNum(1);
    EXPECT_THAT(saves().arrayTutorialProgressIndices(), ElementsAre(1, 1));
    SpriteManager::sharedInstance()->setLevelNum(2);
    EXPECT_THAT(saves().arrayTutorialProgressIndices(), ElementsAre(-1));
}

TEST(GameSaveManager, OptionsReachTheirListenerAndTheNextLaunch)
{
    // Reads the options back from the manager inside the callback, so the test passes only if the
    // new values are in place before the listener hears of them. It is declared before the game
    // and therefore destroyed after it, which keeps the manager's pointer to it valid.
    struct Listener final : Object, OptionsDelegate {
        void onOptionsUpdate() override { heardMusicStep = saves().retrieveOptionsSaveFile()->getNumBgmVolume(); }
        int heardMusicStep = 0;
    } listener;
    TestGame game;
    saves().setOptionsDelegate(&listener);

    // The music step comes before the effects step here, while the saved text has them the other
    // way round. Different values, 3 and 9, would expose a swap.
    saves().saveOptionsAtSlot(SAVE_SLOT, false, true, 3, 9);
    EXPECT_EQ(listener.heardMusicStep, 3);
    EXPECT_EQ(game.savedText(), R"({"0SAVE_OPTIONS0":{"m_numSfxVolume":9,"m_numBgmVolume":3,)"
                                R"("m_bIsJoystickFixed":false,"m_bIsControlSchemeLeftMovement":true}})");
    // After a restart the value can only come from the saved text.
    game.restart();
    EXPECT_FALSE(saves().retrieveOptionsSaveFile()->getBIsJoystickFixed());
}

TEST(GameSaveManager, InitForgetsWhatItHeldAndReadsTheOptionsAgain)
{
    struct Listener final : Object, OptionsDelegate {
    } listener;
    TestGame game({.save = R"({"0SAVE_OPTIONS0":{"m_numSfxVolume":2,"m_numBgmVolume":3}})"});
    saves().retrieveOptionsSaveFile()->setNumSfxVolume(9); // changed, but never saved
    saves().setOptionsDelegate(&listener);
    saves().addGameCount();
    saves().getSingleLevelFireflyInfo()->setNumFirefliesCollected(5);

    // Called on a manager already in use. The unsaved 9 gives way to the stored 2, and the
    // listener, the game count and the firefly counts are dropped.
    EXPECT_TRUE(saves().init());
    EXPECT_EQ(saves().retrieveOptionsSaveFile()->getNumSfxVolume(), 2);
    EXPECT_EQ(saves().getOptionsDelegate(), nullptr);
    EXPECT_EQ(saves().getResetCount(), 0);
    EXPECT_EQ(saves().getSingleLevelFireflyInfo()->getNumFirefliesCollected(), 0);
}

TEST(GameSaveManager, AsksForARatingAtFourLevelsUntilItIsAnswered)
{
    TestGame game;
    // Tries each unlocked level from -1, a new game, to 11, past the last level, and collects
    // those that opened a dialog. The dialogs are emptied after each try, or one question would
    // count for all later levels.
    const auto levelsThatAsk = [&] {
        std::vector<int> levels;
        for (int unlocked = -1; unlocked <= 11; ++unlocked) {
            ResourceUtil::writeIntWithKey("0_SAVE_LEVELS_UNLOCKED", unlocked);
            saves().checkShowRateMeWindow();
            if (!std::exchange(game.host().dialogs, {}).empty())
                levels.push_back(unlocked);
        }
        return levels;
    };

    EXPECT_THAT(levelsThatAsk(), ElementsAre(4, 6, 8, 9));
    saves().saveUserAlreadyRated();
    EXPECT_THAT(levelsThatAsk(), ElementsAre());
}

TEST(FireflyInfo, LoadsTheSavedCountsAndTracksWhatIsLoose)
{
    TestGame game({.save = R"({"0_SAVE_FILE_KEY_3":{"m_numFirefliesInLevel":90,"m_numFirefliesDeposited":45}})"});
    SingleLevelFireflyInfo& info = *saves().getSingleLevelFireflyInfo();
    saves().initSingleLevelFireflyInfo(3);
    // 45 deposited of 90 in the level. Level 1 has no saved record, so there the result must be 0
    // and not a division by zero.
    EXPECT_EQ(info.percentageFirefliesDeposited(), 0.5f);
    saves().initSingleLevelFireflyInfo(1);
    EXPECT_EQ(info.percentageFirefliesDeposited(), 0);

    const Ref<Firefly> fireflies[] = {makeRef<Firefly>(), makeRef<Firefly>(), makeRef<Firefly>()};
    info.addFirefly(fireflies[0], 4);
    info.addFirefly(fireflies[1], 7);
    info.addFirefly(fireflies[2], 4);
    info.removeFirefly(fireflies[2]);
    // Removing the third firefly takes out the first index equal to its 4, not the one at its own
    // position, which is why 7 now comes before 4. Two fireflies may share an index, so the list
    // still holds one 4.
    EXPECT_THAT(info.getArrayFireflyIndex(), ElementsAre(7, 4));
    EXPECT_EQ(info.getArrayFireflies().size(), 2);
}

TEST(Analytics, ALevelEventCarriesItsValuesAndTheRestartsSinceTheLast)
{
    TestGame game;
    AnalyticManager& analytics = *AnalyticManager::sharedInstance();
    analytics.triggerRestartsEvent(2, 6);
    analytics.triggerRestartsEvent(1, 6);
    // Comes between the restarts and the event of level 6 to show that an event of another level
    // does not use them up.
    analytics.triggerEventAtLevel(4, 0, 2, 0, 0);
    analytics.triggerEventAtLevel(6, 0.5f, 3, 2, 123);
    analytics.triggerEventAtLevel(6, 0.5f, 3, 2, 123);

    const auto& events = game.host().events;
    ASSERT_EQ(events.size(), 3u);
    // Kills are set against the level's own number of enemies and are not capped: 2 on level 4
    // make 200 percent, while 3 on level 6 make 100.
    EXPECT_EQ(events[0].parameters.at("ENEMIES_KILLED_PERCENTAGE"), "200.000000");
    EXPECT_EQ(events[1].name, "LEVEL_6_EVENT");
    // The restarts of 2 and 1 are added up to 3. Sending them clears the sum, so the same call
    // made again reports 0.
    EXPECT_EQ(events[1].parameters, (Host::AnalyticsParameters{{"FIREFLY_PERCENTAGE", "50.000000"},
                                                               {"ENEMIES_KILLED_PERCENTAGE", "100.000000"},
                                                               {"NUMBER_OF_DEATHS", "2"},
                                                               {"TIME_FINISHED", "123"},
                                                               {"RESTART", "3"}}));
    EXPECT_EQ(events[2].parameters.at("RESTART"), "0");
    EXPECT_EQ(AnalyticManager::getLevelStringFromLevel(11), "LEVEL_0_");
}

TEST(Analytics, OnlyTheFirstNewGameAfterTheEndingIsReported)
{
    TestGame game;
    // No ending has been reached yet, so this call must leave no event. Of the two calls after the
    // ending only the first is reported.
    saves().triggerStartNewGameAfterCompletion();
    saves().triggerCompletedTheGame();
    saves().triggerStartNewGameAfterCompletion();
    saves().triggerStartNewGameAfterCompletion();

    const auto named = [](const char* name) { return testing::Field(&RecordingHost::Event::name, name); };
    EXPECT_THAT(game.host().events,
                ElementsAre(named("COMPLETE_THE_LAST_STAGE"), named("START_NEW_GAME_AFTER_COMPLETION")));
}

} // namespace
} // namespace kivo::test
