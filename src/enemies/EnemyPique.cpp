/*
 * Runs the shooter. While it lives, each update charges a shot if the hero is near, turns to face
 * him and refreshes the glow and contact centre. A full charge only starts the launch look; the
 * projectile leaves when that look ends, so a hit in between cancels the shot. The hurt look ends
 * in checkIfDead and the death look in the friendly creature.
 */
#include "enemies/EnemyPique.h"

#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "scene/hud/GameHUD.h"

namespace kivo {

namespace {

constexpr int ENEMY_PIQUE_INITIAL_LIFE = 1;
constexpr float ENEMY_PIQUE_RADIUS = 14;
constexpr float ENEMY_DISTANCE_TO_SHOT = 39200; // squared: about 198 points
/// Seconds out of range after which the shooter is ready to fire at once again.
constexpr float RELOAD_TIME = 2;
constexpr Point GLOW_OFFSET{0, -LEVELSCALEFACTOR};

constexpr int ENEMY_PIQUE_STATIC_ROWS = 6;
constexpr int ENEMY_PIQUE_STATIC_COLUMNS = 6;
constexpr int ENEMY_PIQUE_STATIC_NUM_FRAMES = 28;
constexpr int ENEMY_PIQUE_LAUNCH_ROWS = 4;
constexpr int ENEMY_PIQUE_LAUNCH_COLUMNS = 5;
constexpr int ENEMY_PIQUE_LAUNCH_NUM_FRAMES = 19;
constexpr int ENEMY_PIQUE_HURT_ROWS = 3;
constexpr int ENEMY_PIQUE_HURT_COLUMNS = 3;
constexpr int ENEMY_PIQUE_HURT_NUM_FRAMES = 7;
/// The death sheet is cut like the hurt sheet, and all of that grid is played.
constexpr int DEATH_FRAMES = ENEMY_PIQUE_HURT_ROWS * ENEMY_PIQUE_HURT_COLUMNS;

} // namespace

EnemyPique::EnemyPique()
    : EnemyBaseClass({.type = EnemyType::Pique,
                      .lives = ENEMY_PIQUE_INITIAL_LIFE,
                      .radius = ENEMY_PIQUE_RADIUS,
                      .hurtTime = 1.5f,
                      .creatureDrop = 5})
{
}

void EnemyPique::initAnimations()
{
    // The looks hang on the enemy itself, not on its animation node, because updateFacing mirrors
    // the whole enemy.
    addLook(*this, {STATIC, ENEMY_PIQUE_STATIC_IMAGE, ENEMY_PIQUE_STATIC_ROWS, ENEMY_PIQUE_STATIC_COLUMNS,
                    ENEMY_PIQUE_STATIC_NUM_FRAMES});
    addLook(*this,
            {LAUNCH, ENEMY_PIQUE_LAUNCH_IMAGE, ENEMY_PIQUE_LAUNCH_ROWS, ENEMY_PIQUE_LAUNCH_COLUMNS,
             ENEMY_PIQUE_LAUNCH_NUM_FRAMES},
            [this] { fireProjectile(); });
    addLook(
        *this,
        {HURT, ENEMY_PIQUE_HURT_IMAGE, ENEMY_PIQUE_HURT_ROWS, ENEMY_PIQUE_HURT_COLUMNS, ENEMY_PIQUE_HURT_NUM_FRAMES},
        [this] { checkIfDead(); });
    addLook(*this, {DEATH, ENEMY_PIQUE_DEATH_IMAGE, ENEMY_PIQUE_HURT_ROWS, ENEMY_PIQUE_HURT_COLUMNS, DEATH_FRAMES},
            [this] { startPNJAnimation(); });
    setAnimation(STATIC);
}

void EnemyPique::update(float dt)
{
    if (getBIsDead())
        return;
    updateShotTimer(dt);
    updateFacing();
    placeGlow(GLOW_OFFSET);
    setCollideWithKivoOrigin(getPosition());
}

void EnemyPique::updateShotTimer(float dt)
{
    // Both sides are squared, which saves a root. A hero 140 across and 140 up is at 19600 + 19600
    // = 39200, just out of range. A half-charged shot keeps its charge if he is back within two
    // seconds; after that the timer is filled, and his return sets off a launch at once.
    if ((running::hero()->getPosition() - getPosition()).lengthSquared() < ENEMY_DISTANCE_TO_SHOT) {
        m_outOfRangeTimer = RELOAD_TIME;
        m_shotTimer += dt;
        if (m_shotTimer >= Projectile::ENEMY_SHOT_TIME) {
            setAnimation(LAUNCH);
            // The charge is spent even if setAnimation turned the launch down, so a shot that
            // falls due during a flinch is skipped, not delayed.
            m_shotTimer = 0;
        }
    } else if (m_outOfRangeTimer > 0) {
        m_outOfRangeTimer -= dt;
    } else {
        m_shotTimer = Projectile::ENEMY_SHOT_TIME;
    }
}

void EnemyPique::updateFacing()
{
    setScaleX(running::hero()->getPosition().x < getPosition().x ? -1 : 1);
}

void EnemyPique::setAnimation(std::string_view name)
{
    // A launch here would stop the hurt or death look, whose end callback is what carries the
    // enemy on to its creature.
    if (name == LAUNCH && (getCurrentAnimation() == HURT || getCurrentAnimation() == DEATH))
        return;
    if (name == DEATH && running::hud()->shouldShowTutorialWithIndex(TutorialType::GrabAndDrag))
        GameSaveManager::sharedManager()->saveTutorialProgress(running::level(), TutorialType::GrabAndDrag);
    showLook(name);
}

void EnemyPique::fireProjectile()
{
    setAnimation(STATIC);
    Projectile* shot = Projectile::lobAt(*running::hero(), getPosition());
    // The scale is 1 or -1, so the shot starts 14 points from the centre, on the side that faces
    // the hero.
    shot->setPosition(getPosition() + Point{getRadius() * getScaleX(), 0});
    running::registry().spriteLayerWithKey(GAME_MAGNET_LAYER_KEY)->addChild(shot);
}

} // namespace kivo
