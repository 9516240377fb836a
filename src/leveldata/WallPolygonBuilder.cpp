/*
 * Joins corner points into closed rings of collision lines and gives each stored wall its own.
 */
#include "leveldata/WallPolygonBuilder.h"

#include "scene/CollisionLine.h"

namespace kivo {

std::vector<Ref<CollisionLine>> ringThrough(std::span<const Point> points)
{
    std::vector<Ref<CollisionLine>> ring;
    ring.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        ring.push_back(makeRef<CollisionLine>(points[i], points[(i + 1) % points.size()]));
    return ring;
}

bool WallPolygonBuilder::initWithArrayWallPolygonData(Records<WallPolygonData> walls)
{
    m_walls = std::move(walls);
    return true;
}

void WallPolygonBuilder::produceCollisionWalls()
{
    for (WallPolygonData* wall : m_walls)
        wall->setArrayPointsCollision(ringThrough(wall->getArrayPoints()));
}

} // namespace kivo
