/*
 * Slides a door's panels between shut and open according to whether something hangs on the door's
 * magnet. Setup takes the magnet from the registry, adds the first panel, and only with a magnet
 * present schedules updates and builds the stream of light. Each update advances the timers, then
 * moves the panels, then places the magnet and the stream by how far the first panel has moved.
 * That first panel therefore sets the pace for everything that is not a panel.
 */
#include "objects/machines/MechanicalObjectGrate.h"

#include "frame/Constants.h"
#include "frame/ResourceUtil.h"
#include "leveldata/records/MechanicalObjectData.h"
#include "objects/RunningLevel.h"
#include "objects/machines/Rate.h"
#include "objects/polarity/Magnet.h"
#include "scene/GameLayer.h"
#include "scene/effects/DoorParticleSystem.h"
#include "scene/lighting/LightsLayer.h"

namespace kivo {

namespace {

/// A door's magnet stands this far from where its record puts it.
constexpr Point MAGNET_SHIFT{-40, -40};
/// Seconds that a panel lags behind the first in closing, for each one of its wait.
constexpr float CLOSE_DELAY_PER_WAIT = 3;

constexpr int STREAM_PARTICLES = 100;
constexpr int STREAM_Z = -1;
/// The stream meets the door this share of a panel from its centre, just short of the leading edge.
constexpr float STREAM_ANCHOR = 0.46f;

/// A point on an arc between two points that bulges towards `bulge`.
Point onArc(Point from, Point to, Point bulge, float share)
{
    // The bulge is zero at both ends and greatest in the middle. For a chord of 200 and a `bulge`
    // of length 1, a share of 0.5 gives 2 * 200 * 0.25, so the arc stands 100 off the chord.
    const Point chord = to - from;
    return from + chord * share + bulge * (2 * chord.length() * share * (1 - share));
}

DoorParticleSystem* createStream()
{
    DoorParticleSystem* stream = DoorParticleSystem::create(STREAM_PARTICLES);
    stream->setParSize(1.2f * LEVELSCALEFACTOR);
    stream->setLife(0.5f);
    stream->setStartColor({1, 1, 1, 1});
    stream->setMidColor(ColorF{223, 150, 213, 180} / 255);
    stream->setEndColor(ColorF{179, 9, 158, 125} / 255);
    stream->setEmissionSpeed(0.005f);
    stream->resetParticles();
    return stream;
}

} // namespace

Ref<MechanicalObjectDataTypeOne> MechanicalObjectGrate::loadDefault()
{
    Ref<MechanicalObjectDataTypeOne> record = MechanicalObjectDataTypeOne::create();
    record->loadDefault();
    return record;
}

bool MechanicalObjectGrate::initWithData(MechanicalObjectDataTypeOne* data)
{
    m_info = data;
    if (!m_info)
        m_info = loadDefault();
    setPosition(m_info->getPosition());
    bindMagnet();
    // The first panel sits at the door's own position with no wait. It must exist before updates
    // start, because followFirstGrate() reads the front of the list unchecked.
    addGrate(getPosition(), 0);
    if (m_magnet) {
        initDoormove();
        initParticle();
    }
    return true;
}

void MechanicalObjectGrate::setInfo(MechanicalObjectDataTypeOne* data)
{
    // Replaces the record only. The panels, the magnet and both speeds keep their old values; call
    // updateSpeeds() to renew the speeds.
    m_info = data;
}

void MechanicalObjectGrate::bindMagnet()
{
    m_magnet = running::registry().getPolarizedObjects().at<Magnet>(m_info->getMagnet());
    if (!m_magnet)
        return;
    // Its rings follow with the door's first update.
    m_magnetClosedPosition = m_magnet->getPosition() + MAGNET_SHIFT;
    // The qualified call runs the plain node version and passes over the one that Magnet would
    // use. followFirstGrate() makes the full call later.
    m_magnet->Node::setPosition(m_magnetClosedPosition);
}

void MechanicalObjectGrate::addGrate(Point position, float wait)
{
    Grate* grate = Grate::create(ResourceUtil::getFile(m_info->getTextureName()));
    const Size size = m_info->getSize();
    const Size image = grate->getContentSize();
    // The image is stretched to the recorded size: a panel of 100 by 300 from an image of 50 by
    // 100 is scaled by 2 and 3.
    grate->setScaleXY(size.width / image.width, size.height / image.height);
    grate->setClosePos(position - getPosition());
    grate->setPosition(grate->getClosePos());
    grate->setOpenWaitTime(wait);
    m_grates.emplace_back(grate);
    addChild(grate);
}

void MechanicalObjectGrate::updateSpeeds()
{
    // Both directions cover the same distance, so only the durations make them differ. A travel of
    // 200 in 2 seconds gives a speed of 100.
    const float travel = m_info->getOpenMove().length();
    m_openSpeed = rateOf(travel, m_info->getOpenDuration());
    m_closeSpeed = rateOf(travel, m_info->getCloseDuration());
}

void MechanicalObjectGrate::initDoormove()
{
    updateSpeeds();
    scheduleUpdate();
}

/// A rope of light from the magnet to the door: each glow has its place on the shut arc and on the open one.
void MechanicalObjectGrate::initParticle()
{
    const Point openMove = m_info->getOpenMove();
    const Point opening = openMove.normalized();
    const Size size = m_info->getSize();
    // For a door of height 300 that opens straight up, the stream ends 138 above the centre, while
    // the panel's edge is at 150. The absolute value leaves the sign to `opening`, so a door that
    // opens downwards works too.
    const Point edge = getPosition() + opening * std::abs(opening.dot({size.width, size.height})) * STREAM_ANCHOR;
    const Point magnetWhenOpen = m_magnetClosedPosition + m_info->getOpenMagnetMove();

    m_particles = createStream();
    float index = 0;
    for (DParticle& particle : m_particles->getParticles()) {
        // Shares run from 0 to 0.99, so the first glow sits on the magnet and the last just short
        // of the door.
        const float share = index++ * (1.0f / STREAM_PARTICLES);
        particle.startPos = onArc(m_magnetClosedPosition, edge, opening, share);
        particle.endPos = onArc(magnetWhenOpen, edge + openMove, opening, share);
    }
    // With no scene the stream is not drawn, but m_particles still holds it for
    // followFirstGrate().
    if (const GameLayer* level = running::scene())
        level->getLightsLayer()->addChild(m_particles, STREAM_Z);
}

void MechanicalObjectGrate::update(float dt)
{
    if (!m_magnet)
        return;
    const bool snapped = m_magnet->getSnappedObj() != nullptr;
    // The timers come first, so that a release resets the closing clock before any panel is tested
    // against it. A panel with a wait of 0.5 starts to close 1.5 seconds after the door's own wait
    // has run out.
    updateTimers(snapped, dt);
    for (Grate* grate : m_grates) {
        if (snapped)
            open(*grate, dt);
        else if (m_openWaitTimer <= 0 && m_closeTimer >= CLOSE_DELAY_PER_WAIT * grate->getOpenWaitTime())
            close(*grate, dt);
    }
    followFirstGrate();
}

void MechanicalObjectGrate::updateTimers(bool snapped, float dt)
{
    // True only on the update in which the magnet catches or loses its object. A new catch also
    // drops what is left of an earlier wait, so a door released half open starts closing at once.
    if (std::exchange(m_wasSnapped, snapped) != snapped) {
        m_closeTimer = 0;
        if (snapped)
            m_openWaitTimer = 0;
    }
    if (m_openWaitTimer <= 0)
        m_closeTimer += dt;
    else
        m_openWaitTimer -= dt;
}

void MechanicalObjectGrate::open(Grate& grate, float dt)
{
    const Point target = grate.getClosePos() + m_info->getOpenMove();
    const Point toTarget = target - grate.getPosition();
    const float step = dt * m_openSpeed;
    if (step <= toTarget.length()) {
        grate.setPosition(grate.getPosition() + toTarget.normalized() * step);
        return;
    }
    // This branch repeats while the door is held open, which keeps the wait topped up; it runs
    // down only after the release.
    grate.setPosition(target);
    // Only a door that was fully open waits before it closes.
    if (&grate == m_grates.front())
        m_openWaitTimer = m_info->getCloseWait();
}

void MechanicalObjectGrate::close(Grate& grate, float dt)
{
    const Point toTarget = grate.getClosePos() - grate.getPosition();
    const float step = dt * m_closeSpeed;
    // A step that would reach or pass the shut position ends exactly on it, so the panel does not
    // swing around it.
    const bool arrives = step >= toTarget.length();
    grate.setPosition(arrives ? grate.getClosePos() : grate.getPosition() + toTarget.normalized() * step);
}

void MechanicalObjectGrate::followFirstGrate()
{
    const Grate& first = *m_grates.front();
    // With an opening move of 200 and the first panel 50 from shut, openness is 0.25 and the
    // magnet has made a quarter of its own move. Above 1 the magnet and the stream stay where they
    // were.
    const float openness = rateOf(first.getPosition().distanceTo(first.getClosePos()), m_info->getOpenMove().length());
    if (openness > 1)
        return;
    m_magnet->setPosition(m_magnetClosedPosition + m_info->getOpenMagnetMove() * openness);
    m_particles->setPosRatio(openness);
}

} // namespace kivo
