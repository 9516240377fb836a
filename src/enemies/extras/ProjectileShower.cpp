/*
 * Drops projectiles at random places along a line, with m_time counting since the last one. The
 * unlimited shower creates a new shot whenever one is due. The other makes a fixed number in
 * startShower() and from then on relaunches those that count as self-destroyed.
 */
#include "enemies/extras/ProjectileShower.h"

#include "engine/core/Random.h"
#include "objects/RunningLevel.h"

#include <algorithm>

namespace kivo {

Projectile* ShowerLine::addShot()
{
    Projectile* shot = Projectile::create(running::hero(), m_dir);
    shot->setSource(this);
    shot->setAttackType(AttackType::Straight);
    shot->setPosition(randomPlace());
    // The shot joins the line's parent, which must exist, so its place is given in the parent's
    // space.
    getParent()->addChild(shot);
    return shot;
}

Point ShowerLine::randomPlace() const
{
    // With a length of 100, a draw of 0.25 puts the shot 25 along the axis.
    const float offset = m_len * Random::shared().unit();
    return getPosition() + (m_axis == 0 ? Point{offset, 0} : Point{0, offset});
}

void ShowerLine::restartProjectile(Projectile& shot)
{
    shot.setPosition(randomPlace());
    shot.reset();
    shot.changePolarity();
}

void ProjectileShowerUnlimited::onEnter()
{
    scheduleUpdate();
    ShowerLine::onEnter();
}

void ProjectileShowerUnlimited::update(float dt)
{
    m_time += dt;
    if (!isShotDue())
        return;
    m_time = 0;
    addShot();
}

bool ProjectileShower::initProjectiles(int count)
{
    m_count = count;
    return true;
}

void ProjectileShower::startShower()
{
    for (int made = 0; made < m_count; ++made) {
        Projectile* shot = m_shots.emplace_back(addShot());
        shot->setResetOnDestroy(true);
        // Marks the new shot as spare, so that update() can find and launch it.
        shot->setSelfDestroyed(true);
        shot->setVisible(false);
    }
    if (!m_shots.empty())
        restartProjectile(*m_shots.front());
    scheduleUpdate();
}

void ProjectileShower::update(float dt)
{
    // Runs on even while no shot is spare, so waiting time is not lost.
    m_time += dt;
    const auto spare = std::ranges::find_if(m_shots, [](const Projectile* shot) { return shot->getSelfDestroyed(); });
    if (spare != m_shots.end())
        controlProjectile(*spare);
}

void ProjectileShower::controlProjectile(Projectile* shot)
{
    if (!isShotDue())
        return;
    m_time = 0;
    restartProjectile(*shot);
}

} // namespace kivo
