#pragma once

#include "leveldata/records/SinglePolarizedObjectBaseClass.h"

namespace kivo {

/// A point that pulls the hero into orbit or pushes it away.
class MagnetData final : public SinglePolarizedObjectBaseClass {
public:
    static MagnetData* create() { return make<MagnetData>(); }

    int getMagnetType() const { return m_magnetType; }
    void setMagnetType(int type) { m_magnetType = type; }
    float getRadiusMinimum() const { return m_radiusMinimum; }
    void setRadiusMinimum(float minimum) { m_radiusMinimum = minimum; }
    float getOrbitRadius() const { return m_orbitRadius; }
    void setOrbitRadius(float radius) { m_orbitRadius = radius; }
    float getOrbitSpeed() const { return m_orbitSpeed; }
    void setOrbitSpeed(float speed) { m_orbitSpeed = speed; }
    bool getOrbitDynamic() const { return m_orbitDynamic; }
    void setOrbitDynamic(bool dynamic) { m_orbitDynamic = dynamic; }
    float getOrbitForceTangent() const { return m_orbitForceTangent; }
    void setOrbitForceTangent(float tangent) { m_orbitForceTangent = tangent; }
    float getOrbitForceRepulsion() const { return m_orbitForceRepulsion; }
    void setOrbitForceRepulsion(float repulsion) { m_orbitForceRepulsion = repulsion; }

    /// The values that a magnet placed by code starts from; the position stays.
    void defaultMagnet();
    void resetValues() override;

    /// Beyond this distance the magnet exerts no force.
    float attractionRadius = 0;

private:
    int m_magnetType = 0;
    float m_radiusMinimum = 0;
    float m_orbitRadius = 0;
    float m_orbitSpeed = 0;
    bool m_orbitDynamic = false;
    float m_orbitForceTangent = 0;
    float m_orbitForceRepulsion = 0;
};

} // namespace kivo
