/*
 * Turns saved level records into achievements along two paths. The per-level check reads one
 * record, reports named unlocks and keeps lasting flags. The whole-game check rereads every level,
 * posts what each has earned and sums a tally that decides the game-wide achievements. It also
 * consults the flags left by the first path, so a later, worse run still counts. Both paths read
 * the save, so a level's record must be written before either is called.
 */
#include "progress/Achievements.h"

#include "frame/GameKitManager.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/host/HostBridge.h"
#include "frame/util/Utilities.h"
#include "progress/AnalyticManager.h"
#include "progress/GameSaveManager.h"
#include "progress/store/SaveStore.h"

namespace kivo {
namespace {

using enum AchievementId;

constexpr char LEVEL_NO_DAMAGE[] = "level.%s.noDamage";
constexpr char LEVEL_NO_DEATH[] = "level.%s.noDeath";

// With ten levels this is 5, which the achievements named for five levels rely on.
constexpr int HALF_THE_GAME = NUM_LEVELS / 2;
constexpr int DEATHS_OF_NINE_LIVES = 8;

// Ordered by level and read with `level - 1`, as is the next table; a swapped entry would post
// another level's achievement.
constexpr AchievementId PERFECT[NUM_LEVELS] = {Level1Perfect, Level2Perfect, Level3Perfect, Level4Perfect,
                                               Level5Perfect, Level6Perfect, Level7Perfect, Level8Perfect,
                                               Level9Perfect, Level10Perfect};
constexpr AchievementId UNDER_PAR[NUM_LEVELS] = {Level1UnderPar, Level2UnderPar, Level3UnderPar, Level4UnderPar,
                                                 Level5UnderPar, Level6UnderPar, Level7UnderPar, Level8UnderPar,
                                                 Level9UnderPar, Level10UnderPar};

// Fills only the first gap: "level.%s.timed" with "3" gives "level.3.timed". A pattern without a
// gap comes back unchanged.
std::string filledIn(std::string_view pattern, std::string_view filling)
{
    std::string text(pattern);
    if (const std::size_t gap = text.find("%s"); gap != std::string::npos)
        text.replace(gap, 2, filling);
    return text;
}

// One key serves all levels of a pattern: "level.#.timed" holds the list of level numbers.
// Changing the filling would orphan the flags in existing saves.
std::string flagKey(std::string_view pattern)
{
    return filledIn(pattern, "#");
}

bool hasBestTimeUnderPar(int level)
{
    // A missing best time reads as -1, which would pass the par test by itself, hence the check
    // for more than 0. Par itself counts: with a par of 30, a best of 30 passes and 31 does not.
    const int best = GameSaveManager::sharedManager()->bestTimeForSlot(SAVE_SLOT, level);
    return best > 0 && static_cast<float>(best) <= GameSaveManager::parTimeForLevel(level);
}

} // namespace

/// How many of the completed levels meet each condition, and the deaths in them all.
struct Achievements::Tally {
    int completed = 0;
    int perfect = 0;
    int underPar = 0;
    int withoutMagnetAim = 0;
    int withoutDeath = 0;
    int clearedOfEnemies = 0;
    long long deaths = 0;
};

// `retrieveSaveFileForLevel` also asks this and marks the excluded levels as cleared, so a change
// here alters the records that are read as well as the awards.
bool Achievements::isCheckingForEnemyKilledAtLevel(int level)
{
    return level != 1 && level != 2 && level != 4 && level != 10;
}

void Achievements::checkAchievementsToUnlockForLevel(int level)
{
    const SingleLevelSaveFile record = GameSaveManager::sharedManager()->retrieveSaveFileForLevel(level);
    // Despite its name, this flag holds whether the level was completed; an unfinished level earns
    // nothing.
    if (!record.getBIsUnlocked())
        return;

    const SaveStore::Batch batch;
    if (record.getBDidFinishUnderParTime()) {
        // The unlock is repeated on every call, while the flag is stored once and outlives this
        // record.
        unlockAchievement(LEVEL_TIMED, level);
        flagAchievement(LEVEL_TIMED, level);
    }
    if (isCheckingForEnemyKilledAtLevel(level) && record.getBDidKillAllEnemies())
        award(AllEnemiesKilledInLevel, "enemy.allKilledInLevel");
    if (record.getPercentProgressInLevel() >= 100) {
        unlockAchievement(LEVEL_PERFECT, level);
        flagAchievement(LEVEL_PERFECT, level);
    }
    if (!record.getBGotDamaged() && (level == 3 || level == 6))
        award(level == 3 ? Level3NoDamage : Level6NoDamage, LEVEL_NO_DAMAGE, level);
    if (record.getNumDeaths() == 0 && level == 9)
        award(Level9NoDeath, LEVEL_NO_DEATH, level);
    // Only the name is unlocked here; the number for level 10 is posted by `checkCompletedLevel`.
    if (record.getNumDeaths() == 0 && level == 10)
        unlockAchievement(LEVEL_NO_DEATH, level);
    if (record.getNumEnemiesKilled() == 0 && level == 8)
        award(Level8NoKill, "l08.nokill");
    if (!record.getBDidMagnetAim()) {
        // The unlock is named "any", whichever level it was, but the flag keeps the real level so
        // that `checkCompletedLevel` can count distinct levels.
        unlockAchievement(LEVEL_NO_MAGNET_AIM, ANY_LEVEL);
        flagAchievement(LEVEL_NO_MAGNET_AIM, level);
    }
}

void Achievements::checkAchievementsToUnlockForGame()
{
    Tally tally;
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        const SingleLevelSaveFile record = GameSaveManager::sharedManager()->retrieveSaveFileForLevel(level);
        if (record.getBIsUnlocked())
            checkCompletedLevel(level, record, tally);
    }
    checkTotals(tally);
}

