#pragma once

#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"
#include "objects/hero/HeroEffects.h"
#include "objects/hero/HeroFeats.h"
#include "objects/hero/HeroLooks.h"
#include "objects/hero/HeroTrail.h"
#include "objects/hero/HeroTypes.h"

#include <string>

namespace kivo {

class BreakableWall;
class ButtonControls;
class Coil;
class CollisionLine;
class EnemyBaseClass;
class GamePolarized;
class Grate;
class Magnet;
class Projectile;
class Propulsor;

/// Kivo, the player's creature. Each heading below names the source file that has the code; the numbers that make up
/// how it feels are in HeroTuning.h.
class Hero : public NodePauseResume, public PauseableObjectProtocol {
public:
    static Hero* create() { return make<Hero>(); }

    // Hero.cpp: the frame

    bool init() override;
    void update(float dt) override;

    bool isSoftPausable() const override { return true; }
    void pauseTimersForHierarchy() override;
    void resumeTimersForHierarchy() override;
    void stopAllLoopingSounds();
    void resumeAllLoopingSounds();

    HeroAction getCurAction() const { return m_curAction; }
    HeroState getState() const { return m_state; }
    const std::string& getmState() const { return m_stateName; }
    void setmState(std::string name) { m_stateName = std::move(name); }
    bool isSnapped() const { return m_stateName == "snapped"; }
    ButtonControls* getButtonControls() const { return m_buttonControls; }
    void setButtonControls(ButtonControls* controls);

    // What the level's save record keeps, added up over all plays of the level
    float getSecondsAlive() const { return m_secondsAlive; }
    void setSecondsAlive(float seconds) { m_secondsAlive = seconds; }
    int getNumDeaths() const { return m_numDeaths; }
    void setNumDeaths(int count) { m_numDeaths = count; }
    int getNumEnemiesKilled() const { return m_numEnemiesKilled; }
    void setNumEnemiesKilled(int count) { m_numEnemiesKilled = count; }
    bool getKivoFalled() const { return m_kivoFalled; }
    void setKivoFalled(bool fell) { m_kivoFalled = fell; }
    bool getGotDamaged() const { return m_gotDamaged; }
    void setGotDamaged(bool damaged) { m_gotDamaged = damaged; }
    bool getDidMagnetAim() const { return m_didMagnetAim; }
    void setDidMagnetAim(bool aimed) { m_didMagnetAim = aimed; }

    // HeroMovement.cpp: forces and jumps

    /// The stick input for the next physics step, which uses it up.
    void applyControlsXY(Point controls) { m_controls = controls; }
    Point getControls() const { return m_controls; }
    bool isSteeringAgainstMotion() const;
    Point getSpeed() const { return m_speed; }
    void setSpeed(Point speed) { m_speed = m_previousSpeed = speed; }
    void setGravity(Point gravity) { m_gravity = gravity; }
    void moveBy(Point offset) { setPosition(getPosition() + offset); }
    bool isFalling() const;

    void jump();
    /// Asks only for ground underfoot: neither the jump permission nor the movement lock stops it.
    void forceJump();
    /// A jump that leans the way of a swipe.
    void handleJump(Point direction, float swipeTime, bool force);
    void addForceJump();
    void bounceFromEnemy();
    void bounceFromBoss();

    bool getCanJump() const { return m_canJump; }
    void setCanJump(bool allowed) { m_canJump = allowed; }
    bool getIsKivoMovementLocked() const { return m_isKivoMovementLocked; }
    void setIsKivoMovementLocked(bool locked) { m_isKivoMovementLocked = locked; }
    bool getTemporaryDisableMaxSpeed() const { return m_temporaryDisableMaxSpeed; }
    /// Lifts the airborne speed cap until the hero has slowed down to it.
    void setTemporaryDisableMaxSpeed(bool disabled) { m_temporaryDisableMaxSpeed = disabled; }

    // HeroPolarity.cpp: magnets, coils and cannons

