#include "objects/exits/LevelExits.h"

#include "frame/Constants.h"
#include "frame/SpriteManager.h"
#include "leveldata/records/LevelExitData.h"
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
    NodeList& listed = SpriteManager::sharedInstance()->createArraySpriteWithKey(LEVEL_EXIT_KEY);
    for (LevelExitData* record : records) {
        LevelExit* exit = LevelExit::create(record);
        m_exits.emplace_back(exit);
        listed.add(exit);
        addChild(exit);
    }
}

} // namespace kivo