// Expects a completed level from 1 to NUM_LEVELS, since `level - 1` indexes the tables. Each level
// may add at most one to each count, or the comparisons with NUM_LEVELS in `checkTotals` would go
// wrong.
void Achievements::checkCompletedLevel(int level, const SingleLevelSaveFile& record, Tally& tally) const
{
    ++tally.completed;
    // Any one of three sources is enough: the current record, the stored best time or the flag of
    // an earlier run.
    if (record.getBDidFinishUnderParTime() || hasBestTimeUnderPar(level) || containsFlag(LEVEL_TIMED, level)) {
        postAchievement(UNDER_PAR[level - 1]);
        ++tally.underPar;
    }
    if (!record.getBDidMagnetAim() || containsFlag(LEVEL_NO_MAGNET_AIM, level)) {
        postAchievement(NoMagnetAimInOneLevel);
        ++tally.withoutMagnetAim;
    }
    if (record.getPercentProgressInLevel() == 100)
        postAchievement(PERFECT[level - 1]);
    if (record.getPercentProgressInLevel() >= 100 || containsFlag(LEVEL_PERFECT, level))
        ++tally.perfect;
    // Deaths have no flag to fall back on, so this count follows the current record alone.
    if (record.getNumDeaths() == 0) {
        if (level == 10)
            postAchievement(Level10NoDeath);
        ++tally.withoutDeath;
    }
    tally.deaths += record.getNumDeaths();
    // Levels without an enemy achievement count as cleared; otherwise the tally could never reach
    // NUM_LEVELS.
    if (!isCheckingForEnemyKilledAtLevel(level) || record.getBDidKillAllEnemies())
        ++tally.clearedOfEnemies;
}

