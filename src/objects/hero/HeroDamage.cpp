/*
 * Takes the hero from a hit to a knock-back or a death, and from death back to a checkpoint.
 * getHitFromDamageSource() asks acceptHit() whether the hit counts, then the lives left and the
 * kind of damage choose between knockBack() and dieOf(). The ways of dying meet in awaitRespawn(),
 * which sets m_isDead and schedules respawn(); reset() schedules it too, without reporting a
 * cause. checkCheckpoints() records where the hero is to return.
 */
#include "frame/CallbackManager.h"
#include "frame/audio/AudioManager.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"
#include "objects/props/Checkpoint.h"
#include "progress/AnalyticManager.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"

namespace kivo {

namespace {

/// What the analytics call it.
const char* nameOf(EDamageSource kind)
{
    switch (kind) {
    case EDamageSource::None: return "none";
    case EDamageSource::Water: return "water";
    case EDamageSource::Boss: return "boss";
    case EDamageSource::BossRun: return "boss run";
    case EDamageSource::Enemy: return "enemy";
    case EDamageSource::KillBox: return "kill box";
    case EDamageSource::Lightning: return "lightning";
    case EDamageSource::CrystalAttacker: return "crystal attacker";
    case EDamageSource::Projectile: return "projectile";
    case EDamageSource::BossRunInstantKill: return "boss run instant kill";
    }
    return "unknown";
}

const char* nameInBossDeath(EDamageSource kind)
{
    using enum EDamageSource;
    // Kinds outside this list are put down to the boss: Projectile is reported as "boss", while
    // BossRun keeps its own name.
    const bool keepsName = kind == None || kind == BossRun || kind == Enemy || kind == BossRunInstantKill;
    return nameOf(keepsName ? kind : Boss);
}

bool killsOutright(EDamageSource kind)
{
    return kind == EDamageSource::KillBox || kind == EDamageSource::BossRunInstantKill;
}

NodeList& checkpoints()
{
    return running::registry().arraySpriteWithKey(CHECKPOINT_KEY);
}

} // namespace

// Hits

bool Hero::getHitFromDamageSource(EDamageSource kind, Point direction)
{
    // The result is true only for a deadly hit. A refused hit and a mere knock-back both give
    // false.
    if (!acceptHit(kind))
        return false;
    if (m_numLives > 1 && !killsOutright(kind)) {
        knockBack(kind, direction);
        return false;
    }
    dieOf(kind);
    return true;
}

bool Hero::acceptHit(EDamageSource kind)
{
    // Noted even for a hit that is then refused, unlike m_lastDamageSource, which changes only
    // once the hit is accepted.
    m_cozOfDeath = kind;
    // Water ignores this flag, but it still has to wait until the timer below has run down far
    // enough, so a hero lying in water is not hurt on every update.
    if (!m_isVulnerable && kind != EDamageSource::Water)
        return false;
    if (m_invulnerabilityTimer > HERO_WATER_HURTS_AGAIN_TIME || m_isDead)
        return false;

    m_lastDamageSource = kind;
    m_gotDamaged = true;
    stopAllLoopingSounds();
    if (m_snappedTo)
        unSnap();
    return true;
}

void Hero::knockBack(EDamageSource kind, Point direction)
{
    Point toSource = direction.normalized();
    // Lowering the direction to the source raises the one away from it. For a source at the right,
    // (1, 0) becomes (1, -lift), and the negated speed points left and up.
    toSource.y -= HERO_KNOCK_BACK_LIFT;
    float strength = HERO_KNOCK_BACK_SPEED;
    if (kind == EDamageSource::BossRun)
        strength *= m_snapObj == SnapKind::Cannon ? HERO_KNOCK_BACK_BOSS_RUN_IN_CANNON : HERO_KNOCK_BACK_BOSS_RUN;
    m_speed = -toSource * strength;
    // Out of water the upward speed follows from gravity and not from the knock-back's strength.
    if (kind == EDamageSource::Water)
        m_speed.y = -m_gravity.y;

    m_canJump = false;
    m_curAction = HeroAction::Fall;
    running::audio().playSoundGame(Sound::KivoDeath);
    showLives(m_numLives - 1);

    m_isVulnerable = false;
    m_looks.showGlow(false);
    // Two clocks cover the same span: acceptHit() reads this timer, while the callback below
    // brings back m_isVulnerable and the glow.
    m_invulnerabilityTimer = HERO_INVULNERABLE_TIME;
    scheduleOnce(&Hero::makeHeroVulnerable, HERO_INVULNERABLE_TIME);
}

void Hero::makeHeroVulnerable()
{
    m_isVulnerable = true;
    m_lastDamageSource = EDamageSource::None;
    m_looks.showGlow(true);
}

void Hero::resetLives()
{
    showLives(HERO_LIVES);
}

void Hero::showLives(int lives)
{
    // Changing the count through here keeps the HUD in step. Without a HUD the count still
    // changes.
    m_numLives = lives;
    if (GameHUD* hud = running::hud())
        hud->setCurrentLivesAt(lives);
}

// Deaths

void Hero::dieOf(EDamageSource kind)
{
    // Also empties the display when a kill box takes a hero that had lives left.
    showLives(0);
    // Only running out of lives counts against the player.
    if (!killsOutright(kind))
        ++m_numDeaths;

    switch (kind) {
    case EDamageSource::Water: drown(); break;
    case EDamageSource::Boss:
    case EDamageSource::BossRun:
    case EDamageSource::BossRunInstantKill: dieFromBoss(); break;
    default: die();
    }
}

void Hero::die()
{
    if (m_isDead)
        return;
    dropAttachments();
    destroyCaughtProjectile();
    awaitRespawn(nameOf(m_cozOfDeath));
}

void Hero::drown()
{
    if (m_curAction == HeroAction::Drown)
        return;
    die();
    // Must follow die(), because awaitRespawn() sets the action to Dead and would overwrite Drown.
    m_curAction = HeroAction::Drown;
    running::audio().playSoundGame(Sound::KivoDrown);
}

void Hero::dieFromBoss()
{
    if (m_isDead)
        return;
    dropAttachments();
    m_excemptCoil = nullptr;
    m_effects.playDieFromBossAnimation();
    setVisible(false);
    awaitRespawn(nameInBossDeath(m_cozOfDeath));
}

void Hero::awaitRespawn(const char* cause)
{
    stopAllLoopingSounds();
    m_looks.showGlow(false);
    m_curAction = HeroAction::Dead;
    m_isDead = true;
    m_speed = {};

    scheduleOnce(&Hero::respawn, HERO_RESPAWN_DELAY);
    if (GameLayer* level = running::scene())
        level->fadeOut();
    running::audio().playSoundGame(Sound::KivoDeath);
    AnalyticManager::sharedInstance()->triggerCozOfDeathEvent(cause, m_level);
}

void Hero::reset()
{
    // respawn() brings back only a hero marked as dead, so a living one is marked here first.
    m_isDead = true;
    pauseTimersForHierarchy();
    dropAttachments();
    m_lastMagnet = nullptr;
    m_firstFrameDone = false;
    m_feats.interruptFlight();
    m_currentCheckpointIndex = CHECKPOINT_NONE;
    m_looks.showGlow(false);
    destroyCaughtProjectile();
    resetLives();
    m_lastDamageSource = EDamageSource::None;
    m_speed = {};

    if (GameLayer* level = running::scene())
        level->fadeOut();
    scheduleUpdate();
    scheduleOnce(&Hero::respawn, HERO_RESPAWN_DELAY);
}

void Hero::respawn()
{
    running::endHeldTouch();
    resumeTimersForHierarchy();
    setScale(HERO_SCALE_IMAGES);
    setVisible(true);
    // A living hero gets its timers, scale and visibility back and otherwise stays as it is.
    if (!m_isDead)
        return;

    // If the index leads to no checkpoint, the hero returns to m_spawnPoint as it stands.
    if (const Node* checkpoint = checkpoints().at(m_currentCheckpointIndex))
        m_spawnPoint = checkpoint->getPosition();
    else
        m_currentCheckpointIndex = CHECKPOINT_NONE;
    setPosition(m_spawnPoint);

    // The action stays "dead" until the next update's collisions choose one.
    m_trail.initTrail(m_spawnPoint);
    m_stateName = "fall";
    m_isDead = false;
    m_isVulnerable = true;
    m_speed = {};
    m_force = {};
    m_looks.showGlow(true);
    resetLives();
    // The hero may have moved far from where it died, so the wide search settles its side of the
    // cave. It needs the new position set above.
    if (m_level == 8)
        updateCave(false);

    // Runs after the state is restored, so that listeners find a living hero with full lives.
    CallbackManager::sharedInstance()->executeCallbacksForEvent(EVENT_KIVO_RESPAWN);
    if (GameLayer* level = running::scene())
        level->fadeIn();
}

// Checkpoints

void Hero::checkCheckpoints()
{
    for (Checkpoint* checkpoint : checkpoints().as<Checkpoint>()) {
        if (!(getPosition().distanceTo(checkpoint->getPosition()) < CHECKPOINT_REACH))
            continue;
        // Lives are refilled only as a checkpoint switches on, so waiting at a lit one does not
        // heal. An earlier checkpoint can be lit again, because lighting another turned it off.
        if (!checkpoint->getSwitchedOn()) {
            resetLives();
            setSpawnPoint(checkpoint->getPosition());
            checkpoint->setOn(true, true);
            // Set before turnOffOtherCheckpoints(), which uses the index to tell which one to
            // leave on.
            m_currentCheckpointIndex = checkpoints().indexOf(checkpoint);
            turnOffOtherCheckpoints();
        }
        return;
    }
}

void Hero::turnOffOtherCheckpoints()
{
    const Node* current = checkpoints().at(m_currentCheckpointIndex);
    for (Checkpoint* checkpoint : checkpoints().as<Checkpoint>()) {
        if (checkpoint != current)
            checkpoint->setOn(false, false);
    }
}

} // namespace kivo
