/*
 * Clears a wall outline's type to NO_TYPE and resets its points.
 */
#include "leveldata/records/WallPolygonData.h"

namespace kivo {

void WallPolygonData::resetValues()
{
    m_wallType = NO_TYPE;
    resetPoints();
}

} // namespace kivo
