#pragma once

/// How large each picture is meant to be shown and where it touches the ground, for whoever places it in a level.
namespace kivo::content::footprint {

/// In game points.
struct Footprint {
    double width;
    double height;
    double aboveGround; ///< From the ground up to the object's position, which is the centre of its picture.
};

inline constexpr Footprint walker{51.2, 38.4, 12};
inline constexpr Footprint spider{83.2, 62.4, 19.5};
inline constexpr Footprint shooter{51.2, 38.4, 12};
inline constexpr Footprint creature{67.2, 50.4, 7};
inline constexpr Footprint flower{56, 84, 35};
inline constexpr Footprint giantFlower{201.6, 288, 128};
inline constexpr Footprint checkpoint{73.5, 55.86, 21};

} // namespace kivo::content::footprint