    int getPolarity() const { return m_polarity; }
    /// Clamped to -1..1; the aura follows.
    void setPolarity(int polarity);
    void magnetBlue(bool on);
    void magnetRed(bool on);
    void toggleRedPolarity();
    void toggleBluePolarity();
    bool getIsAuraPolarityForced() const { return m_isAuraPolarityForced; }
    void setIsAuraPolarityForced(bool forced) { m_isAuraPolarityForced = forced; }

    /// Null changes nothing.
    void setTargetMagnet(Magnet* magnet);
    void dropTargetMagnet();
    Magnet* getTargetMagnet() const { return m_targetMagnet; }
    /// Null clears the target.
    void setTargetCoil(Coil* coil);
    Coil* getTargetCoil() const { return m_targetCoil; }
    void resetLastMagnet() { m_lastMagnet = nullptr; }
    Coil* getExcemptCoil() const { return m_excemptCoil; }
    /// A rail that must not catch the hero again before it lands or is held.
    void setExcemptCoil(Coil* coil);
    bool IsReadyToAttact() const { return m_isReadyToAttact; }
    /// Makes the hero take on the polarity of whatever magnet or rail comes in reach.
    void setIsReadyToAttact(bool ready) { m_isReadyToAttact = ready; }
    bool getShouldAutoAttract() const { return m_shouldAutoAttract; }
    void setShouldAutoAttract(bool attract) { m_shouldAutoAttract = attract; }
    Point getMagnetAttractForce(const Magnet* magnet) const;
    void checkCoil();

    GamePolarized* getSnappedTo() const { return m_snappedTo; }
    void setSnappedTo(GamePolarized* holder);
    SnapKind getSnapObj() const { return m_snapObj; }
    void setSnapObj(SnapKind kind) { m_snapObj = kind; }
    void forceSnapAnimation();
    /// Leaves the holder. Refused while the player aims, or a tutorial waits for that.
    void unSnap();

    bool getIsReadytoLaunch() const { return m_isReadytoLaunch; }
    /// Only the flag; the player's aiming goes through `setIsReadyToLaunch`.
    void setIsReadytoLaunch(bool aiming) { m_isReadytoLaunch = aiming; }
    /// The player starts or ends aiming from a magnet, which also ends a tutorial that waited for it.
    void setIsReadyToLaunch(bool aiming);

    // HeroShots.cpp: an enemy shot, caught and thrown back

    Projectile* getCaughtProjectile() const { return m_caughtProjectile; }
    void setCaughtProjectile(Projectile* shot);
    float getDeflectRadius() const { return m_deflectRadius; }
    void setDeflectRadius(float radius) { m_deflectRadius = radius; }
    bool getIsLaunchProjectileStarted() const { return m_isLaunchProjectileStarted; }
    void setIsLaunchProjectileStarted(bool started) { m_isLaunchProjectileStarted = started; }
    bool getIsProjectileCancelled() const { return m_isProjectileCancelled; }
    void setIsProjectileCancelled(bool cancelled) { m_isProjectileCancelled = cancelled; }
    void enableProjectileLaunch(bool on);
    void setProjectileDirection(Point direction);
    void releaseProjectile();
    void cancelProjectile() {}

    // HeroCollisions.cpp: walls, grates and caves

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    Point getLastPositionOnGround() const { return m_lastPositionOnGround; }
    void setLastPositionOnGround(Point position) { m_lastPositionOnGround = position; }
    /// The top of the grate that the hero stands on, if any.
    CollisionLine* getLastLine() const { return m_lastLine; }
    void setLastLine(CollisionLine* line);
    bool getIsInsideCave() const { return m_isInsideCave; }
    void setIsInsideCave(bool inside) { m_isInsideCave = inside; }
    void setCaveIsInsideVisible(bool inside);

    // HeroDamage.cpp: lives, death and checkpoints

    /// The only way to hurt the hero; `direction` points at the source. True if the hit killed it.
    virtual bool getHitFromDamageSource(EDamageSource kind, Point direction);
    void respawn();
    /// The quiet death of a replay: the hero comes back at its spawn point.
    void reset();
    void resetLives();
    void setSpawnPoint(Point point) { m_spawnPoint = point; }
    void turnOffOtherCheckpoints();

