/// The level-9 boss's attacks: it aims for two seconds and strikes, over and over; in the last stage a beam follows
/// every few strikes.

#include "enemies/bosses/BossLevel9.h"
#include "enemies/bosses/BossLevel9Arena.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/Sprite.h"
#include "frame/audio/AudioManager.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "scene/GameCamera.h"

namespace kivo {

namespace {

/// Among the level's magnets, coils and cannons.
constexpr std::array ARENA_MAGNETS{2, 3};

// Seconds
constexpr float AIM_TIME = 2;
// This is 0.2 s more than DODGE_TIME, so a repeated aim still follows the hero briefly before the
// mark freezes.
constexpr float SHORT_AIM_TIME = 1.2f;
/// For the end of an aim the marks stand still: the hero's chance to step aside.
constexpr float DODGE_TIME = 1;
constexpr float BOLT_FADE_TIME = 0.25f;
constexpr float FLASH_DELAY = 0.01f;

constexpr float MARK_START_SCALE = 0.5f;
constexpr float MARK_END_SCALE = 0.2f;
// Shrinking at this rate takes the marks from 0.5 to 0.2 in one second, which is AIM_TIME less
// DODGE_TIME. Change one of these values and the marks no longer settle just as they freeze.
constexpr float MARK_SHRINK_RATE = 0.3f;
/// How far from its column a mark of a triple may lie, and how far from its mark the bolt hits.
constexpr float TRIPLE_SPREAD = 2.73f * LEVELSCALEFACTOR;
constexpr int SINGLES_PER_TRIPLE = 3;
constexpr unsigned MOST_TRIPLES_PER_BEAM = 4;

constexpr std::array AIMING_SOUNDS{Sound::Boss9Eclair0, Sound::Boss9Eclair1, Sound::Boss9Eclair2};

// Middle and half width of the span from BEAM_LEFT to BEAM_RIGHT: (-77.0322 + 83.7599) / 2 is
// about 3.364, and 160.7921 / 2 is about 80.396. Keep both in step with the arena.
constexpr float BEAM_CENTER = 3.3638496f;
constexpr float BEAM_HALF_WIDTH = 80.39606f;
/// The beam's edges hurt; its core kills.
constexpr float BEAM_EDGE_WIDTH = 40;
constexpr float BEAM_KICK = 72.35645f;

bool isInColumn(std::size_t column, float x)
{
    const float center = arena::COLUMN_POINTS[column].x;
    return x >= center - arena::COLUMN_HALF_WIDTH && x <= center + arena::COLUMN_HALF_WIDTH;
}

/// Where two overlap, the one further right.
std::optional<std::size_t> columnAt(float x)
{
    for (std::size_t column = arena::COLUMN_POINTS.size(); column-- > 0;) {
        if (isInColumn(column, x))
            return column;
    }
    return std::nullopt;
}

bool isAtStrikeHeight(Point point)
{
    return point.y >= arena::ZONE_BOTTOM && point.y <= arena::ZONE_TOP;
}

void playThunderSound()
{
    running::audio().playSoundGame(Sound::Boss9Impact);
}

// Steps that follow this in a sequence run after the bolt has faded out again, 0.5 s from its
// start. The zero delay merely fills the thunder's place.
ActionRef flashBolt(bool withThunder)
{
    return act::sequence({act::fadeTo(BOLT_FADE_TIME, OPAQUE),
                          withThunder ? act::call(playThunderSound) : act::delay(0), act::fadeTo(BOLT_FADE_TIME, 0)});
}

} // namespace

void BossLevel9::fight(float dt)
{
    const bool heroInZone = isPointInsideAttackZone(m_hero->getPosition());
    // This comes before the return for a boss beaten before, so that a replayed level gets its
    // magnets too.
    if (heroInZone && !m_magnetsOn)
        switchOnArenaMagnets();
    if (m_state == State::BeatenBefore)
        return;

    // An aim begins with a living hero in the zone, but once begun it runs on to its strike even
    // if he leaves.
    if (!m_aimStarted) {
        if (!heroInZone || m_hero->getIsDead()) {
            showTarget(false);
            return;
        }
        startAim();
    }
    if (!std::exchange(m_openPlayed, true))
        running::audio().playSoundGame(Sound::Boss9Open);

    // An aim that runs out here strikes on the next call. Striking matches neither branch: the
    // bolts' actions then carry the fight on until endStrike.
    if (m_state == State::Aiming)
        aim(dt);
    else if (m_state == State::AboutToStrike)
        strike();
}

void BossLevel9::switchOnArenaMagnets()
{
    m_magnetsOn = true;
    for (const int index : ARENA_MAGNETS) {
        if (auto* magnet = running::registry().getPolarizedObjects().at<Magnet>(index))
            magnet->turnMagnetOn(true, true);
    }
}

void BossLevel9::stopFighting()
{
    // Stopping the actions also drops the call at the end of a bolt's sequence, so a strike under
    // way no longer hits.
    for (Sprite* bolt : m_bolts) {
        bolt->stopAllActions();
        bolt->runAction(act::fadeTo(BOLT_FADE_TIME, 0));
    }
    for (ParticleEmitter* emitter : m_absorb)
        emitter->stopSystem();
    // The beam's closing calls are lost with its sequence, so the lines below end the hit check
    // and set m_fightActive themselves.
    m_hugeBeam->stopAllActions();
    m_hugeBeam->runAction(act::fadeTo(0.2f, 0));
    endCheckBeamHit();
    m_fightActive = true;
}

// Aiming

void BossLevel9::startAim()
{
    m_state = State::Aiming;
    m_aimStarted = true;
    m_aimTimer = AIM_TIME;
    m_targetsScattered = false;
    for (Sprite* target : m_targets)
        target->setScale(MARK_START_SCALE);
    // The beam clears the marks, but the player must still see where the next bolt strikes.
    m_targets[0]->setOpacity(OPAQUE);
    showTarget(true);
}

bool BossLevel9::isTripleDue() const
{
    // The middle stage goes three singles, one triple, and the triple sets the count back to zero.
    // Both aim and strike ask this, so marks and bolts follow one rule.
    return m_stage == Stage::TriplesAndBeam ||
           (m_stage == Stage::SinglesAndTriples && m_singleStrikeCount >= SINGLES_PER_TRIPLE);
}

void BossLevel9::aim(float dt)
{
    m_aimTimer -= dt;
    if (m_aimTimer <= 0)
        m_state = State::AboutToStrike;
    // From 2 s down to 1 s the marks are placed and shrunk; after that they stay put while the
    // timer runs out.
    if (m_aimTimer < DODGE_TIME)
        return;

    if (isTripleDue()) {
        if (!std::exchange(m_targetsScattered, true))
            scatterTargets();
    } else if (isPointInsideAttackZone(m_hero->getPosition())) {
        // The last spot inside the zone is kept, so if the hero leaves, the bolt still goes for
        // where he was.
        m_aimPoint = m_hero->getPosition();
        m_targets[0]->setPositionX(m_aimPoint.x);
    }

    const float scale = m_targets[0]->getScale();
    if (scale > MARK_END_SCALE) {
        for (Sprite* target : m_targets)
            target->setScale(scale - MARK_SHRINK_RATE * dt);
        if (!std::exchange(m_eclairPlayed, true))
            playEclairSound();
    }
}

/// Each bolt of a triple strikes at its own mark, so all three show.
void BossLevel9::scatterTargets()
{
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        m_targets[column]->setPositionX(arena::COLUMN_POINTS[column].x + Random::shared().signedUnit() * TRIPLE_SPREAD);
        m_targets[column]->setOpacity(OPAQUE);
    }
}

