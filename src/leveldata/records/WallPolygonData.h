#pragma once

#include "leveldata/records/WallData.h"

namespace kivo {

class CollisionLine;

/// An outline that the hero collides with: ground, water or a kill box.
class WallPolygonData final : public WallBaseClass, public PointChain {
public:
    static WallPolygonData* create() { return make<WallPolygonData>(); }

    static constexpr int NO_TYPE = -1;
    static constexpr int WATER = 1;
    static constexpr int KILL_BOX = 3;

    /// WATER, KILL_BOX, or anything else for solid ground.
    int getWallType() const { return m_wallType; }
    void setWallType(int type) { m_wallType = type; }
    /// Empty until WallPolygonBuilder has run.
    std::vector<Ref<CollisionLine>>& getArrayPointsCollision() { return m_arrayPointsCollision; }
    void setArrayPointsCollision(std::vector<Ref<CollisionLine>> collision)
    {
        m_arrayPointsCollision = std::move(collision);
    }

    void resetValues() override;
    void addToDebugLog() override { resetValues(); }

private:
    int m_wallType = 0;
    std::vector<Ref<CollisionLine>> m_arrayPointsCollision;
};

} // namespace kivo
