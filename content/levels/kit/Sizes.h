#pragma once

#include "art/Footprints.h"
#include "levels/kit/Things.h"

namespace kivo::content::levels {

inline constexpr double heroRadius = 1.1;

/// From the floor up to the position of something that stands on it.
constexpr Point liftOf(footprint::Footprint picture)
{
    return {0, picture.aboveGround / gamePointsPerUnit};
}

constexpr Point sizeOf(footprint::Footprint picture)
{
    return Point{picture.width, picture.height} / gamePointsPerUnit;
}

constexpr footprint::Footprint footprintOf(Enemy::Kind kind)
{
    switch (kind) {
    case Enemy::Kind::Shooter: return footprint::shooter;
    case Enemy::Kind::Spider: return footprint::spider;
    case Enemy::Kind::Walker: break;
    }
    return footprint::walker;
}

} // namespace kivo::content::levels