void BossLevel9::showTarget(bool show)
{
    for (Sprite* target : m_targets)
        target->setVisible(show);
}

void BossLevel9::playEclairSound()
{
    // Turns 0, 1 and 2 play the three sounds in order; from the fourth aim on it is the first
    // sound again.
    const std::size_t turn = m_eclairCount++;
    running::audio().playSoundGame(AIMING_SOUNDS[turn < AIMING_SOUNDS.size() ? turn : 0]);
}

// Striking

void BossLevel9::strike()
{
    if (isTripleDue()) {
        strikeAllColumns();
        return;
    }
    if (m_stage == Stage::SinglesAndTriples)
        ++m_singleStrikeCount;

    if (const std::optional column = columnAt(m_aimPoint.x)) {
        strikeOneColumn(*column);
    } else {
        // With no column under the aimed spot, the aim is repeated. m_aimStarted stays set, so
        // startAim does not reset the marks.
        m_state = State::Aiming;
        m_aimTimer = SHORT_AIM_TIME;
    }
}

void BossLevel9::strikeOneColumn(std::size_t column)
{
    m_state = State::Striking;
    Sprite* bolt = m_bolts[column];
    bolt->runAction(act::sequence({flashBolt(true), act::call([this, column] { thunderDidFadeIn(column); })}));
    // A single bolt has a fixed place, so the mark slides over to it.
    m_targets[0]->runAction(act::moveTo(0.15f, {bolt->getPosition().x, m_targets[0]->getPosition().y}));
    scheduleFlash(FLASH_DELAY);
}

