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
    createCoilObjects(records);
    return true;
}

void GameCoils::createCoilObjects(const Records& records)
{
    NodeList& coils = running::registry().createArraySpriteWithKey(COILS_KEY);
    for (CoilData* record : records) {
        Coil* coil = Coil::create(record);
        coils.add(coil);
        addChild(coil);
    }
}

} // namespace kivo
