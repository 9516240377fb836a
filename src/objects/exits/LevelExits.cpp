/*
 * Walks the records once, in their order, so the exit that running::firstExit() finds comes from
 * the first record.
 */
#include "objects/exits/LevelExits.h"

#include "frame/Constants.h"
#include "leveldata/records/LevelExitData.h"
#include "objects/RunningLevel.h"
#include "objects/exits/LevelExit.h"

namespace kivo {

bool LevelExits::initWithArrayData(const Records& records)
{
    if (!init())
        return false;
    createLevelExitObjects(records);
    return true;
}

void LevelExits::createLevelExitObjects(const Records& records)
{
    // Made before the loop, so the key has its list even when there are no records.
    NodeList& listed = running::registry().createArraySpriteWithKey(LEVEL_EXIT_KEY);
    for (LevelExitData* record : records) {
        LevelExit* exit = LevelExit::create(record);
        m_exits.emplace_back(exit);
        listed.add(exit);
        addChild(exit);
    }
}

} // namespace kivo
