#pragma once

#include "engine/core/Shared.h"
#include "frame/host/AchievementId.h"

#include <string>
#include <string_view>

namespace kivo {

class SingleLevelSaveFile;

/// Works out from the save which achievements are earned, and posts them each time it is asked.
class Achievements final {
public:
    /// Patterns of per-level successes. The save keeps a list of levels for each, so a worse run cannot take one back.
    static constexpr char LEVEL_TIMED[] = "level.%s.timed";
    static constexpr char LEVEL_PERFECT[] = "level.%s.100_Complete";
    static constexpr char LEVEL_NO_MAGNET_AIM[] = "level.%s.noMagnetAim";

    /// In place of a level number in a pattern.
    static constexpr int HALF_OF_THE_LEVELS = -5;
    static constexpr int ALL_LEVELS = -10;
    static constexpr int ANY_LEVEL = -15;

    static Achievements* sharedAchievements() { return &sharedInstanceOf<Achievements>(); }

    void checkAchievementsToUnlockForLevel(int level);
    void checkAchievementsToUnlockForGame();
    void completeLevel(int level);
    /// Whether clearing the level of enemies is an achievement.
    static bool isCheckingForEnemyKilledAtLevel(int level);

    /// Posts the number to the host and unlocks the name that goes with it.
    void award(AchievementId achievement, std::string_view name);
    /// A named unlock only tells the analytics.
    void unlockAchievement(std::string_view name);
    void unlockAchievement(std::string_view pattern, int level);
    void updateAchievement(std::string_view /*name*/, float /*progress*/) {}

    void flagAchievement(std::string_view pattern, int level);
    bool containsFlag(std::string_view pattern, int level) const;
    void clearAchievementFlags();

private:
    struct Tally;

    void award(AchievementId achievement, std::string_view pattern, int level);
    void checkCompletedLevel(int level, const SingleLevelSaveFile& record, Tally& tally) const;
    void checkTotals(const Tally& tally);
};

} // namespace kivo
