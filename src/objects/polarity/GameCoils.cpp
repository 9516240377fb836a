/*
 * Copies the records, turns each into a coil that is both listed under COILS_KEY and parented
 * here, then empties its copy, so that one pass uses the records up.
 */
#include "objects/polarity/GameCoils.h"

#include "frame/Constants.h"
#include "leveldata/records/CoilData.h"
#include "objects/RunningLevel.h"
#include "objects/polarity/Coil.h"

namespace kivo {

bool GameCoils::initWithArrayData(const Records& records)
{
    if (!init())
        return false;
    m_arrayGameCoil = records;
    createCoilObjects();
    return true;
}

void GameCoils::createCoilObjects()
{
    NodeList& coils = running::registry().createArraySpriteWithKey(COILS_KEY);
    for (CoilData* record : m_arrayGameCoil) {
        Coil* coil = Coil::create(record);
        coils.add(coil);
        addChild(coil);
    }
    m_arrayGameCoil.clear();
}

} // namespace kivo
