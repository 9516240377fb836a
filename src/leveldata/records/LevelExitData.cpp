/*
 * Resets a portal's two picture names and its angle, nothing else.
 */
#include "leveldata/records/LevelExitData.h"

namespace kivo {

void LevelExitData::resetValues()
{
    m_textureName.clear();
    m_textureLightName.clear();
    m_angle = 0;
}

} // namespace kivo
