/*
 * Decides which magnet, rail or cannon pulls or catches the hero, and how it gets free again.
 * updateAttraction tries them in that order until m_snappedTo is set, and returns the magnets'
 * pull as a force. Each capture goes through snapSettings and hands the hero to the holder's
 * setSnapObject; unSnap and updateUnSnap undo it. Targets and nearby objects write m_polarity
 * directly, and setPolarity then brings the flags and the aura into line.
 */
#include "enemies/Projectile.h"
#include "frame/audio/AudioManager.h"
#include "leveldata/records/CoilData.h"
#include "leveldata/records/MagnetData.h"
#include "leveldata/records/PropulsorDataX.h"
#include "leveldata/records/WallPolygonData.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "scene/CollisionLine.h"

#include <algorithm>
#include <limits>

namespace kivo {

namespace {

constexpr float FAR_AWAY = std::numeric_limits<float>::infinity();

int polarityOf(const Magnet& magnet)
{
    return wholePolarity(magnet.getMagnetData()->getPolarity());
}

int polarityOf(const Coil& coil)
{
    return wholePolarity(coil.getCoilData()->getPolarity());
}

/// The stretch of a rail from point `start` to the next.
struct RailSegment {
    Coil* rail = nullptr;
    int start = 0;
};

/// Only what lies beside a segment is near it: beyond its ends, the distance is infinite.
float squaredDistanceBeside(Point point, Point start, Point end)
{
    const Point along = end - start;
    // Two equal points have no direction, and the division below would be by zero.
    if (along.lengthSquared() == 0)
        return FAR_AWAY;
    // How far along the segment the point lies, 0 at the start and 1 at the end. From (0,0) to
    // (10,0), the point (4,3) gives 0.4 and a squared distance of 9; (12,3) gives 1.2 and so
    // infinity.
    const float share = (point - start).dot(along) / along.lengthSquared();
    return share >= 0 && share <= 1 ? (start + along * share - point).lengthSquared() : FAR_AWAY;
}

bool isWithinReach(const Coil& rail, float squaredDistance)
{
    const float radius = rail.getCoilData()->getRadius();
    // Compares squares to avoid a root; an infinite distance fails for any finite radius.
    return radius * radius >= squaredDistance;
}

RailSegment nearestRailInReach(Point point, const Coil* ignored)
{
    RailSegment nearest;
    float nearestDistance = FAR_AWAY;
    for (Coil* coil : running::registry().all<Coil>(COILS_KEY)) {
        if (coil == ignored || polarityOf(*coil) == 0)
            continue;
        // A segment needs a following point, so a rail with fewer than two points offers none.
        for (int start = 0; start + 1 < coil->getPointCount(); ++start) {
            const float distance =
                squaredDistanceBeside(point, coil->pointInLevel(start), coil->pointInLevel(start + 1));
            // The strict comparison lets the rail listed first win a tie.
            if (isWithinReach(*coil, distance) && distance < nearestDistance) {
                nearest = {coil, start};
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

} // namespace

// Polarity and targets

void Hero::setPolarity(int polarity)
{
    // The limit makes the toggles stop at the ends: blue from -1 gives 0, then 1, then stays at 1.
    m_polarity = std::clamp(polarity, -1, 1);
    m_magnetBlue = m_polarity > 0;
    m_magnetRed = m_polarity < 0;

    if (m_isAuraPolarityForced && m_level == 9)
        m_effects.setAuraPolarity(AuraKind::Black);
    else if (m_polarity == 0)
        m_effects.setAuraPolarity(AuraKind::None);
    else
        m_effects.setAuraPolarity(m_magnetBlue ? AuraKind::Positive : AuraKind::Negative);
}

// Leaves m_polarity and the aura alone, so the flag lasts only until the next setPolarity derives
// both flags anew.
void Hero::magnetBlue(bool on)
{
    m_magnetBlue = on;
    m_magnetRed = m_magnetRed && !on;
}

void Hero::magnetRed(bool on)
{
    m_magnetRed = on;
    m_magnetBlue = m_magnetBlue && !on;
}

void Hero::toggleRedPolarity()
{
    if (!m_isReadytoLaunch)
        setPolarity(m_polarity - 1);
}

void Hero::toggleBluePolarity()
{
    if (!m_isReadytoLaunch)
        setPolarity(m_polarity + 1);
}

void Hero::setTargetMagnet(Magnet* magnet)
{
    if (!magnet)
        return;
    // The old target loses its highlight even if the new magnet turns out neutral and is refused.
    // Null never gets this far, so clearing the target takes dropTargetMagnet.
    dropTargetMagnet();
    if (polarityOf(*magnet) == 0)
        return;
    m_targetMagnet = magnet;
    magnet->setHighlight(true);
    // Written directly; the flags and the aura catch up when updateAttraction next calls
    // setPolarity.
    m_polarity = polarityOf(*magnet);
}

void Hero::dropTargetMagnet()
{
    if (m_targetMagnet)
        m_targetMagnet->setHighlight(false);
    m_targetMagnet = nullptr;
}

// Unlike setTargetMagnet, takes null to clear the target, and then leaves the polarity as it is.
void Hero::setTargetCoil(Coil* coil)
{
    m_targetCoil = coil;
    if (coil)
        m_polarity = polarityOf(*coil);
}

void Hero::setExcemptCoil(Coil* coil)
{
    m_excemptCoil = coil;
}

void Hero::setSnappedTo(GamePolarized* holder)
{
    // Changes the pointer alone, without the steps of snapSettings.
    m_snappedTo = holder;
}

/// Of two looping rails, closes the one that is not at the hero's height.
void Hero::checkCoil()
{
    constexpr int UPPER_RAIL = 35;
    constexpr int LOWER_RAIL = 21;
    const bool above = getPosition().y > LEVELSCALEFACTOR * -49;
    const bool below = getPosition().y < LEVELSCALEFACTOR * -193;
    const NodeList& objects = running::registry().getPolarizedObjects();
    const auto* upper = objects.at<Coil>(UPPER_RAIL);
    const auto* lower = objects.at<Coil>(LOWER_RAIL);
    // Between the two heights neither rail is touched, so both keep their last setting.
    if (upper && lower && (above || below)) {
        upper->getCoilData()->setIsClosed(below);
        lower->getCoilData()->setIsClosed(above);
    }
}

/// The first object to take the hero keeps it: a second would leave the first holding on for ever.
Point Hero::updateAttraction(float /*dt*/)
{
    Point attraction;
    // While the hero carries a shot, nothing pulls or catches it.
    if (!m_caughtProjectile) {
        attraction = interactMagnet();
        if (!m_snappedTo)
            interactCoil();
        if (!m_snappedTo)
            interactPropulsor();
    }
    // Not redundant: the calls above may have written m_polarity directly, and this refreshes the
    // flags and the aura.
    setPolarity(m_polarity);
    return attraction;
}

// Magnets

Point Hero::interactMagnet()
{
    Point attraction = interactTargetMagnet();
    if (m_snappedTo || (m_targetMagnet && !m_shouldAutoAttract))
        return attraction;

    if (m_isReadyToAttact)
        attractToNearestMagnet();
    if (m_polarity == 0 && !m_lastMagnet)
        return attraction;

    for (Magnet* magnet : running::registry().all<Magnet>(MAGNETS_KEY)) {
        // The last magnet is skipped, or it would catch the hero again right after letting go.
        if (!magnet->getIsPolarityOn() || magnet == m_lastMagnet)
            continue;
        // Stops at the first capture, so that one magnet alone holds the hero. Pull gathered from
        // earlier magnets is still returned.
        if (checkSnapToMagnet(magnet))
            break;
        if (m_polarity != 0)
            attraction += getMagnetAttractForce(magnet);
    }
    return attraction;
}

Point Hero::interactTargetMagnet()
{
    Magnet* target = m_targetMagnet;
    if (!target)
        return {};

    // Read anew in each step, since a magnet's polarity can change; a target that has turned
    // neutral is dropped.
    m_polarity = polarityOf(*target);
    if (m_polarity == 0) {
        dropTargetMagnet();
        return {};
    }
    const Point attraction = getMagnetAttractForce(target);
    if (checkSnapToMagnet(target))
        dropTargetMagnet();
    return attraction;
}

/// Takes on the polarity of the nearest live magnet in reach, which then pulls like any other.
void Hero::attractToNearestMagnet()
{
    float nearest = FAR_AWAY;
    for (const Magnet* magnet : running::registry().all<Magnet>(MAGNETS_KEY)) {
        const MagnetData& data = *magnet->getMagnetData();
        const float distance = magnet->getPosition().distanceTo(getPosition());
        if (magnet == m_lastMagnet) {
            // The last magnet stays barred until the hero is clear of it. With a minimum radius of
            // 20 and a hero radius of 10, it counts again beyond 30, from this same pass on.
            if (distance <= data.getRadiusMinimum() + m_radius)
                continue;
            m_lastMagnet = nullptr;
        }
        // Reaches further than the pull by the hero's radius: at 105 from a magnet with an
        // attraction radius of 100 and a hero radius of 10, the hero takes on the polarity but
        // feels no force yet.
        if (distance < m_radius + data.attractionRadius && distance < nearest && magnet->getIsPolarityOn()) {
            nearest = distance;
            m_polarity = polarityOf(*magnet);
        }
    }
}

/// Like polarities attract, with the inverse of the distance; unlike ones repel, with its inverse square.
Point Hero::getMagnetAttractForce(const Magnet* magnet) const
{
    const MagnetData& data = *magnet->getMagnetData();
    const float likeness = static_cast<float>(m_polarity) * data.getPolarity();
    const Point toMagnet = magnet->getPosition() - getPosition();
    const float distance = toMagnet.length();
    // At distance 0 there is no direction to pull in, and the division below would fail.
    if (distance >= data.attractionRadius || distance == 0)
        return {};

    // A negative likeness turns the vector round, away from the magnet.
    const Point direction = (toMagnet * likeness).normalized();
    // With a factor of 30 and an attraction radius of 100, the pull is 60 at distance 50 and falls
    // towards 30 at the edge.
    if (likeness > 0)
        return direction * (data.getPolarityFactor() * data.attractionRadius / distance);

    const float minimum = data.getRadiusMinimum();
    // The distance in minimum radii: 2 gives a quarter of the factor, and the floor of 0.5 caps
    // the push at four times it. Without a minimum radius the push is the plain factor.
    const float radii = minimum == 0 ? 1 : std::max(distance / minimum, MAGNET_REPULSION_NEAREST);
    return direction * (data.getPolarityFactor() / (radii * radii));
}

bool Hero::checkSnapToMagnet(Magnet* magnet)
{
    const float reach = magnet->getMagnetData()->getOrbitRadius() + m_radius;
    if (!(getPosition().distanceTo(magnet->getPosition()) < reach))
        return false;

    if (polarityOf(*magnet) == 0) {
        // A neutral magnet is charged by the touch, and snaps in a later frame.
        if (m_polarity == 0 && m_isReadyToAttact)
            m_polarity = 1;
        // The magnet takes the hero's own sign, so the two are alike and attract from then on.
        if (m_polarity != 0)
            magnet->setPolarity(static_cast<float>(m_polarity));
        return false;
    }

    // This near, the sign no longer matters.
    if (m_polarity == 0 && !(m_lastMagnet && m_shouldAutoAttract))
        return false;
    snapToMagnet(magnet);
    return true;
}

void Hero::snapToMagnet(Magnet* magnet)
{
    m_snappedTo = magnet;
    m_snapObj = SnapKind::Magnet;
    snapSettings();
    // Passes on the speed at which the hero arrives, so m_speed must not be changed before this.
    magnet->setSnapObject(this, m_speed);
    // Remembered at the capture, so that the bar against catching again is already in place at the
    // release.
    m_lastMagnet = magnet;
    m_shouldAutoAttract = false;
    m_feats.addSnappedMagnet(magnet);

    running::audio().playSoundGame(Sound::MagnetSnap);
    running::audio().loopSoundGame(Sound::MagnetSnapped);
    m_effects.playMagnetSnapInParticle();
}

// Rails and cannons

void Hero::interactCoil()
{
    // The target lends only its polarity; whichever rail is nearest does the catching.
    if (m_targetCoil)
        m_polarity = polarityOf(*m_targetCoil);
    if (m_polarity == 0 && !m_isReadyToAttact && !m_shouldAutoAttract && !m_lastMagnet)
        return;

    const auto [rail, start] = nearestRailInReach(getPosition(), m_excemptCoil);
    // The line of sight runs to the start of the segment, not to the nearest spot on it.
    if (!rail || isHiddenByWall(rail->pointInLevel(start)))
        return;
    m_polarity = polarityOf(*rail);

    const int next = start + 1;
    const bool isLastPoint = next == rail->getPointCount() - 1;
    // No capture near the end of the rail, where the ride would be over at once. On a rail of five
    // points, this concerns the segment from 3 to 4 when point 4 is within the radius.
    if (isLastPoint && isWithinReach(*rail, (rail->pointInLevel(next) - getPosition()).lengthSquared()))
        return;

    m_snapObj = SnapKind::Coil;
    m_snappedTo = rail;
    snapSettings();
    m_feats.enteredCoil(m_secondsAlive);
    rail->setSnapObject(this, next);
    running::audio().loopSoundGame(Sound::Polarized);
}

bool Hero::isHiddenByWall(Point point) const
{
    const CollisionLine sight(getPosition(), point);
    for (WallPolygonData* polygon : running::walls()) {
        for (const CollisionLine* line : polygon->getArrayPointsCollision()) {
            // Walls block from one side only: a line counts if the hero is on its left and the
            // sight crosses it.
            if (CollisionLine::isOnLeftSide(getPosition(), *line) && CollisionLine::checkIfIntersectsLine(sight, *line))
                return true;
        }
    }
    return false;
}

void Hero::interactPropulsor()
{
    for (Propulsor* cannon : running::registry().all<Propulsor>(PROPULSORS_KEY)) {
        const float reach = cannon->getPropulsorData()->getRadiusControl() + m_radius;
        // The cannon can refuse, and it is asked last, so one out of reach is never offered the
        // hero.
        if (getPosition().distanceTo(cannon->getPosition()) < reach && cannon->setSnapObject(this)) {
            snapToPropulsor(cannon);
            return;
        }
    }
}

void Hero::snapToPropulsor(Propulsor* cannon)
{
    m_snapObj = SnapKind::Cannon;
    setPolarity(0);
    m_snappedTo = cannon;
    m_speed = {};
    snapSettings();
    m_feats.enteredCannon();
    // Frees the last magnet to catch the hero again after the cannon.
    m_lastMagnet = nullptr;

    running::audio().playSoundGame(Sound::CannonSnap);
    running::audio().loopSoundGame(Sound::CannonSnapped);
    checkCannonTutorial(cannon);
}

// Being held, and letting go

void Hero::snapSettings()
{
    m_targetCoil = nullptr;
    // After the release, the hero takes no polarity from nearby magnets until it is made ready
    // again.
    m_isReadyToAttact = false;
    m_curAction = HeroAction::Snapped;
    m_feats.snapped();
    checkFirstSnap();
}

void Hero::forceSnapAnimation()
{
    if (m_curAction == HeroAction::Snapped)
        return;
    m_curAction = HeroAction::Snapped;
    setAnimation("snapped");
}

void Hero::unSnap()
{
    if (m_isReadytoLaunch || isWaitingForAim())
        return;

    AudioManager& audio = running::audio();
    if (m_snapObj == SnapKind::Cannon) {
        audio.playSoundGame(Sound::CannonUnsnap);
        audio.stopSoundGame(Sound::CannonSnapped);
    } else {
        // Without this, updateUnSnap below would refuse: it lets a charged hero go only from a
        // cannon.
        setPolarity(0);
        audio.playSoundGame(Sound::MagnetUnsnap);
        audio.stopSoundGame(Sound::MagnetSnapped);
    }
    if (m_snapObj == SnapKind::Coil) {
        m_feats.leftCoil(m_secondsAlive);
        audio.stopSoundGame(Sound::Polarized);
    }
    m_effects.playKivoJumpOutPolarizedParticle();
    // Undoes the pull of stretchBy, so the next hold starts centred.
    getSnappedSprite()->setPosition({});
    running::endHeldTouch();
    updateUnSnap();
}

void Hero::updateUnSnap()
{
    if (!m_snappedTo || (m_polarity != 0 && m_snapObj != SnapKind::Cannon))
        return;

    // The holder must be asked before m_snappedTo is cleared, as it supplies the speed of the
    // release.
    const Point releaseVelocity = m_snappedTo->unSnappedObj();
    // A coil has been setting the speed all along.
    if (m_snapObj != SnapKind::Coil)
        m_speed = releaseVelocity;
    m_curAction = HeroAction::Fall;
    m_snappedTo = nullptr;
    if (m_caughtProjectile)
        setPolarity(-m_caughtProjectile->getPolarity());
}

/// Lets go at once and without show, whatever the player is aiming at.
void Hero::dropAttachments()
{
    // The release velocity is ignored here, so m_speed stays as it was.
    if (m_snappedTo)
        m_snappedTo->unSnappedObj();
    m_snappedTo = nullptr;
    // Nothing holds the hero any more, so a later resume must not start the holder's loop again.
    m_snapObj = SnapKind::None;
    m_targetMagnet = nullptr;
    m_targetCoil = nullptr;
    m_isReadytoLaunch = false;
    m_isReadyToAttact = false;
    getSnappedSprite()->setPosition({});
    setPolarity(0);
}

} // namespace kivo
