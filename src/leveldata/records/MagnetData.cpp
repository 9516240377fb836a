/*
 * Gives a magnet record its starting values and clears the fields that MagnetData itself adds.
 */
#include "leveldata/records/MagnetData.h"

#include "engine/core/Color.h"
#include "frame/Constants.h"
#include "frame/ResourceUtil.h"

namespace kivo {

void MagnetData::defaultMagnet()
{
    m_magnetType = 0;
    // Lengths and speeds are multiplied by the scale factor because records hold game points. The
    // radii grow in order: orbit 2, minimum 4, attraction 7 times the factor.
    m_radiusMinimum = 4 * LEVELSCALEFACTOR;
    attractionRadius = 7 * LEVELSCALEFACTOR;
    m_orbitRadius = 2 * LEVELSCALEFACTOR;
    m_orbitSpeed = LEVELSCALEFACTOR;
    m_orbitForceTangent = 8 * LEVELSCALEFACTOR;
    m_orbitForceRepulsion = 10 * LEVELSCALEFACTOR;
    setAlpha(OPAQUE);
    setPolarity(1);
    setPolarityFactor(20 * LEVELSCALEFACTOR);
    setIsVisible(true);
    setIsActivable(true);
    // Timing is off, but switching it on later finds 2 seconds on and 5 off in place.
    setIsPolarityTimed(false);
    setPolarityOnDuration(2);
    setPolarityOffDuration(5);
    setPolarityDecal(0);
    setIsToLight(false);
    setLightPercent(0);
    setTextureName(ResourceUtil::getFile("Texture/Object/magnet01"));
    setAngle(0);
}

void MagnetData::resetValues()
{
    // Inherited values such as polarity, alpha and position are not touched here.
    m_magnetType = 0;
    m_radiusMinimum = attractionRadius = m_orbitRadius = 0;
    m_orbitSpeed = m_orbitForceTangent = m_orbitForceRepulsion = 0;
    m_orbitDynamic = false;
}

} // namespace kivo
