/*
 * Fills an enemy record with the defaults of a visible, opaque enemy of a given type.
 */
#include "leveldata/records/EnemyDataBaseClass.h"

#include "engine/core/Color.h"

namespace kivo {

namespace {

constexpr Size DEFAULT_SIZE{70, 70};

} // namespace

void EnemyDataBaseClass::defaultEnemyWithType(int type)
{
    // Comes first, as it would wipe the values set below. It also resets the position, so a
    // position must be set after this call, not before.
    resetValues();
    m_type = type;
    m_isFlipped = true;
    setAlpha(OPAQUE);
    setIsVisible(true);
    setSize(DEFAULT_SIZE);
}

} // namespace kivo
