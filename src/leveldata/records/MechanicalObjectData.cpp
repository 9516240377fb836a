/*
 * Supplies the starting values of a grate door and the resets of the door and group records.
 */
#include "leveldata/records/MechanicalObjectData.h"

#include "engine/core/Color.h"
#include "frame/Constants.h"
#include "frame/ResourceUtil.h"

namespace kivo {

void MechanicalObjectDataBaseClass::resetValues()
{
    m_alpha = 0;
    m_isVisible = false;
    m_size = {};
    m_textureName.clear();
    m_openMove = {};
    m_openDuration = 0;
    // The position sits in PlacedRecord, which has no reset of its own, so it is put back here.
    setPosition({});
}

void MechanicalObjectDataTypeOne::loadDefault()
{
    setType(GRATE);
    setAlpha(OPAQUE);
    setIsVisible(true);
    setSize(Size{2, 10} * LEVELSCALEFACTOR);
    setTextureName(ResourceUtil::getFile(GRATE_IMAGE));
    setPosition({});
    // Equals the height of 10 set above, so the opening move carries the door by exactly its own
    // length; the magnet's move below is the same distance the other way.
    setOpenMove(Point{0, 10} * LEVELSCALEFACTOR);
    setOpenDuration(2);
    m_openMagnetMove = Point{0, -10} * LEVELSCALEFACTOR;
    m_closeDuration = 2;
    m_closeWait = 0.5f;
    m_magnet = 0;
}

void MechanicalObjectDataTypeOne::resetValues()
{
    m_closeDuration = m_closeWait = 0;
    m_magnet = 0;
    m_openMagnetMove = {};
}

void MechanicalObjectDataTypeTwo::resetValues()
{
    m_isOrderMatter = false;
    m_numOfOrderMatter = m_numOfMagnet = 0;
    m_arrayOrderMatter.clear();
    m_arrayMagnet.clear();
}

} // namespace kivo
