/*
 * Turns each record into a door or a group, chosen by the record's dynamic type, and skips a
 * record of neither type. Doors look up their magnet while they are built, so the polarized
 * objects must be in the registry before this runs.
 */
#include "objects/machines/GameMeca.h"

#include "frame/Constants.h"
#include "leveldata/records/MechanicalObjectData.h"
#include "objects/RunningLevel.h"
#include "objects/machines/MechanicalObjectGrate.h"
#include "objects/machines/MechanicalObjectGroup.h"

namespace kivo {

bool GameMeca::initWithData(const Records& records)
{
    if (!init())
        return false;
    m_arrayGameMeca = records;
    createObject();
    return true;
}

void GameMeca::createObject()
{
    for (MechanicalObjectDataBaseClass* record : m_arrayGameMeca) {
        if (auto* doorRecord = dynamic_cast<MechanicalObjectDataTypeOne*>(record)) {
            auto* door = MechanicalObjectGrate::create();
            door->initWithData(doorRecord);
            addChild(door);
            // Only doors are listed in the registry; a group is just a child node.
            running::registry().createObj(door, GAME_MECHAOBJECT_LAYER_KEY);
        } else if (auto* groupRecord = dynamic_cast<MechanicalObjectDataTypeTwo*>(record)) {
            auto* group = MechanicalObjectGroup::create();
            group->initWithData(groupRecord);
            addChild(group);
        }
    }
}

} // namespace kivo
