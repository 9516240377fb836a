/*
 * Empties a coil's points along with their collision lines, and resets its own fields.
 */
#include "leveldata/records/CoilData.h"

namespace kivo {

void CoilData::clearAllPoints()
{
    // The qualifier is needed: the bare name would call this method again without end.
    PointChain::clearAllPoints();
    m_arrayPointsCollision.clear();
}

void CoilData::resetValues()
{
    m_radius = m_speed = 0;
    m_isClosed = false;
    resetPoints();
}

} // namespace kivo
