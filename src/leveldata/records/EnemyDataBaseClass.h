#pragma once

#include "leveldata/records/LitRecord.h"

namespace kivo {

/// An enemy of any kind.
class EnemyDataBaseClass : public LitRecord {
public:
    enum Type { BASIC = 0, ARCHER = 1, GLUTTON = 2, POLARIZED = 3 };

    /// One of Type.
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    bool getIsFlipped() const { return m_isFlipped; }
    void setIsFlipped(bool flipped) { m_isFlipped = flipped; }

    void defaultEnemyWithType(int type);
    void resetValues() override { *this = {}; }

private:
    int m_type = 0;
    bool m_isFlipped = false;
};

/// A walker.
class EnemyBasicData final : public EnemyDataBaseClass {
public:
    static EnemyBasicData* create() { return make<EnemyBasicData>(); }
};

/// A shooter.
class EnemyArcherData final : public EnemyDataBaseClass {
public:
    static EnemyArcherData* create() { return make<EnemyArcherData>(); }
};

/// Read and kept, but no enemy is made from it.
class EnemyGluttonData final : public EnemyDataBaseClass {
public:
    static EnemyGluttonData* create() { return make<EnemyGluttonData>(); }
};

/// A walker with two lives.
class EnemyPolarizedData final : public EnemyDataBaseClass {
public:
    static EnemyPolarizedData* create() { return make<EnemyPolarizedData>(); }
};

} // namespace kivo
