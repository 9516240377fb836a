/*
 * Handles the two gestures that aim by dragging: catching an enemy shot to throw it back, and
 * pulling the hero away from its magnet to launch it. Each runs through a press that decides
 * whether the touch is taken, slides that update the aim, and a release that fires or cancels. The
 * slides note in one shared flag whether the finger is far enough out, and the release goes by
 * that flag. The rest of the aim is kept on the hero, the shot and the magnet.
 */
#include "enemies/Projectile.h"
#include "frame/SpriteManager.h"
#include "leveldata/records/MagnetData.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "scene/input/ButtonControls.h"
#include "scene/input/LaunchTargets.h"

namespace kivo {
namespace {

using enum TouchCallbackResult;

/// Up to this far from the hero a caught shot sticks to the finger; beyond, letting go throws it.
constexpr float THROW_REACH = 75;
/// How far the hero can be pulled from its magnet, in orbit radii. A launch takes the full pull.
constexpr float SLING_REACH = 1.75f;

// Touches come in window pixels, while the hero, shots and magnets are in world units, so every
// reach is measured after this conversion.
Point toWorld(Point screen)
{
    return GameCamera::sharedCamera()->convertCamToWorld(screen);
}

Projectile* catchableShot(const Hero& hero)
{
    // Takes the first match in list order, not the nearest. A shot that the hero already owns or
    // that is destroying itself is passed over.
    for (Projectile* shot : SpriteManager::sharedInstance()->all<Projectile>(KEY_LIST_PROJECTILE)) {
        const bool isInReach = shot->getPosition().distanceTo(hero.getPosition()) <= hero.getDeflectRadius();
        if (isInReach && !shot->getSelfDestroyed() && !shot->getIsHeroOwner())
            return shot;
    }
    return nullptr;
}

void dropShot(Hero& hero, Projectile& shot)
{
    shot.setIsDragged(false);
    shot.setIsHeroOwner(false);
    shot.destruct();
    hero.setCaughtProjectile(nullptr);
    // On a magnet the hero keeps its polarity; only a hero that hangs on nothing goes back to
    // neutral.
    if (!hero.getSnappedTo())
        hero.setPolarity(0);
}

} // namespace

// Catching a shot and throwing it back

TouchCallbackResult GameLayer::onPointProjectileLaunch(const TouchPosition& touch)
{
    const float distance = toWorld(touch.getStartPosition()).distanceTo(m_hero->getPosition());
    if (m_hero->getState() == HeroState::Dead || distance > m_hero->getDeflectRadius())
        return NotHandled;
    // A shot is already held, so the touch is claimed without catching a second one.
    if (m_hero->getCaughtProjectile())
        return Claimed;

    Projectile* shot = catchableShot(*m_hero);
    if (!shot)
        return NotHandled;
    m_hero->setCaughtProjectile(shot);
    // The hero takes the opposite sign of the shot: a shot of polarity 1 makes it -1.
    m_hero->setPolarity(-shot->getPolarity());
    shot->setIsHeroOwner(true);
    return Claimed;
}

TouchCallbackResult GameLayer::onSlideProjectileLaunch(const TouchPosition& touch)
{
    if (m_hero->getState() == HeroState::Dead)
        return NotHandled;
    Projectile* shot = m_hero->getCaughtProjectile();
    // The shot can be gone before the finger is lifted; launch mode is then switched off.
    if (!shot) {
        m_hero->enableProjectileLaunch(false);
        return Handled;
    }

    if (!m_hero->getIsLaunchProjectileStarted())
        m_hero->enableProjectileLaunch(true);
    // Points from the finger back to where the touch began, as with a slingshot: a drag from (200,
    // 100) to (150, 80) gives (50, 20).
    m_hero->setProjectileDirection(touch.getStartPosition() - touch.getCurrentPosition());

    const Point finger = toWorld(touch.getCurrentPosition());
    // The fraction is cut off before comparing, so 75.9 counts as 75 and still holds the shot; a
    // throw needs at least 76.
    m_aimBeyondReach = std::trunc(finger.distanceTo(m_hero->getPosition())) > THROW_REACH;
    // Beyond the reach the shot is no longer moved here and stays at the last point where it
    // followed the finger.
    if (!m_aimBeyondReach) {
        shot->setIsDragged(true);
        shot->setPosition(finger);
    }
    return Handled;
}

TouchCallbackResult GameLayer::onReleaseProjectileLaunch(const TouchPosition& /*touch*/)
{
    if (m_hero->getState() == HeroState::Dead)
        return NotHandled;
    // A press that never slid has not started a launch, so there is nothing to throw or drop.
    if (!m_hero->getIsLaunchProjectileStarted())
        return Handled;

    // The Ref keeps the shot alive through dropShot(), which destructs it and clears the hero's
    // pointer to it.
    const Ref<Projectile> shot = m_hero->getCaughtProjectile();
    if (shot && m_hero->getState() == HeroState::InAir)
        shot->setIsHeroMidair(true);
    if (m_aimBeyondReach)
        m_hero->releaseProjectile();
    else if (shot)
        dropShot(*m_hero, *shot);
    m_hero->enableProjectileLaunch(false);
    return m_aimBeyondReach ? Handled : NotHandled;
}

// Launching from a magnet, by pulling at the hero or with the joystick

TouchCallbackResult GameLayer::onPointKivoLaunch(const TouchPosition& touch)
{
    Magnet* magnet = snappedMagnet();
    // A hero that is already being aimed takes no second aim until the release has cleared its
    // flag.
    if (!magnet || m_hero->getIsReadytoLaunch())
        return NotHandled;

    // Each of the two tutorials accepts only the way of aiming that it teaches, and does not count as an aim.
    const bool byJoystick = m_controls->getIsJoystickTouched() && !m_controls->getIsJoystickStarted();
    const auto taught = byJoystick ? ESpecialHeroState::SlingTutorial : ESpecialHeroState::FirstSnapTutorial;
    const auto barring = byJoystick ? ESpecialHeroState::FirstSnapTutorial : ESpecialHeroState::SlingTutorial;
    if (m_hero->getSpecialHeroState() == barring)
        return NotHandled;
    const float distance = toWorld(touch.getStartPosition()).distanceTo(magnet->getPosition());
    // A pull has to begin close to the magnet. The joystick has its own place on the screen, so
    // its distance says nothing and is not tested.
    if (!byJoystick && distance > magnet->getMagnetData()->getRadiusMinimum())
        return NotHandled;

    if (m_hero->getSpecialHeroState() != taught)
        m_hero->setDidMagnetAim(true);
    m_hero->setShouldAutoAttract(true);
    // Hero and magnet are marked together, and a cancelled release has to clear both.
    m_hero->setIsReadyToLaunch(true);
    magnet->setIsReadyToLauch(true);
    return byJoystick ? JoystickLaunch : Claimed;
}

TouchCallbackResult GameLayer::onSlideKivoLaunch(const TouchPosition& touch)
{
    Magnet* magnet = snappedMagnet();
    if (!magnet)
        return Claimed;

    Point pull = touch.getStartPosition() - touch.getCurrentPosition();
    magnet->setLaunchVector(pull);
    const Point direction = pull.normalized();
    // The hero is drawn out towards the finger, against the direction in which it will fly.
    stretchHero(*magnet, -direction, toWorld(touch.getCurrentPosition()));
    m_hero->setTargetMagnet(findTargetMagnet(*magnet, direction));
    m_hero->setTargetCoil(findTargetCoil(magnet->getPosition(), direction));
    return Claimed;
}

void GameLayer::stretchHero(const Magnet& magnet, Point direction, Point finger)
{
    const float distance = finger.distanceTo(m_hero->getPosition());
    // With an orbit radius of 45 the limit is 78.75, cut to 78. A finger 78 or more away from the
    // hero arms the launch, and the stretch never grows beyond that length.
    const float limit = std::trunc(magnet.getMagnetData()->getOrbitRadius() * SLING_REACH);
    m_aimBeyondReach = distance >= limit;
    // A finger exactly on the hero gives no length to stretch by, so the last stretch is left as
    // it is.
    if (distance > 0)
        m_hero->looks().stretchBy(direction * std::min(distance, limit));
}

TouchCallbackResult GameLayer::onReleaseKivoLaunch(const TouchPosition& /*touch*/)
{
    Magnet* magnet = snappedMagnet();
    if (!magnet)
        return Handled;

    // Clearing the flag as it is read keeps one launch from arming the next: a later press
    // released without a slide then cancels. A pull that was too short undoes the stretch, the
    // attraction and both ready flags.
    if (!std::exchange(m_aimBeyondReach, false)) {
        m_hero->looks().stretchBy({});
        m_hero->setShouldAutoAttract(false);
        m_hero->setIsReadyToLaunch(false);
        magnet->setIsReadyToLauch(false);
        return NotHandled;
    }

    // The first real launch counts as having learnt the tutorial; a cancelled pull never gets
    // here.
    if (m_hud->shouldShowTutorialWithIndex(TutorialType::Launch))
        GameSaveManager::sharedManager()->saveTutorialProgress(m_levelNumber, TutorialType::Launch);
    m_hero->setIsReadyToLaunch(false);
    // The magnet already has its launch vector from the last slide.
    magnet->goLaunch();
    return Handled;
}

} // namespace kivo
