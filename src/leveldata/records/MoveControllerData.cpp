/*
 * Resets the movers of a level, each class clearing fields of its own.
 */
#include "leveldata/records/MoveControllerData.h"

#include "engine/core/Log.h"

namespace kivo {

void MoveControllerDataBaseClass::resetValues()
{
    m_initialPosition = {};
    m_duration = 0;
    // Stores -1 in both, so that a reset mover names no object; 0 would mean the first polarized
    // object.
    m_objectType = m_objectIndex = NO_OBJECT;
    m_controlledObject = nullptr;
}

void MoveControllerLinear::resetValues()
{
    m_finalPosition = {};
    m_autoReverse = false;
}

MoveControllerCircular::~MoveControllerCircular()
{
    logLine("Deleting MoveControllerCircular");
}

void MoveControllerCircular::resetValues()
{
    m_radius = m_initialTime = 0;
    m_sens = m_withRotation = false;
}

void MoveControllerPath::resetValues()
{
    m_autoReverse = false;
    // Clears the declared count along with the points, where clearAllPoints would keep the count.
    resetPoints();
}

} // namespace kivo
