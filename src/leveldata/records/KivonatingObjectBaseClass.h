#pragma once

#include "leveldata/records/LitRecord.h"

namespace kivo {

/// Something that can light up. Its two radii are as the file gives them, not scaled.
class KivonatingObjectBaseClass : public LitRecord {
public:
    float getRadiusToLight() const { return m_radiusToLight; }
    void setRadiusToLight(float light) { m_radiusToLight = light; }
    float getLightRadiusTarget() const { return m_lightRadiusTarget; }
    void setLightRadiusTarget(float target) { m_lightRadiusTarget = target; }

    void resetValues() override { *this = {}; }

private:
    float m_radiusToLight = 0;
    float m_lightRadiusTarget = 0;
};

} // namespace kivo
