/*
 * Stores the coils first, then has ringThrough turn each one's points into collision lines when
 * produceCollisionCoils is called.
 */
#include "leveldata/extras/CoilCollisionBuilder.h"

#include "leveldata/WallPolygonBuilder.h"

namespace kivo {

bool CoilCollisionBuilder::initWithArrayCoilData(Records<CoilData> coils)
{
    m_coils = std::move(coils);
    return true;
}

void CoilCollisionBuilder::produceCollisionCoils()
{
    for (CoilData* coil : m_coils)
        coil->setArrayPointsCollision(ringThrough(coil->getArrayPoints()));
}

} // namespace kivo