    /// Also while it shrinks into the exit.
    bool getIsDead() const { return m_isDead; }
    void setIsDead(bool dead) { m_isDead = dead; }
    int getNumLives() const { return m_numLives; }
    void setNumLives(int lives) { m_numLives = lives; }
    bool getIsVulnerable() const { return m_isVulnerable; }
    void setIsVulnerable(bool vulnerable) { m_isVulnerable = vulnerable; }
    float getInvulnerabilityTimer() const { return m_invulnerabilityTimer; }
    void setInvulnerabilityTimer(float seconds) { m_invulnerabilityTimer = seconds; }
    EDamageSource getLastDamageSource() const { return m_lastDamageSource; }
    void setLastDamageSource(EDamageSource kind) { m_lastDamageSource = kind; }
    EDamageSource getCozOfDeath() const { return m_cozOfDeath; }
    void setCozOfDeath(EDamageSource kind) { m_cozOfDeath = kind; }
    int getCurrentCheckpointIndex() const { return m_currentCheckpointIndex; }
    void setCurrentCheckpointIndex(int index) { m_currentCheckpointIndex = index; }

    // HeroExit.cpp: leaving the level

    /// Saves the level as completed and checks the achievements.
    void completeCurrentLevel();
    /// Wipes the level's progress and loads it again.
    void resetLevel();
    void fadeOutDidFinish();

    // HeroTutorials.cpp

    ESpecialHeroState getSpecialHeroState() const { return m_specialHeroState; }
    void setSpecialHeroState(ESpecialHeroState state) { m_specialHeroState = state; }
    void checkSlingTutorial();
    void checkIfJump();

    // Looks

    HeroLooks& looks() { return m_looks; }
    HeroEffects& effects() { return m_effects; }
    void setAnimation(std::string_view name) { m_looks.setAnimation(name); }
    void setIsColored(bool colored) { m_looks.setIsColored(colored); }
    Facing getFacing() const { return m_looks.getFacing(); }
    Facing getPreviousFacing() const { return m_looks.getPreviousFacing(); }
    /// The body while held; the sling gesture stretches it away from the hero's position.
    Sprite* getSnappedSprite() const { return m_looks.getSnappedSprite(); }
    Sprite* getImgArrow() const { return m_looks.getOrbitArrow(); }
    void setImgArrow(Ref<Sprite> arrow) { m_looks.setOrbitArrow(std::move(arrow)); }
    void updateTrail(float dt);
    std::vector<CLight*> getLightTrails() const { return m_trail.getLights(); }
    void playFireflyCollectedAnimation(Point position) { m_effects.playFireflyCollectedAnimation(position); }

protected:
    /// Notes the hit and, unless the hero is immune to it just now, frees the hero to take it.
    bool acceptHit(EDamageSource kind);
    void dieOf(EDamageSource kind);

private:
    struct WallContacts {
        bool any = false;
        bool ground = false;
        bool water = false;
        bool killBox = false;
    };

    // Hero.cpp
    void loadSavedCounts();
    void advanceClock(float dt);
    void applyAction();
    void attractFireflies();
    void showFlowerButtons();

    // HeroMovement.cpp
    void updateDynamic(float dt);
    void updateForces(float dt);
    void addForceStick();
    void addForceGroundFriction(float dt);
    void addForceAirFriction(float dt);
    void addForceAttraction(Point attraction) { m_force += attraction; }
    void addForceGravity() { m_force += m_gravity; }
    void limitSpeed();
    void updatePosition(float dt);
    void takeOff();

    // HeroPolarity.cpp
    Point updateAttraction(float dt);
    Point interactMagnet();
    Point interactTargetMagnet();
    void attractToNearestMagnet();
    bool checkSnapToMagnet(Magnet* magnet);
    void snapToMagnet(Magnet* magnet);
    void interactCoil();
    bool isHiddenByWall(Point point) const;
    void interactPropulsor();
    void snapToPropulsor(Propulsor* cannon);
    void snapSettings();
    void updateUnSnap();
    void dropAttachments();

    // HeroShots.cpp
    void destroyCaughtProjectile();

