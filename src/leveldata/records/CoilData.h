#pragma once

#include "leveldata/records/SinglePolarizedObjectBaseClass.h"

namespace kivo {

class CollisionLine;

/// A rail or slide. Its points are relative to its position.
class CoilData final : public SinglePolarizedObjectBaseClass, public PointChain {
public:
    static CoilData* create() { return make<CoilData>(); }

    /// How near the hero must come to be caught.
    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    bool getIsClosed() const { return m_isClosed; }
    void setIsClosed(bool closed) { m_isClosed = closed; }
    std::vector<Ref<CollisionLine>>& getArrayPointsCollision() { return m_arrayPointsCollision; }
    void setArrayPointsCollision(std::vector<Ref<CollisionLine>> collision)
    {
        m_arrayPointsCollision = std::move(collision);
    }

    /// Also drops the collision lines.
    void clearAllPoints();
    void resetValues() override;

private:
    float m_radius = 0;
    float m_speed = 0;
    bool m_isClosed = false;
    std::vector<Ref<CollisionLine>> m_arrayPointsCollision;
};

} // namespace kivo
