/*
 * Creates one mover for each record, in record order. A mover looks up its object while it is
 * created, so the objects to be moved must already be in the registry.
 */
#include "objects/machines/GameMoveControllers.h"

#include "frame/Constants.h"
#include "leveldata/records/MoveControllerData.h"
#include "objects/RunningLevel.h"
#include "objects/machines/MoveController.h"

namespace kivo {

bool GameMoveControllers::initWithData(const Records& records)
{
    if (!init())
        return false;
    m_list = records;
    createObjects();
    return true;
}

void GameMoveControllers::createObjects()
{
    NodeList& movers = running::registry().createArraySpriteWithKey(MOVE_CONTROLLER_KEY);
    for (MoveControllerDataBaseClass* record : m_list) {
        // A mover that finds no object is still listed, and stays idle.
        MoveController* mover = MoveController::create(record);
        movers.add(mover);
        addChild(mover);
    }
}

} // namespace kivo