// The steps build on each other rather than exclude each other: ten completed levels post the
// first, the fifth and the full game in one call.
void Achievements::checkTotals(const Tally& tally)
{
    if (tally.completed >= HALF_THE_GAME)
        postAchievement(FiveLevelsCompleted);
    if (tally.completed >= 1)
        postAchievement(FirstLevelCompleted);
    if (tally.completed == NUM_LEVELS)
        award(GameComplete, "game.complete");
    // The deaths are summed over completed levels only, so the limit means something only once all
    // are completed. A total of 8 still earns it, 9 does not.
    if (tally.completed == NUM_LEVELS && tally.deaths <= DEATHS_OF_NINE_LIVES)
        award(NineLives, "game.nineLives");
    if (tally.perfect == NUM_LEVELS)
        award(AllLevelsPerfect, LEVEL_PERFECT, ALL_LEVELS);
    if (tally.underPar == NUM_LEVELS)
        award(AllLevelsUnderPar, LEVEL_TIMED, ALL_LEVELS);
    if (tally.withoutDeath >= HALF_THE_GAME)
        award(NoDeathInFiveLevels, LEVEL_NO_DEATH, HALF_OF_THE_LEVELS);
    if (tally.withoutDeath == NUM_LEVELS)
        award(NoDeathInAllLevels, LEVEL_NO_DEATH, ALL_LEVELS);
    if (tally.withoutMagnetAim >= HALF_THE_GAME)
        award(NoMagnetAimInFiveLevels, LEVEL_NO_MAGNET_AIM, HALF_OF_THE_LEVELS);
    if (tally.withoutMagnetAim == NUM_LEVELS)
        award(NoMagnetAimInAllLevels, LEVEL_NO_MAGNET_AIM, ALL_LEVELS);
    if (tally.clearedOfEnemies == NUM_LEVELS)
        award(AllEnemiesKilled, "enemy.allKilled");
}

// Uses the percentage stored in the record and does not work it out anew, so the level-end save
// has to come first.
void Achievements::completeLevel(int level)
{
    if (GameSaveManager::sharedManager()->loadDefaultPercentProgressInLevelForSlot(SAVE_SLOT, level) >= 100)
        unlockAchievement(LEVEL_PERFECT, level);
    checkAchievementsToUnlockForGame();
}

void Achievements::award(AchievementId achievement, std::string_view name)
{
    postAchievement(achievement);
    unlockAchievement(name);
}

void Achievements::award(AchievementId achievement, std::string_view pattern, int level)
{
    postAchievement(achievement);
    unlockAchievement(pattern, level);
}

void Achievements::unlockAchievement(std::string_view name)
{
    // The sign-in check covers only the named unlock; `award` has already posted the number by
    // then.
    if (GameKitManager::sharedManager()->isLocalPlayerAuthenticated()) {
        // This is the level being played, which may differ from the one in the name.
        const int level = SpriteManager::sharedInstance()->getLevelNum();
        AnalyticManager::sharedInstance()->triggerAchievementUnlock(level, std::string(name));
    }
}

void Achievements::unlockAchievement(std::string_view pattern, int level)
{
    if (level >= 1)
        unlockAchievement(filledIn(pattern, std::to_string(level)));
    else if (level == HALF_OF_THE_LEVELS)
        unlockAchievement(filledIn(pattern, "half"));
    else if (level == ALL_LEVELS)
        unlockAchievement(filledIn(pattern, "all"));
    else if (level == ANY_LEVEL)
        unlockAchievement(filledIn(pattern, "any"));
}

void Achievements::flagAchievement(std::string_view pattern, int level)
{
    // Keeps each level in the list once, however often it is replayed.
    if (containsFlag(pattern, level))
        return;
    std::vector<int> levels = ResourceUtil::readIntArrayWithKey(flagKey(pattern));
    levels.push_back(level);
    ResourceUtil::writeVectorToFile(flagKey(pattern), levels);
}

bool Achievements::containsFlag(std::string_view pattern, int level) const
{
    return Utilities::checkArrayOfNSNumberContainsInt(level, ResourceUtil::readIntArrayWithKey(flagKey(pattern)));
}

void Achievements::clearAchievementFlags()
{
    const SaveStore::Batch batch;
    for (const char* pattern : {LEVEL_TIMED, LEVEL_PERFECT, LEVEL_NO_MAGNET_AIM})
        ResourceUtil::removeKeyFromSaveFile(flagKey(pattern));
}

} // namespace kivo
