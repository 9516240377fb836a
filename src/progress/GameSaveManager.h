#pragma once

#include "engine/core/Shared.h"
#include "progress/AnalyticSaveData.h"
#include "progress/OptionsDelegate.h"
#include "progress/OptionsSaveFile.h"
#include "progress/SingleLevelFireflyInfo.h"
#include "progress/SingleLevelSaveFile.h"

#include <optional>

namespace kivo {

/// Decides what progress is stored, and reads it back. There is one save slot: callers pass `SAVE_SLOT`.
///
/// A level's record is a snapshot that every save overwrites. Only its completion, the under-par flag, the best time
/// and the count of unlocked levels outlast a worse run.
class GameSaveManager final {
public:
    /// What a number reads as when the save does not have it.
    static constexpr int ABSENT = -1;

    static GameSaveManager* sharedManager() { return &sharedInstanceOf<GameSaveManager>(); }
    /// Forgets the running level, the restarts, the cached options and their delegate.
    bool init();

    // What each level holds; 0 for a number that is no level.

    static int numFirefliesForLevel(int level);
    static int numFlowersForLevel(int level);
    /// In seconds.
    static float parTimeForLevel(int level);

    // Saving the running level

    /// The level-end save: the record and all that a resume needs, in one write; then the cloud save.
    void saveProgressForSlot(int slot, int level, bool completed);
    /// Writes just the record, and gives it.
    SingleLevelSaveFile updateSaveFileForLevel(int level, bool completed);
    /// The same for the registry's level, not completed.
    SingleLevelSaveFile activeLevelSaveFile();
    void updateBestTimeForSlot(int slot, int level, int seconds);
    void saveKivoLastPosition(Point position, int level);
    void createSaveFileForLevel(int level, int slot, bool completed);

    /// Also stores the result in the record.
    int computePercentProgressInLevel(int level, SingleLevelSaveFile& record) const;
    int computePercentProgressInLevel(int level) const;

    // Reading a level back

    bool hasRecordForLevel(int level) const;
    /// A default record, not visited, if none is stored.
    SingleLevelSaveFile retrieveSaveFileForLevel(int level) const;
    std::vector<SingleLevelSaveFile> arraySingleLevelSaveFile() const;
    int loadDefaultPercentProgressInLevelForSlot(int slot, int level) const;
    int bestTimeForSlot(int slot, int level) const;
    Point kivoLastPosition(int level) const;
    int currentCheckpointIndexForLevel(int level) const;
    std::vector<int> arrayEnemyIndexDeadForLevel(int level) const;
    SingleLevelSaveFile::FlowerMap dictionaryFlowerIndexAndFireflyNumberFromSlot(int slot, int level) const;
    int integerFirefliesCollectedByKivoFromSlot(int slot, int level) const;
    std::vector<int> arrayInGameFirefliesRemainingFromSlot(int slot, int level) const;

    std::vector<int> arrayBreakableWallIndexDestroyed() const;
    std::vector<Point> arrayFirefliesLevelNine() const;
    int numFirefliesDepositedBossNine() const;
    std::vector<int> arrayIndexAttackerAlive() const;

    // The running level's fireflies

    SingleLevelFireflyInfo* getSingleLevelFireflyInfo() const { return m_fireflyInfo; }
    void setSingleLevelFireflyInfo(SingleLevelFireflyInfo* info) { m_fireflyInfo = info; }
    /// Starts a fresh count.
    void resetGameStateManager()
    {
        m_fireflyInfo = makeRef<SingleLevelFireflyInfo>();
        m_fireflyInfo->init();
    }
    /// Loads the level's total and its saved counts into the current one.
    void initSingleLevelFireflyInfo(int level);

    // The game as a whole

    /// The highest completed level plus 1, or ABSENT.
    static int getCurrentLevel();
    /// For the host; it reaches the user defaults only, not the save.
    static void setUnlockedLevel(int level);
    static int getLevelFromJsonResponse(const char* json);
    bool hasSaveFilePresent() const;

    /// Restarts a level; its best time and what it unlocked stay.
    void wipeSavedDataForLevel(int level);
    /// Starts a new game; the options and the rating answer stay.
    void wipeSavedData();

    // Tutorials; a kind is the number of a TutorialType.

    void saveTutorialProgress(int level, int kind);
    template <class Kind>
    void saveTutorialProgress(int level, Kind kind) requires std::is_enum_v<Kind>
    {
        saveTutorialProgress(level, static_cast<int>(kind));
    }
    /// Those shown in the registry's level.
    std::vector<int> arrayTutorialProgressIndices() const;
    bool hasTakenMoveTutorial() const;
    bool hasTakenJumpTutorial() const;
    bool hasTakenSnapTutorial() const;
    void setHasTakenJumpTutorial(bool taken);

    // Options and rating

    /// Read once, then cached; never null.
    OptionsSaveFile* retrieveOptionsSaveFile();
    void saveOptionsAtSlot(int slot, bool joystickFixed, bool leftMovement, int musicVolume, int effectsVolume);
    /// Null until the options are first used.
    OptionsSaveFile* getOptionsSaveFile() { return m_options ? &*m_options : nullptr; }
    void setOptionsSaveFile(std::optional<OptionsSaveFile> options) { m_options = std::move(options); }
    OptionsDelegate* getOptionsDelegate() const { return m_optionsDelegate; }
    void setOptionsDelegate(OptionsDelegate* delegate) { m_optionsDelegate = delegate; }

    void saveUserAlreadyRated();
    void checkShowRateMeWindow();
    void showRateMeWindow();

    // Analytics

    /// Restarts and replays since the world map last opened.
    int getResetCount() const { return m_resetCount; }
    void addGameCount() { ++m_resetCount; }
    void resetGameCount() { m_resetCount = 0; }
    void triggerResetEvent() const;
    /// Reports the level that was just completed.
    void triggerAnalytics() const;
    void triggerCompletedTheGame();
    void triggerStartNewGameAfterCompletion();

    void loadAnalyticData();
    void saveAppSecondOpen();
    void saveAppFirstClose();
    void saveAnalyticData() { saveAppFirstClose(); }
    bool isFirstApplicationRun() const { return false; }

private:
    static float shareOfFirefliesFound(int level, const SingleLevelSaveFile& record);
    void writeLevelEnd(int slot, int level, bool completed);

    Ref<SingleLevelFireflyInfo> m_fireflyInfo = makeRef<SingleLevelFireflyInfo>();
    std::optional<OptionsSaveFile> m_options;
    Weak<OptionsDelegate> m_optionsDelegate;
    AnalyticSaveData m_analyticData;
    int m_resetCount = 0;
};

inline constexpr int SAVE_SLOT = 0;

} // namespace kivo
