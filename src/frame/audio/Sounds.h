#pragma once

/// The keys by which sounds and music are played.
namespace kivo {

enum class MenuSound { Accept = 0, Back = 1, Change = 2, Wrong = 3 };

enum class Sound {
    CannonSnapped = 0, ///< A loop.
    CannonUnsnap = 1,
    CannonSnap = 2,
    FireflyGet = 3,
    FireflyDeposit = 4,
    FlowerLightUp = 5,
    KivoDeath = 6,
    KivoDrown = 7,
    KivoHurt = 8,
    KivoJump = 9,
    KivoWalk = 10, ///< A loop.
    KivoLand = 11,
    KivoHitWall = 12,
    MagnetSnapped = 13, ///< A loop.
    MagnetUnsnap = 14,
    MagnetSnap = 15,
    Polarized = 16, ///< A loop.
    LevelEnd = 17,
    Life = 18,

    // From here on a key sounds only on the levels that load it.
    Boss4Growl = 19,
    Unassigned = 24, ///< No level loads it.
    Boss9Anticip = 29,
    Boss9Attack = 30,
    Boss9BlockMove = 31,
    Boss9Block = 32,
    Boss9Bonus = 33,
    Boss9Eclair0 = 34,
    Boss9Eclair1 = 35,
    Boss9Eclair2 = 36,
    Boss9End = 37,
    Boss9Impact = 38,
    Boss9MurExplosion = 39,
    Boss9Open = 40,
    Boss10Explosion = 42,
    Boss10Impact = 43,

    MusicLoop = 44,
    MusicBoss4 = 45,
    MusicBoss9 = 46,
    MusicEnding = 47,
    MusicLevel10 = 48,
    MusicLevel5 = 49,
    MusicLevel1 = 50,
    MusicLevel8 = 51,
};

/// The music that a level starts with.
Sound musicKeyForLevel(int level);

} // namespace kivo
