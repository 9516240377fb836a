/*
 * Aims, throws or destroys an enemy shot that the hero has caught. The arrow's rotation is the
 * only record of the aim: setProjectileDirection writes it and releaseProjectile reads it back.
 */
#include "enemies/Projectile.h"
#include "engine/actions/Actions.h"
#include "objects/Turning.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"

namespace kivo {

namespace {

constexpr float ARROW_FADE_TIME = 0.125f;

} // namespace

void Hero::setCaughtProjectile(Projectile* shot)
{
    m_caughtProjectile = shot;
}

void Hero::enableProjectileLaunch(bool on)
{
    // Counts only the change from off to on, so repeated calls add no further time.
    if (on && !m_isLaunchProjectileStarted)
        m_feats.addProjectileTime(m_secondsAlive);
    m_isLaunchProjectileStarted = on;
    m_looks.getProjectileArrow()->setVisible(on);

    // Only one arrow at a time: the orbit's gives way to the throw's.
    if (dynamic_cast<Magnet*>(getSnappedTo()))
        getImgArrow()->runAction(act::fadeTo(ARROW_FADE_TIME, on ? 0 : OPAQUE));
}

void Hero::setProjectileDirection(Point direction)
{
    m_looks.getProjectileArrow()->setRotation(rotationFor(direction.angle()));
}

void Hero::releaseProjectile()
{
    // Emptied before use, so a second release finds nothing to throw.
    Projectile* shot = std::exchange(m_caughtProjectile, nullptr);
    if (!shot)
        return;
    shot->setVel(Point::fromAngle(angleOf(*m_looks.getProjectileArrow())));
    shot->setAttackType(AttackType::Straight);
    shot->setPosition(getPosition());
    // A held hero keeps its polarity, since updateUnSnap would let a neutral one go.
    if (!m_snappedTo)
        setPolarity(0);
}

void Hero::destroyCaughtProjectile()
{
    if (Projectile* shot = std::exchange(m_caughtProjectile, nullptr)) {
        shot->forceDestroy();
        enableProjectileLaunch(false);
    }
}

} // namespace kivo
