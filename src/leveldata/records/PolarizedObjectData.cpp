/*
 * Puts a polygon's radius and points back to their reset state.
 */
#include "leveldata/records/PolarizedObjectData.h"

namespace kivo {

void PolygonData::resetValues()
{
    m_radius = 0;
    resetPoints();
}

} // namespace kivo
