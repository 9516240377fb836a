#pragma once

#include "levels/kit/Area.h"

#include <optional>
#include <string_view>

namespace kivo::content::levels {

/// An index at which the game's per-level adjustments expect a certain object. If nothing is pinned to it, it is
/// filled with one that is parked outside the level.
struct Slot {
    /// A cannon's index counts cannons only; the others count all the level's magnets and coils.
    enum class Kind { Magnet, Coil, Cannon };
    enum class Use {
        Spare,    ///< The game deletes or spoils the object, so nothing may be pinned here.
        Optional, ///< The game retunes the object.
        Needed,   ///< The game brings the object into play.
    };

    Kind kind;
    int index;
    Use use;
    std::string_view effect;         ///< Finishes "the game ...".
    std::optional<Point> at{};       ///< Where the game puts it.
    std::optional<double> heading{}; ///< Where the game points a cannon.
    Point shift{};                   ///< How far the game moves it, which the level file makes up for.
};

/// A place at which the game expects the level's exit, or one of its flowers or checkpoints.
struct Spot {
    enum class Kind { Exit, Flower, Checkpoint };

    Kind kind;
    int index;
    Point at;
};

/// Something that the game adds to a level by itself. The overview shows it.
struct Fixture {
    enum class Kind {
        Magnet,   ///< Must not be in rock.
        Standing, ///< Needs a floor within 7 under it, and none above that buries it.
        Mark,     ///< A point, line or outline to design around.
    };

    Kind kind;
    std::string_view label;
    Points points;
};

/// What the game's code takes for granted about one level.
struct Demands {
    int looseFireflies = 0;
    int enemies = 0;
    int flowers = 0;
    int fewestCheckpoints = 0;
    std::optional<Area> mustShow{};
    std::vector<Slot> slots{};
    std::vector<int> spareWalls{}; ///< Indexes of walls that the game deletes or reshapes.
    Points slab{};                 ///< What it reshapes one of them into.
    std::vector<Spot> spots{};
    std::vector<Fixture> fixtures{};

    const Slot* slot(bool isCannon, int index) const;
};

/// For levels 1 to 10.
const Demands& demandsOf(int level);

/// A door moves its magnet by this much when the level is built.
inline constexpr Point doorMagnetShift{-40 / gamePointsPerUnit, -40 / gamePointsPerUnit};

} // namespace kivo::content::levels
