/*
 * Runs the hero's frame: set-up from the level's save record, the per-frame sequence, and the
 * looping sounds around a pause. `update` first turns the current action into an animation and a
 * state, which then decide whether the hero moves and how its aura looks. Movement comes next,
 * then the trail, pick-ups and exit, then walls, enemies and flower buttons. The level number read
 * in `init` selects the save record, the tutorial and the level-specific branches, so it has to be
 * set before the rest.
 */
#include "objects/hero/Hero.h"

#include "frame/audio/AudioManager.h"
#include "objects/RunningLevel.h"
#include "objects/fireflies/Firefly.h"
#include "objects/flowers/Flower.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/HeroTuning.h"
#include "progress/GameSaveManager.h"
#include "scene/CollisionLine.h"
#include "scene/input/ButtonControls.h"

namespace kivo {

namespace {

/// The giant flower shows its button anywhere between these two, at any height.
constexpr float GIANT_FLOWER_LEFT = LEVELSCALEFACTOR * 23.0675f;
constexpr float GIANT_FLOWER_RIGHT = LEVELSCALEFACTOR * 40.3582f;

struct ActionTraits {
    std::string_view animation;
    HeroState state;
};

// Gives the animation and state for an action. `Jump` and `Fall` leave the switch and share the
// airborne result at the end; `Land` uses the same "fall" animation but counts as on the ground.
constexpr ActionTraits traitsOf(HeroAction action)
{
    switch (action) {
    case HeroAction::Static: return {"static", HeroState::OnGround};
    case HeroAction::Move: return {"move", HeroState::OnGround};
    case HeroAction::Land: return {"fall", HeroState::OnGround};
    case HeroAction::Jump:
    case HeroAction::Fall: break;
    case HeroAction::Snapped: return {"snapped", HeroState::InAir};
    case HeroAction::Dead: return {"dead", HeroState::Dead};
    case HeroAction::Drown: return {"drown", HeroState::Dead};
    }
    return {"fall", HeroState::InAir};
}

constexpr ESpecialHeroState firstTutorialState(int level)
{
    if (level == 1)
        return ESpecialHeroState::AwaitingFirstSnap;
    return level == 4 ? ESpecialHeroState::AwaitingCannon : ESpecialHeroState::None;
}

} // namespace

bool Hero::init()
{
    if (!NodePauseResume::init())
        return false;

    m_level = running::registry().getLevelNum();
    m_radius = HERO_RADIUS;
    m_deflectRadius = HERO_DEFLECT_RADIUS;
    m_grateTop = makeRef<CollisionLine>();
    m_specialHeroState = firstTutorialState(m_level);
    // Has to come before `m_feats.start`, which is handed the seconds loaded here.
    loadSavedCounts();
    m_feats.start(m_level, m_secondsAlive);

    setScale(HERO_SCALE_IMAGES);
    m_looks.initAnimations(*this);
    m_looks.initArrows(*this);
    m_looks.initGlow(*this, m_level != 1 && m_level != 10);
    m_trail.initTrail(getPosition());

    // Done last, so a failed base `init` returns with the hero unregistered, and the first update
    // finds the set-up finished.
    running::registry().registerNodeForUpdate(this);
    return true;
}

void Hero::loadSavedCounts()
{
    const GameSaveManager& saves = *GameSaveManager::sharedManager();
    const SingleLevelSaveFile record = saves.retrieveSaveFileForLevel(m_level);
    m_secondsAlive = record.getTimeTaken();
    m_numDeaths = record.getNumDeaths();
    m_kivoFalled = record.getKivoFalled();
    m_gotDamaged = record.getBGotDamaged();
    m_didMagnetAim = record.getBDidMagnetAim();
    m_numEnemiesKilled = record.getNumEnemiesKilled();
    // The chase of level 4 always starts from its beginning.
    m_currentCheckpointIndex = m_level == 4 ? CHECKPOINT_NONE : saves.currentCheckpointIndexForLevel(m_level);
}

void Hero::setButtonControls(ButtonControls* controls)
{
    m_buttonControls = controls;
}

/// The order matters: pick-ups and the exit see the hero where it has moved, before any wall has pushed it back.
void Hero::update(float dt)
{
    advanceClock(dt);
    // Taken before `updateDynamic`, so it holds where the hero stood at the start of this frame.
    m_previousPosition = getPosition();
    applyAction();
    m_feats.update(dt, m_state, m_curAction == HeroAction::Snapped, !m_isDead);

    // This tests the state that `applyAction` derived from the action, not `m_isDead`, which is a
    // separate flag and is also set while the hero shrinks into the exit.
    if (m_state != HeroState::Dead)
        updateDynamic(dt);

    updateTrail(dt);
    m_effects.updateAura(m_state);
    m_looks.updateFacing(m_speed.x);

    attractFireflies();
    checkShotTutorial();
    checkCheckpoints();
    if (!m_isDead)
        checkCollisionLevelExitWithLevel(m_level);

    updateCollisions();
    if (!m_isDead)
        collideWithEnemies();
    showFlowerButtons();
}

// Both clocks stand still while the hero is dead. `std::exchange` returns the old flag, so the
// first living frame adds nothing to the time played but still runs down the invulnerability
// timer.
void Hero::advanceClock(float dt)
{
    if (m_isDead)
        return;
    // The first frame's time was spent on loading.
    if (std::exchange(m_firstFrameDone, true))
        m_secondsAlive += dt;
    m_invulnerabilityTimer -= dt;
}

void Hero::applyAction()
{
    const ActionTraits traits = traitsOf(m_curAction);
    setAnimation(traits.animation);
    // `updateTrail` leaves the colour alone once the hero is dead, so without this a hero that
    // drowned during a dark blink would stay uncoloured.
    if (m_curAction == HeroAction::Drown)
        setIsColored(true);
    m_state = traits.state;
}

void Hero::updateTrail(float dt)
{
    if (m_isDead) {
        m_trail.fade(dt, 1);
    } else if (m_isVulnerable) {
        m_trail.fade(dt, 1);
        setIsColored(true);
        m_trail.emit(dt, getPosition());
    } else if (m_invulnerabilityTimer > HERO_BLINK_TIME) {
        setIsColored(false);
        m_trail.fade(dt, HERO_LTRAIL_HURT_HASTE);
    } else {
        // The blink changes with each tenth of a second left: 0.25 s rounds up to 3 tenths, odd,
        // so lit; 0.15 s gives 2, even, so dark. Testing against zero rather than one keeps this
        // working below zero, where `fmod` returns -1 for odd counts.
        const float tenthsLeft = std::ceil(10 * m_invulnerabilityTimer);
        const bool lit = std::fmod(tenthsLeft, 2.0f) != 0;
        m_looks.showGlow(true);
        setIsColored(lit);
        m_trail.blink(getPosition(), lit);
    }
}

// Fireflies in reach are gathered first and started only after the walk over the registry's list
// has ended. The total includes those roused in this frame. A dead hero still rouses them, but the
// count is then not passed to the feats.
void Hero::attractFireflies()
{
    int chasing = 0;
    std::vector<Firefly*> roused;
    for (Firefly* firefly : running::registry().all<Firefly>(FIREFLIES_KEY)) {
        if (firefly->getcurrentState() == std::string_view(FIREFLY_CHASE_STATE))
            ++chasing;
        else if (getPosition().distanceTo(firefly->getPosition()) < FIREFLY_RADIUS)
            roused.push_back(firefly);
    }
    for (; !roused.empty(); roused.pop_back(), ++chasing)
        roused.back()->startChase();

    if (!m_isDead)
        m_feats.chasedByFireflies(chasing);
}

// Passes false as well as true, so a button goes away once the hero leaves its reach. Being last
// in `update`, it measures from the position left after the collisions.
void Hero::showFlowerButtons()
{
    const Point position = getPosition();
    for (Flower* flower : running::registry().all<Flower>(FLOWERS_KEY))
        flower->showYellowButton(position.distanceTo(flower->getPosition()) < FLOWER_REACH);

    if (m_level != 7)
        return;
    if (auto* giant = running::registry().first<GiantFlower>(GIANT_FLOWER_KEY))
        giant->showYellowButton(position.x > GIANT_FLOWER_LEFT && position.x < GIANT_FLOWER_RIGHT);
}

void Hero::pauseTimersForHierarchy()
{
    stopAllLoopingSounds();
    NodePauseResume::pauseTimersForHierarchy();
}

void Hero::resumeTimersForHierarchy()
{
    resumeAllLoopingSounds();
    NodePauseResume::resumeTimersForHierarchy();
}

void Hero::stopAllLoopingSounds()
{
    running::audio().stopAllLoopingSounds();
}

/// The footsteps come back by themselves, with the next update on the ground. The held kind outlives the hold until
/// the hero is next in the air, so it is heard only while something holds the hero.
void Hero::resumeAllLoopingSounds()
{
    if (!m_snappedTo)
        return;
    switch (m_snapObj) {
    case SnapKind::Magnet: running::audio().loopSoundGame(Sound::MagnetSnapped); break;
    case SnapKind::Coil: running::audio().loopSoundGame(Sound::Polarized); break;
    case SnapKind::Cannon: running::audio().loopSoundGame(Sound::CannonSnapped); break;
    case SnapKind::None: break;
    }
}

} // namespace kivo