    // HeroCollisions.cpp
    void updateCollisions();
    bool collideWithLine(const CollisionLine& line);
    bool updateMechaObjectCollision();
    bool collideWithGrate(const Grate& grate, float slope);
    WallContacts collideWithWalls();
    void touchGround();
    void leaveGround();
    void updateLevelAreaWallsCollision();
    void collideWithBreakableWall(BreakableWall& wall);
    void updateCave(bool closeLinesOnly);

    // HeroCombat.cpp: touching enemies
    void collideWithEnemies();
    void stomp(EnemyBaseClass& enemy);

    // HeroDamage.cpp
    void knockBack(EDamageSource kind, Point direction);
    void makeHeroVulnerable();
    void showLives(int lives);
    void die();
    void drown();
    void dieFromBoss();
    void awaitRespawn(const char* cause);
    void checkCheckpoints();

    // HeroExit.cpp
    void checkCollisionLevelExitWithLevel(int level);
    void doLevelExit();
    void stopPlaying();

    // HeroTutorials.cpp
    bool isWaitingForAim() const;
    void checkFirstSnap();
    void onFirstSnapShowTutorial();
    void onSlingTutorial();
    void checkCannonTutorial(const Propulsor* cannon);
    void checkShotTutorial();
    void countTutorialJump();
    void incrementNumJumpTutorial() { ++m_numJumpTutorial; }
    void checkIfShowTutorial();

    HeroLooks m_looks;
    HeroEffects m_effects{*this, m_looks};
    HeroTrail m_trail;
    HeroFeats m_feats;

    int m_level = 0;
    HeroAction m_curAction = HeroAction::Static;
    HeroState m_state = HeroState::OnGround;
    std::string m_stateName = "fall";
    bool m_firstFrameDone = false;
    Weak<ButtonControls> m_buttonControls;

    // The save record
    float m_secondsAlive = 0;
    int m_numDeaths = 0;
    int m_numEnemiesKilled = 0;
    bool m_kivoFalled = false;
    bool m_gotDamaged = false;
    bool m_didMagnetAim = false;

    // Movement
    Point m_gravity;
    Point m_controls;
    Point m_force;
    Point m_speed;
    Point m_previousSpeed;
    Point m_previousPosition;
    bool m_canJump = true;
    bool m_wasOnGround = false;
    bool m_bouncePending = false;
    bool m_temporaryDisableMaxSpeed = false;
    bool m_isKivoMovementLocked = false;

    // Polarity
    int m_polarity = 0;
    bool m_magnetBlue = false;
    bool m_magnetRed = false;
    bool m_isAuraPolarityForced = false;
    bool m_isReadyToAttact = false;
    bool m_shouldAutoAttract = false;
    bool m_isReadytoLaunch = false;
    SnapKind m_snapObj = SnapKind::None;
    Weak<GamePolarized> m_snappedTo;
    Weak<Magnet> m_targetMagnet;
    /// Neither pulls nor catches the hero until it has got clear.
    Weak<Magnet> m_lastMagnet;
    Weak<Coil> m_targetCoil;
    Weak<Coil> m_excemptCoil;

    // The caught shot
    Weak<Projectile> m_caughtProjectile;
    float m_deflectRadius = 0;
    bool m_isLaunchProjectileStarted = false;
    bool m_isProjectileCancelled = false;

    // Collisions
    float m_radius = 0;
    Point m_lastPositionOnGround;
    Ref<CollisionLine> m_lastLine;
    /// Kept, so that standing on a grate allocates nothing.
    Ref<CollisionLine> m_grateTop;
    bool m_isInsideCave = false;

    // Lives
    int m_numLives = 0;
    bool m_isDead = false;
    bool m_isVulnerable = true;
    /// Runs on below zero.
    float m_invulnerabilityTimer = 0;
    EDamageSource m_lastDamageSource = EDamageSource::None;
    /// The last hit offered, even if it was ignored.
    EDamageSource m_cozOfDeath = EDamageSource::None;
    Point m_spawnPoint;
    int m_currentCheckpointIndex = 0;

    // Tutorials
    ESpecialHeroState m_specialHeroState = ESpecialHeroState::None;
    int m_numJumpTutorial = 0;
};

} // namespace kivo
