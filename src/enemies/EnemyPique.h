#pragma once

#include "enemies/EnemyBaseClass.h"
#include "enemies/Projectile.h"

namespace kivo {

/// The shooter: it stands still and lobs shots at the hero. Only one of those, thrown back, frees it.
class EnemyPique : public EnemyBaseClass {
public:
    EnemyPique();

    void update(float dt) override;
    void updateFacing() override;
    void setAnimation(std::string_view name) override;

protected:
    void initAnimations() override;

private:
    void updateShotTimer(float dt);
    void fireProjectile();

    /// Starts full, so that the hero's first approach is met by a shot.
    float m_shotTimer = Projectile::ENEMY_SHOT_TIME;
    float m_outOfRangeTimer = 0;
};

} // namespace kivo
