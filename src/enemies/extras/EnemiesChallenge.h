#pragma once

#include "enemies/Enemies.h"

namespace kivo {

/// The enemy builder of the challenge mode. It starts out with the ordinary kinds, like its base.
class EnemiesChallenge final : public Enemies {
public:
    static EnemiesChallenge* create(const Records<EnemyDataBaseClass>& records);

    /// Builds the challenge kinds from the records, and uses them up.
    void createEnemyObjects();
};

} // namespace kivo
