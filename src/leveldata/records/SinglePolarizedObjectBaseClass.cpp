/*
 * Writes back the zero, false and empty-string values that the shared polarized fields are
 * declared with.
 */
#include "leveldata/records/SinglePolarizedObjectBaseClass.h"

namespace kivo {

void SinglePolarizedObjectBaseClass::resetValues()
{
    m_alpha = 0;
    m_polarity = m_polarityFactor = m_lightPercent = m_angle = 0;
    m_polarityOnDuration = m_polarityOffDuration = m_polarityDecal = 0;
    m_isVisible = m_isActivable = m_isPolarityTimed = m_isToLight = false;
    m_textureName = m_textureLightName = "";
}

} // namespace kivo
