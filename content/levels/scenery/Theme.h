#pragma once

#include "levels/kit/Things.h"
#include "paint/Brush.h"

namespace kivo::content::levels {

/// The colours of a prop.
struct Tints {
    Color shade;
    Color body;
    Color lit;
    Color glow;  ///< Of whatever part gives off light.
    Color stone; ///< Of boulders, columns and icicles.
};

/// Props strewn along an edge.
struct Scatter {
    std::vector<Prop> props{};
    double height = 0;  ///< Of the tallest.
    double spacing = 0; ///< On average.
};

/// One row of silhouettes in the distance.
struct Band {
    enum class Motif { Hills, Mountains, Dunes, Mesas, Trunks, Cavern, Spires, Clouds, Islands, Verge, Boughs };

    Motif motif;
    double size; ///< The skyline's height above the bottom of the screen; for trunks and caverns, their width.
    Color color;
    Color haze; ///< What it fades into towards its foot.
    Scatter scatter{};
};

struct Sky {
    enum class Orb { None, Sun, Moon, Eclipse };

    Brush::Stops gradient; ///< From the bottom up.
    Color light;
    Orb orb = Orb::None;
    Point orbAt{}; ///< From the middle of the screen.
    double orbRadius = 0;
    bool hasStars = false;
    bool hasRays = false;
    std::optional<Color> aurora{};
    std::optional<Color> clouds{};
};

/// What the walls are made of.
struct Stone {
    enum class Grain { Cobbles, Strata, Shards, Masonry };

    Grain grain;
    Color face;
    Color core; ///< Deep inside, where no light reaches.
    Color rim;
    Color rearWall;
};

/// What lies on every floor: turf, sand, snow.
struct Cover {
    Color top;
    Color under;
    double depth;
    double bladeHeight = 0;
};

/// The look of one level.
struct Theme {
    Sky sky;
    // From the farthest to the nearest. Each list is one parallax layer; the farthest shares the sky's, and
    // the middle one may be left out.
    std::vector<Band> far;
    std::vector<Band> middle;
    std::vector<Band> near;

    Stone stone;
    Cover cover;
    Color water;
    Tints plants;
    Scatter tall;
    Scatter small;
    Scatter hanging;

    /// Set where the game lays a deep shade over the level. The colours above are bright to make up for it, and this
    /// glow around the rock goes on a layer of its own, above the shade, with the rims and the plants that shine.
    std::optional<Color> airGlow{};

    bool isShaded() const { return airGlow.has_value(); }
};

/// For levels 1 to 10.
const Theme& themeOf(int level);

} // namespace kivo::content::levels
