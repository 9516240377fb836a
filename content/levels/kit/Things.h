#pragma once

#include "levels/kit/Region.h"

#include <variant>

/// The things a level is made of. `Level` hands each one back, to be adjusted in place: `.red().timed(4, 2)`.
namespace kivo::content::levels {

/// Back and forth along a straight line.
struct Shuttle {
    Point to;
    double seconds; ///< One way.
};

/// Round and round.
struct Orbit {
    Point centre;
    double seconds; ///< For one turn anticlockwise; negative for clockwise.
};

/// Back and forth along a route.
struct Journey {
    Points stops;   ///< After the place where the object stands.
    double seconds; ///< One way.
};

using Motion = std::variant<std::monostate, Shuttle, Orbit, Journey>;

/// What magnets, coils and cannons have in common.
template <typename Self>
struct Polarized {
    Point at;
    int polarity = 1;
    std::optional<int> pinnedTo{};
    Motion motion{};

    /// Gives it the index by which the game's code knows it: p14 for a magnet or coil, c1 for a cannon.
    Self& pin(int index) { return set(pinnedTo, index); }
    Self& red() { return set(polarity, -1); }
    Self& shuttles(Point to, double seconds) { return set(motion, Shuttle{to, seconds}); }
    Self& orbits(Point centre, double seconds) { return set(motion, Orbit{centre, seconds}); }
    Self& travels(Points stops, double seconds) { return set(motion, Journey{std::move(stops), seconds}); }

protected:
    Self& set(auto& field, auto value)
    {
        field = std::move(value);
        return static_cast<Self&>(*this);
    }
};

/// A grate that lifts by its own height while the hero hangs on its magnet.
struct Door {
    Point foot;
    double height = 10;
    double magnetSinks = 3;
    double openSeconds = 1.5;
    double waitSeconds = 3; ///< It stays up this long after the hero lets go.
    double closeSeconds = 2;
};

struct Magnet : Polarized<Magnet> {
    struct Timing {
        double onSeconds; ///< At least 2; it blinks and shrinks during the last 1.5.
        double offSeconds;
    };

    double launchSpeed = 40;
    double pullRadius = 7;
    std::optional<Timing> timing{};
    std::optional<Door> door{};

    /// 40 carries the hero 36 across or 21 up.
    Magnet& launches(double speed) { return set(launchSpeed, speed); }
    Magnet& reaches(double radius) { return set(pullRadius, radius); }
    Magnet& timed(double onSeconds, double offSeconds) { return set(timing, Timing{onSeconds, offSeconds}); }
    Magnet& opens(Door grate) { return set(door, grate); }
};

/// A rail pulls the hero along its route. A slide, which has no polarity, is caught only at over 35 a second.
struct Coil : Polarized<Coil> {
    Points route{};
    double speed = 30; ///< On a slide: how strongly slopes speed the hero up and slow it down.
    double catchRadius = 3;
    bool isClosed = false;

    bool isSlide() const { return polarity == 0; }

    Coil& runs(double unitsPerSecond) { return set(speed, unitsPerSecond); }
    Coil& reaches(double radius) { return set(catchRadius, radius); }
    Coil& loops() { return set(isClosed, true); }
};

struct Cannon : Polarized<Cannon> {
    double heading = 90; ///< Degrees: 0 is right, 90 up.
    double turnRate = 0; ///< Degrees a second anticlockwise, less than 180 either way.
    double fireSpeed = 60;

    Cannon& turns(double degreesPerSecond) { return set(turnRate, degreesPerSecond); }
    /// 60 carries the hero 67 across.
    Cannon& fires(double speed) { return set(fireSpeed, speed); }
};

/// Where a fixed cannon's shot goes in so many seconds, if nothing is in its way and the player does not steer.
Points flightOf(const Cannon& cannon, double seconds);

struct Enemy {
    /// Numbered as in the level file.
    enum class Kind { Walker = 0, Shooter = 1, Spider = 3 };

    Kind kind;
    Points beat; ///< Where its centre goes, from where it starts. A shooter's is one point.
    double speed = 4;

    Point at() const { return beat.front(); }
    void walks(double unitsPerSecond) { speed = unitsPerSecond; }
};

/// Water, whose surface hurts. It fills whatever hollow lies under the surface, down to `bottom`.
struct Pond {
    double left;
    double right;
    double surface;
    double bottom;
};

/// Things that are only there to be looked at.
enum class Prop {
    Tree,
    Pine,
    DeadTree,
    Bush,
    Fern,
    Reeds,
    Blossoms,
    Mushroom,
    Crystal,
    Boulder,
    Cactus,
    Column,
    Lantern,
    SignLeft,
    SignRight,
    SignUp,
    // These hang from the rock above.
    Roots,
    Vine,
    Icicles,
    Chain,
};

constexpr bool hangs(Prop prop)
{
    return prop >= Prop::Roots;
}

struct Decor {
    Prop prop;
    Point at;
    double height;
};

} // namespace kivo::content::levels
