/*
 * Wraps a level's enemies, of whatever kind, in one list of shared references to their common
 * base, so emptying it drops references, not necessarily the records.
 */
#pragma once

#include "leveldata/records/EnemyDataBaseClass.h"

namespace kivo {

/// The enemies of a level.
class EnemyData final : public LevelRecord {
public:
    static EnemyData* create() { return make<EnemyData>(); }

    Records<EnemyDataBaseClass>& getArrayEnemy() { return m_arrayEnemy; }
    void setArrayEnemy(Records<EnemyDataBaseClass> records) { m_arrayEnemy = std::move(records); }

    void resetValues() override { *this = {}; }

private:
    Records<EnemyDataBaseClass> m_arrayEnemy;
};

} // namespace kivo
