#pragma once

#include "engine/core/Shared.h"

namespace kivo {

/// The factors on the hero's speed as it leaves a coil or a cannon; they are those of the running level.
class ForceManager final {
public:
    static ForceManager* sharedInstance();

    /// Tunes both to the registry's level.
    bool init();

    float getCoeff_CoilRelease() const { return m_coilRelease; }
    void setCoeff_CoilRelease(float coefficient) { m_coilRelease = coefficient; }
    float getCoeff_PropulsorRelease() const { return m_propulsorRelease; }
    void setCoeff_PropulsorRelease(float coefficient) { m_propulsorRelease = coefficient; }

private:
    int m_tunedLevel = 0;
    float m_coilRelease = 1;
    float m_propulsorRelease = 1;
};

} // namespace kivo
