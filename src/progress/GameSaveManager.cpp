// The level records: what each level holds, and reading its progress back.

#include "progress/GameSaveManager.h"

#include "frame/ResourceUtil.h"
#include "frame/util/Utilities.h"
#include "progress/Achievements.h"
#include "progress/BossFireflies.h"
#include "progress/KivoPosition.h"
#include "progress/SaveKeys.h"
#include "progress/store/SaveDocument.h"
#include "progress/store/SaveStore.h"

namespace kivo {
namespace {

// The zero defaults are what a number outside the levels yields.
struct LevelContents {
    int fireflies = 0;
    int flowers = 0;
    float parTime = 0;
};

// One row per level in order, each with fireflies, flowers and par time in seconds. Percentages
// and par checks are worked out from these numbers, so editing a row changes how existing saves
// are judged.
constexpr LevelContents LEVELS[NUM_LEVELS] = {
    {0, 0, 30},    // 1
    {105, 7, 120}, // 2
    {90, 6, 150},  // 3
    {167, 0, 90},  // 4
    {75, 5, 150},  // 5
    {75, 5, 180},  // 6
    {70, 1, 180},  // 7
    {75, 5, 120},  // 8
    {127, 0, 240}, // 9
    {75, 4, 300},  // 10
};

/// A level counts for this much until its exit has been reached.
constexpr float UNFINISHED_SHARE = 0.8f;

// Levels count from 1 and rows from 0; the range check keeps a wrong number from reading outside
// the table.
LevelContents contentsOf(int level)
{
    return level >= 1 && level <= NUM_LEVELS ? LEVELS[level - 1] : LevelContents{};
}

// `Record` needs a default constructor, since the defaults are there before the save is read.
template <class Record>
Record readRecord(const std::string& key)
{
    Record record;
    ResourceUtil::getObjectWithKey(key, record);
    return record;
}

} // namespace

int GameSaveManager::numFirefliesForLevel(int level)
{
    return contentsOf(level).fireflies;
}

int GameSaveManager::numFlowersForLevel(int level)
{
    return contentsOf(level).flowers;
}

float GameSaveManager::parTimeForLevel(int level)
{
    return contentsOf(level).parTime;
}

// Fireflies carried and fireflies deposited both count as found. The total is 0 for level 1 and
// for numbers that are no level; the share is then 0 instead of a division by zero.
float GameSaveManager::shareOfFirefliesFound(int level, const SingleLevelSaveFile& record)
{
    const auto total = static_cast<float>(numFirefliesForLevel(level));
    const float found =
        static_cast<float>(record.getNumFirefliesCollected()) + static_cast<float>(record.getNumFirefliesDeposited());
    return total > 0 ? found / total : 0;
}

int GameSaveManager::computePercentProgressInLevel(int level, SingleLevelSaveFile& record) const
{
    // Level 1 has no fireflies or flowers, so completing it is all that counts.
    if (level == 1)
        return record.getBIsUnlocked() ? 100 : 0;

    const float fireflyShare = shareOfFirefliesFound(level, record);
    // Without flowers, as in levels 4 and 9, the fireflies make up the whole percentage.
    float percent = fireflyShare * 100;
    if (const int flowers = numFlowersForLevel(level); flowers > 0) {
        // Only flowers holding exactly the full number count as lit, and level 7 has a full number
        // of its own.
        const int full = level == 7 ? BONUS_TO_LIGHT_GIANT_FLOWER : BONUS_TO_LIGHT;
        // Whole numbers on purpose: the flowers' half is earned only with the last of them.
        const int allLit = Utilities::checkInstancesOfInt(full, record.getDictionaryFlower()) / flowers;
        // Flowers and fireflies are worth 50 each. In level 3, 45 of 90 fireflies with all 6
        // flowers lit give (1 + 0.5) * 50 = 75; with 5 flowers lit, 5 / 6 is 0 and the result is
        // 25.
        percent = (static_cast<float>(allLit) + fireflyShare) * 50;
    }
    if (!record.getBIsUnlocked())
        percent *= UNFINISHED_SHARE;

    // The cap comes first, then the fraction is dropped: 99.9 is stored as 99, so rounding cannot
    // produce a perfect level.
    record.setPercentProgressInLevel(Utilities::truncateToInt(std::min(percent, 100.0f)));
    return record.getPercentProgressInLevel();
}

int GameSaveManager::computePercentProgressInLevel(int level) const
{
    // Works on a copy read from the save; the stored record stays as it is.
    SingleLevelSaveFile record = retrieveSaveFileForLevel(level);
    return computePercentProgressInLevel(level, record);
}

void GameSaveManager::updateBestTimeForSlot(int slot, int level, int seconds)
{
    const int best = bestTimeForSlot(slot, level);
    // A missing time reads as -1, so the first finish is always written. An equal time is not
    // written again.
    if (best <= 0 || seconds < best)
        ResourceUtil::writeIntWithKey(saveKey(SAVE_TIME_BEST, level), seconds);
}

void GameSaveManager::saveKivoLastPosition(Point position, int level)
{
    ResourceUtil::writeObjectInFile(saveKey(SAVE_KIVO_LAST_POSITION, level), KivoPosition(position));
}

// Replaces the whole record with a default one, so any progress in it is lost; only the completion
// is set.
void GameSaveManager::createSaveFileForLevel(int level, int /*slot*/, bool completed)
{
    SingleLevelSaveFile record;
    record.setBIsUnlocked(completed);
    ResourceUtil::writeObjectInFile(saveKey(SAVE_FILE_KEY, level), record);
}

bool GameSaveManager::hasRecordForLevel(int level) const
{
    return SaveStore::shared().document()[saveKey(SAVE_FILE_KEY, level)].isObject();
}

SingleLevelSaveFile GameSaveManager::retrieveSaveFileForLevel(int level) const
{
    auto record = readRecord<SingleLevelSaveFile>(saveKey(SAVE_FILE_KEY, level));
    // Whether a level was visited follows from a record being present in the save, whatever the
    // record itself says.
    record.setBIsLevelVisited(hasRecordForLevel(level));
    // Levels without an enemy achievement read as cleared, so callers need not know which those
    // are.
    if (!Achievements::isCheckingForEnemyKilledAtLevel(level))
        record.setBDidKillAllEnemies(true);
    return record;
}

std::vector<SingleLevelSaveFile> GameSaveManager::arraySingleLevelSaveFile() const
{
    std::vector<SingleLevelSaveFile> records;
    // The result holds an entry for every level, visited or not; level n is at index n - 1.
    for (int level = 1; level <= NUM_LEVELS; ++level)
        records.push_back(retrieveSaveFileForLevel(level));
    return records;
}

int GameSaveManager::loadDefaultPercentProgressInLevelForSlot(int /*slot*/, int level) const
{
    return retrieveSaveFileForLevel(level).getPercentProgressInLevel();
}

int GameSaveManager::bestTimeForSlot(int /*slot*/, int level) const
{
    // The slot plays no part in the key. Callers have to test for a value above 0 before using it
    // as a time.
    return ResourceUtil::readIntWithKey(saveKey(SAVE_TIME_BEST, level), ABSENT);
}

Point GameSaveManager::kivoLastPosition(int level) const
{
    return readRecord<KivoPosition>(saveKey(SAVE_KIVO_LAST_POSITION, level));
}

int GameSaveManager::currentCheckpointIndexForLevel(int level) const
{
    return ResourceUtil::readIntWithKey(saveKey(SAVE_CURRENT_CHECKPOINT_INDEX, level), CHECKPOINT_NONE);
}

std::vector<int> GameSaveManager::arrayEnemyIndexDeadForLevel(int level) const
{
    return ResourceUtil::readIntArrayWithKey(saveKey(SAVE_ARRAY_INDEX_ENEMY_DEAD, level));
}

SingleLevelSaveFile::FlowerMap GameSaveManager::dictionaryFlowerIndexAndFireflyNumberFromSlot(int /*slot*/,
                                                                                              int level) const
{
    return retrieveSaveFileForLevel(level).getDictionaryFlower();
}

int GameSaveManager::integerFirefliesCollectedByKivoFromSlot(int /*slot*/, int level) const
{
    return retrieveSaveFileForLevel(level).getNumFirefliesCollected();
}

std::vector<int> GameSaveManager::arrayInGameFirefliesRemainingFromSlot(int /*slot*/, int level) const
{
    return retrieveSaveFileForLevel(level).getArrayIndexFireflies();
}

std::vector<int> GameSaveManager::arrayBreakableWallIndexDestroyed() const
{
    // The key has no level in it: one list serves the whole game.
    return ResourceUtil::readIntArrayWithKey(saveKey(SAVE_BREAKABLE_WALL_INDEX));
}

std::vector<Point> GameSaveManager::arrayFirefliesLevelNine() const
{
    return readRecord<BossFireflies>(saveKey(SAVE_BOSS_FIREFLIES_INFO)).positions;
}

int GameSaveManager::numFirefliesDepositedBossNine() const
{
    return retrieveSaveFileForLevel(9).getNumFirefliesDeposited();
}

std::vector<int> GameSaveManager::arrayIndexAttackerAlive() const
{
    return ResourceUtil::readIntArrayWithKey(saveKey(SAVE_ARRAY_INDEX_ATTACKER_DEAD));
}

bool GameSaveManager::init()
{
    // Replaces the firefly counter with a new object, so a pointer taken earlier from
    // `getSingleLevelFireflyInfo` no longer refers to the current one.
    resetGameStateManager();
    m_resetCount = 0;
    m_options.reset();
    m_optionsDelegate = nullptr;
    return true;
}

// Changes the current counter in place, so it must not be null. The two counts come from the save
// but the total comes from the table, so a level with no record still gets its right total.
void GameSaveManager::initSingleLevelFireflyInfo(int level)
{
    const SingleLevelSaveFile record = retrieveSaveFileForLevel(level);
    m_fireflyInfo->setNumFirefliesCollected(record.getNumFirefliesCollected());
    m_fireflyInfo->setNumFirefliesDeposited(record.getNumFirefliesDeposited());
    m_fireflyInfo->setNumFirefliesInLevel(numFirefliesForLevel(level));
}

} // namespace kivo
