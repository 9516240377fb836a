// What is saved beside the level records: unlocking, tutorials, options and the rating, for whose window it reaches up.

#include "engine/core/UserDefaults.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/util/Utilities.h"
#include "progress/Achievements.h"
#include "progress/GameSaveManager.h"
#include "progress/SaveKeys.h"
#include "progress/store/SaveStore.h"
#include "ui/windows/RateMeWindow.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr char RATE_FINISH[] = "Rate_Finish";
constexpr char PLAYED_CINEMATICS[] = "PLAYED_CINEMATICS";

/// The rating is asked for while one of these is the newest level.
constexpr int RATING_LEVELS[] = {4, 6, 8, 9};

// Entries of a level's tutorial list
constexpr int NO_MORE_TUTORIALS = -1;
constexpr int MOVE_TUTORIAL = 0;
constexpr int JUMP_TUTORIAL = 1;
constexpr int SNAP_TUTORIAL = 2;

std::vector<int> tutorialsOf(int level)
{
    return ResourceUtil::readIntArrayWithKey(saveKey(SAVE_TUTORIAL_INDICES, level));
}

bool wasShownInLevelOne(int tutorial)
{
    return Utilities::checkArrayOfNSNumberContainsInt(tutorial, tutorialsOf(1));
}

std::string optionsKey(int slot)
{
    return joinedSaveKey(SAVE_OPTIONS) + std::to_string(slot);
}

} // namespace

int GameSaveManager::getCurrentLevel()
{
    return ResourceUtil::readIntWithKey(saveKey(SAVE_LEVELS_UNLOCKED), ABSENT);
}

void GameSaveManager::setUnlockedLevel(int level)
{
    if (level >= getCurrentLevel())
        UserDefaults::shared().setInteger(saveKey(SAVE_LEVELS_UNLOCKED), level);
}

int GameSaveManager::getLevelFromJsonResponse(const char* json)
{
    return json ? ResourceUtil::getIntFromJSONWithKey(saveKey(SAVE_LEVELS_UNLOCKED), json, ABSENT) : ABSENT;
}

bool GameSaveManager::hasSaveFilePresent() const
{
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        if (hasRecordForLevel(level))
            return true;
    }
    return false;
}

void GameSaveManager::wipeSavedDataForLevel(int level)
{
    const SaveStore::Batch batch;
    for (const char* stem : {SAVE_FILE_KEY, SAVE_ARRAY_INDEX_ENEMY_DEAD, SAVE_KIVO_LAST_POSITION,
                             SAVE_CURRENT_CHECKPOINT_INDEX, SAVE_TUTORIAL_INDICES})
        ResourceUtil::removeKeyFromSaveFile(saveKey(stem, level));

    if (level == 9) {
        for (const char* stem : {SAVE_FIREFLIES_DEPOSITED_BOSS_9, SAVE_BOSS_FIREFLIES_INFO, SAVE_BREAKABLE_WALL_INDEX})
            ResourceUtil::removeKeyFromSaveFile(saveKey(stem));
    }
    if (level == 9 || level == 10)
        ResourceUtil::removeKeyFromSaveFile(saveKey(SAVE_ARRAY_INDEX_ATTACKER_DEAD));
}

void GameSaveManager::wipeSavedData()
{
    const SaveStore::Batch batch;
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        wipeSavedDataForLevel(level);
        ResourceUtil::removeKeyFromSaveFile(saveKey(SAVE_TIME_BEST, level));
    }
    setHasTakenJumpTutorial(false);
    ResourceUtil::writeIntWithKey(saveKey(SAVE_LEVELS_UNLOCKED), ABSENT);
    ResourceUtil::removeKeyFromSaveFile(PLAYED_CINEMATICS);
    Achievements::sharedAchievements()->clearAchievementFlags();
}

void GameSaveManager::saveTutorialProgress(int level, int kind)
{
    std::vector<int> shown = tutorialsOf(level);
    if (Utilities::checkArrayOfNSNumberContainsInt(NO_MORE_TUTORIALS, shown))
        return;
    shown.push_back(kind);
    ResourceUtil::writeVectorToFile(saveKey(SAVE_TUTORIAL_INDICES, level), shown);
}

std::vector<int> GameSaveManager::arrayTutorialProgressIndices() const
{
    return tutorialsOf(SpriteManager::sharedInstance()->getLevelNum());
}

bool GameSaveManager::hasTakenMoveTutorial() const
{
    return wasShownInLevelOne(MOVE_TUTORIAL);
}

bool GameSaveManager::hasTakenJumpTutorial() const
{
    return wasShownInLevelOne(JUMP_TUTORIAL);
}

bool GameSaveManager::hasTakenSnapTutorial() const
{
    return wasShownInLevelOne(SNAP_TUTORIAL);
}

void GameSaveManager::setHasTakenJumpTutorial(bool taken)
{
    ResourceUtil::writeBoolWithKey(saveKey(SAVE_HAS_TAKEN_JUMP_TUTORIAL), taken);
}

OptionsSaveFile* GameSaveManager::retrieveOptionsSaveFile()
{
    if (!m_options)
        ResourceUtil::getObjectWithKey(optionsKey(SAVE_SLOT), m_options.emplace());
    return &*m_options;
}

void GameSaveManager::saveOptionsAtSlot(int slot, bool joystickFixed, bool leftMovement, int musicVolume,
                                        int effectsVolume)
{
    OptionsSaveFile& options = *retrieveOptionsSaveFile();
    options.setBIsJoystickFixed(joystickFixed);
    options.setBIsControlSchemeLeftMovement(leftMovement);
    options.setNumBgmVolume(musicVolume);
    options.setNumSfxVolume(effectsVolume);
    ResourceUtil::writeObjectInFile(optionsKey(slot), options);

    if (m_optionsDelegate)
        m_optionsDelegate->onOptionsUpdate();
}

void GameSaveManager::saveUserAlreadyRated()
{
    ResourceUtil::writeIntWithKey(RATE_FINISH, 1);
}

void GameSaveManager::checkShowRateMeWindow()
{
    const bool hasAnswered = ResourceUtil::readIntWithKey(RATE_FINISH, ABSENT) != ABSENT;
    if (!hasAnswered && std::ranges::count(RATING_LEVELS, getCurrentLevel()) > 0)
        showRateMeWindow();
}

void GameSaveManager::showRateMeWindow()
{
    RateMeWindow::show();
}

} // namespace kivo
