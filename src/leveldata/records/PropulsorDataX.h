#pragma once

#include "leveldata/records/SinglePolarizedObjectBaseClass.h"

namespace kivo {

/// A cannon. Its angle is in radians.
class PropulsorDataX final : public SinglePolarizedObjectBaseClass {
public:
    static PropulsorDataX* create() { return make<PropulsorDataX>(); }

    /// Despite the name, the rate of turning in radians a second.
    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    /// How near the hero must come to be caught.
    float getRadiusControl() const { return m_radiusControl; }
    void setRadiusControl(float control) { m_radiusControl = control; }
    /// The firing speed.
    float getPropulsion() const { return m_propulsion; }
    void setPropulsion(float propulsion) { m_propulsion = propulsion; }

    void resetValues() override { m_radius = m_radiusControl = m_propulsion = 0; }

private:
    float m_radius = 0;
    float m_radiusControl = 0;
    float m_propulsion = 0;
};

} // namespace kivo
