#pragma once

#include "frame/NodePauseResume.h"
#include "leveldata/records/EnemyDataBaseClass.h"

namespace kivo {

class EnemyBaseClass;

/// Turns the level's enemy records into enemies and hands them to the registry; it keeps none of them.
class Enemies : public NodePauseResume {
public:
    static Enemies* create(const Records<EnemyDataBaseClass>& records)
    {
        return make<Enemies>(&Enemies::initWithArrayData, records);
    }

    bool initWithArrayData(const Records<EnemyDataBaseClass>& records);
    void createEnemyObjects();
    void forceCleanup() override;

    const Records<EnemyDataBaseClass>& getArrayEnemyData() const { return m_arrayEnemyData; }
    void setArrayEnemyData(Records<EnemyDataBaseClass> records) { m_arrayEnemyData = std::move(records); }

protected:
    /// Null for a record that stands for no enemy.
    template <class Walker, class Shooter, class Spider>
    static EnemyBaseClass* makeKind(const EnemyDataBaseClass& record)
    {
        switch (record.getType()) {
        case EnemyDataBaseClass::BASIC: return make<Walker>();
        case EnemyDataBaseClass::ARCHER: return make<Shooter>();
        case EnemyDataBaseClass::POLARIZED: return make<Spider>();
        default: return nullptr;
        }
    }

    void buildEnemies(EnemyBaseClass* (*makeEnemy)(const EnemyDataBaseClass&));

private:
    Records<EnemyDataBaseClass> m_arrayEnemyData;
};

} // namespace kivo
