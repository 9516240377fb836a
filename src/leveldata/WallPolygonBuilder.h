#pragma once

#include "leveldata/records/WallPolygonData.h"

#include <span>

namespace kivo {

/// One line from each point to the next, and one from the last back to the first. No points give no lines.
std::vector<Ref<CollisionLine>> ringThrough(std::span<const Point> points);

/// Gives each polygon wall its closed ring of collision lines.
class WallPolygonBuilder final {
public:
    bool initWithArrayWallPolygonData(Records<WallPolygonData> walls);

    const Records<WallPolygonData>& getArrayWallPolygonData() const { return m_walls; }
    void setArrayWallPolygonData(Records<WallPolygonData> walls) { m_walls = std::move(walls); }

    void produceCollisionWalls();

private:
    Records<WallPolygonData> m_walls;
};

} // namespace kivo
