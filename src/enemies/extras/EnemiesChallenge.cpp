/*
 * Gives buildEnemies() a factory for the three challenge kinds, then empties the stored records so
 * that they are not kept for another build.
 */
#include "enemies/extras/EnemiesChallenge.h"

#include "enemies/extras/ChallengeEnemies.h"

namespace kivo {

EnemiesChallenge* EnemiesChallenge::create(const Records<EnemyDataBaseClass>& records)
{
    return make<EnemiesChallenge>(&EnemiesChallenge::initWithArrayData, records);
}

void EnemiesChallenge::createEnemyObjects()
{
    buildEnemies(&makeKind<EnemyBasic2, EnemyPique2, EnemySpider2>);
    setArrayEnemyData({});
}

} // namespace kivo
