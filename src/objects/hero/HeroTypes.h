#pragma once

namespace kivo {

/// What the hero is doing. It chooses the animation and, at the start of each update, the HeroState.
enum class HeroAction {
    Static = 0,
    Move = 1,
    Jump = 2,
    Fall = 3, ///< Every airborne moment, on the way up too.
    Land = 4,
    Dead = 5,
    Drown = 6,
    Snapped = 7, ///< Held by a magnet, coil or cannon.
};

/// Which physics applies.
enum class HeroState {
    OnGround = 0,
    InAir = 1, ///< Or held.
    Dead = 2,
};

enum class EDamageSource {
    None = 0,
    Water = 1,
    Boss = 2,
    BossRun = 3,
    Enemy = 4,
    KillBox = 5,
    Lightning = 6,
    CrystalAttacker = 7,
    Projectile = 8,
    BossRunInstantKill = 9,
};

/// Where the hero stands in the magnet tutorial of level 1 or the cannon tutorial of level 4.
enum class ESpecialHeroState {
    None = 0,
    AwaitingFirstSnap = 1,
    FirstSnapTutorial = 2, ///< The magnet does not let go until the player aims.
    FirstSnapDone = 3,
    SlingTutorial = 4, ///< The magnet does not let go until the player aims.
    AwaitingCannon = 5,
    CannonTutorial = 6,
};

/// The kind of object that holds the hero, or that held it last until it is falling again.
enum class SnapKind { None = 0, Magnet = 1, Coil = 2, Cannon = 3 };

enum class Facing { Left = 0, Right = 1, None = 2 };

enum class AuraKind { None = 0, Positive = 1, Negative = 2, Black = 3 };

} // namespace kivo
