/*
 * Fixes the number of each achievement, which postAchievement in HostBridge.h casts to int and
 * hands to the host, so Hoarder arrives there as 39. The values are written out because they are a
 * contract with the outside: entries may be reordered, but not renumbered.
 */
#pragma once

namespace kivo {

/// The numbers by which the platform's game services know the achievements.
enum class AchievementId {
    FiveLevelsCompleted = 8,
    FirstLevelCompleted = 9,

    // Levels have between two and four entries each, so a number cannot be computed from the
    // level: level 3 takes 14 to 16, level 4 takes 17 to 20.
    Level1Perfect = 10,
    Level1UnderPar = 11,
    Level2Perfect = 12,
    Level2UnderPar = 13,
    Level3Perfect = 14,
    Level3NoDamage = 15,
    Level3UnderPar = 16,
    Level4Perfect = 17,
    Level4OnAir = 18,
    Level4OnGround = 19,
    Level4UnderPar = 20,
    Level5Perfect = 21,
    Level5UnderPar = 22,
    Level6Perfect = 23,
    Level6NoDamage = 24,
    Level6UnderPar = 25,
    Level6CoilRider = 26,
    Level7Perfect = 27,
    Level7UnderPar = 28,
    Level8Perfect = 29,
    Level8UnderPar = 30,
    Level8NoKill = 31,
    Level9Perfect = 32,
    Level9UnderPar = 33,
    Level9NoDeath = 34,
    Level10Perfect = 35,
    Level10UnderPar = 36,
    Level10NoDeath = 37,
    Level10QuickProjectile = 38,

    Hoarder = 39,
    NoMagnetAimInOneLevel = 40,
    NoMagnetAimInFiveLevels = 41,
    NoMagnetAimInAllLevels = 42,
    LongFall = 43,
    FlowersAllLitInLevel = 44,
    UniqueMagnets = 45,
    // 46 is skipped, so counting on from the line above would give a wrong number.
    FireflyChasing = 47,
    AllLevelsPerfect = 48,
    NoDeathInFiveLevels = 49,
    NoDeathInAllLevels = 50,
    GameComplete = 51,
    NineLives = 52,
    AllLevelsUnderPar = 53,

    KillWithProjectile = 54,
    KillWithJump = 55,
    KillSpiderNoGround = 56,
    AllEnemiesKilledInLevel = 57,
    KillFromMagnet = 58,
    AllEnemiesKilled = 59,
    MidairKill = 60,

    Credits = 61,
    RatedTheGame = 62,
};

} // namespace kivo
