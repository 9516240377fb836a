#pragma once

#include "engine/core/Shared.h"

#include <optional>

namespace kivo {

/// The factors on the hero's speed as it leaves a coil or a cannon; they are those of the running level.
class ForceManager final {
public:
    static ForceManager* sharedInstance();

    float getCoeff_CoilRelease() const { return m_coilRelease; }
    void setCoeff_CoilRelease(float coefficient) { m_coilRelease = coefficient; }
    float getCoeff_PropulsorRelease() const { return m_propulsorRelease; }
    void setCoeff_PropulsorRelease(float coefficient) { m_propulsorRelease = coefficient; }

private:
    void tuneFor(int level);

    std::optional<int> m_tunedLevel;
    float m_coilRelease = 1;
    float m_propulsorRelease = 1;
};

} // namespace kivo
