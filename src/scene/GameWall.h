#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class WallPolygonData;

/// Holds the level's solid walls, where everything that collides can find them. It draws nothing.
class GameWall final : public NodePauseResume {
public:
    using Polygons = std::vector<Ref<WallPolygonData>>;

    static GameWall* create(const Polygons& polygons)
    {
        return make<GameWall>(&GameWall::initWithArrayWallCollisionLine, polygons);
    }

    bool initWithArrayWallCollisionLine(const Polygons& polygons)
    {
        m_polygons = polygons;
        createWallObjects();
        return init();
    }
    /// Nothing to make: the scenery already shows the walls.
    void createWallObjects() {}

    Polygons& getPolys() { return m_polygons; }

private:
    Polygons m_polygons;
};

} // namespace kivo
