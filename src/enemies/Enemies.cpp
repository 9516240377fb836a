/*
 * Builds the level's enemies from its records. initWithArrayData stores the records, and
 * createEnemyObjects hands buildEnemies a function that picks the class for each record, so the
 * loop itself knows no kinds. Each enemy starts alive or as its freed creature, according to the
 * save.
 */
#include "enemies/Enemies.h"

#include "enemies/EnemyBasic.h"
#include "enemies/EnemyPique.h"
#include "enemies/EnemySpider.h"
#include "frame/util/Utilities.h"
#include "objects/RunningLevel.h"
#include "progress/GameSaveManager.h"

namespace kivo {

bool Enemies::initWithArrayData(const Records<EnemyDataBaseClass>& records)
{
    m_arrayEnemyData = records;
    createEnemyObjects();
    running::registry().registerNodeForForceCleanup(this);
    return true;
}

void Enemies::createEnemyObjects()
{
    buildEnemies(&makeKind<EnemyBasic, EnemyPique, EnemySpider>);
}

void Enemies::buildEnemies(EnemyBaseClass* (*makeEnemy)(const EnemyDataBaseClass&))
{
    SpriteManager& registry = running::registry();
    registry.createArraySpriteWithKey(ENEMY_KEY);
    // The save knows enemies by their place among the enemies, which skips the records that make none.
    const std::vector<int> dead = GameSaveManager::sharedManager()->arrayEnemyIndexDeadForLevel(running::level());
    int place = 0;
    for (EnemyDataBaseClass* record : m_arrayEnemyData) {
        EnemyBaseClass* enemy = makeEnemy(*record);
        if (!enemy)
            continue;
        // place goes up only for records that made an enemy: for a walker, a record of no kind and
        // a shooter, the shooter is looked up as 1, not 2.
        enemy->initWithGameData(record, !Utilities::checkArrayOfNSNumberContainsInt(place++, dead));
        registry.createObj(enemy, ENEMY_LAYER_KEY);
    }
}

void Enemies::forceCleanup()
{
    for (Node* child : getChildren())
        child->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
    removeFromParent(false);
}

} // namespace kivo