void BossLevel9::strikeAllColumns()
{
    m_state = State::Striking;
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        Sprite* bolt = m_bolts[column];
        // The bolt's home is read before it moves to its mark below, so the sequence can put it
        // back. The first bolt alone thunders and reports, giving one sound and one hit check per
        // triple.
        std::vector<ActionRef> steps{flashBolt(column == 0), act::place(bolt->getPosition())};
        if (column == 0)
            steps.push_back(act::call([this] { allThunderDidFadeIn(); }));
        bolt->setPositionX(m_targets[column]->getPosition().x);
        bolt->runAction(act::sequence(std::move(steps)));
    }
    scheduleFlash(FLASH_DELAY);
}

void BossLevel9::thunderDidFadeIn(std::size_t column)
{
    // The position is read as the flash ends, so the hero can still escape after the bolt appears.
    const Point hero = m_hero->getPosition();
    if (isAtStrikeHeight(hero) && isInColumn(column, hero.x))
        hitWithLightning(column);
    endStrike();
}

void BossLevel9::allThunderDidFadeIn()
{
    const Point hero = m_hero->getPosition();
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        // The marks are placed relative to the boss, whose x is 0 in the arena, so the two can be
        // compared directly. The break allows one hit per triple, even where marks lie close
        // together.
        if (isAtStrikeHeight(hero) && std::abs(hero.x - m_targets[column]->getPosition().x) <= TRIPLE_SPREAD) {
            hitWithLightning(column);
            break;
        }
    }
    endStrike();
    m_targets[1]->setOpacity(0);
    m_targets[2]->setOpacity(0);
    m_singleStrikeCount = 0;
    if (m_stage == Stage::TriplesAndBeam && --m_triplesLeft == 0)
        startAbsorbEnergy();
}

void BossLevel9::hitWithLightning(std::size_t column)
{
    loseFireFlies();
    // The push runs from the column's point to the hero. A hit needs a height of at least 860 and
    // the points lie at 854, so it has an upward part: from (0, 854) to (0, 866) it is straight
    // up.
    m_hero->getHitFromDamageSource(EDamageSource::Boss,
                                   (m_hero->getPosition() - arena::COLUMN_POINTS[column]).normalized());
}

void BossLevel9::endStrike()
{
    // With m_aimStarted false, the next fight call needs the hero in the zone again before it
    // aims.
    m_state = State::Aiming;
    m_aimStarted = false;
    m_eclairPlayed = false;
}

// The beam

void BossLevel9::startAbsorbEnergy()
{
    m_fightActive = false;
    showTarget(false);
    for (Sprite* target : m_targets)
        target->setOpacity(0);
    for (ParticleEmitter* emitter : m_absorb)
        emitter->resetSystem();
    fireHugeBeam();
}

void BossLevel9::startCheckBeamHit()
{
    m_beamCheck = true;
    m_beamHitDone = false;
    GameCamera::sharedCamera()->enableCameraShakeWithIntensity({5, 5});
}

void BossLevel9::endCheckBeamHit()
{
    m_beamCheck = false;
    stopBeamParticles();
    GameCamera::sharedCamera()->disableCameraShake();
}

void BossLevel9::endHugeBeam()
{
    m_fightActive = true;
    // The remainder is 0 to 3, so one to four triples come before the next beam: 7 % 4 + 1 gives
    // 4.
    m_triplesLeft = static_cast<int>(Random::shared().next32() % MOST_TRIPLES_PER_BEAM) + 1;
}

void BossLevel9::checkBeamHitKivo(float dt)
{
    const Point hero = m_hero->getPosition();
    const auto overlapsBeam = [&](float inset) {
        return hero.x + m_hero->getRadius() > arena::BEAM_LEFT + inset &&
               hero.x - m_hero->getRadius() < arena::BEAM_RIGHT - inset;
    };
    // Leaving the beam clears the flag, so coming back in counts as a new hit.
    if (hero.y <= arena::BEAM_BOTTOM || !overlapsBeam(0)) {
        m_beamHitDone = false;
        return;
    }

    const float offset = hero.x - BEAM_CENTER;
    const float side = offset >= 0 ? 1 : -1;
    if (std::exchange(m_beamHitDone, true)) {
        // After the first hit he is drawn towards the edge on his own side, more weakly the nearer
        // he is: 60 from the centre gives about 20.4 * dt, at the edge nothing.
        m_hero->setSpeed(m_hero->getSpeed() + Point{(side * BEAM_HALF_WIDTH - offset) * dt, 0});
        return;
    }

    loseFireFlies();
    // With 40 taken off each side, the core runs from about -37 to 43.8, and touching it with his
    // rim is enough.
    if (overlapsBeam(BEAM_EDGE_WIDTH)) {
        m_hero->getHitFromDamageSource(EDamageSource::BossRunInstantKill, {-side, 0});
    } else {
        m_hero->getHitFromDamageSource(EDamageSource::Boss, {-side, 0});
        m_hero->setSpeed(m_hero->getSpeed() + Point{-side * BEAM_KICK, 0});
    }
}

} // namespace kivo
