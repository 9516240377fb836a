/*
 * Runs the walker. Each update brings the contact centre and the glow to its new position, then
 * turns it the way it moved. A hit plays the flinch, whose end calls recoverFromHit; with the
 * single starting life that leads straight to the death look, and the end of that brings out the
 * creature.
 */
#include "enemies/EnemyBasic.h"

#include "engine/nodes/Sprite.h"
#include "frame/Constants.h"

namespace kivo {

namespace {

constexpr int ENEMY_BASIC_INITIAL_LIFE = 1;
constexpr float ENEMY_BASIC_RADIUS = 1.1f * LEVELSCALEFACTOR;
constexpr Point GLOW_OFFSET{0, -0.7f * LEVELSCALEFACTOR};

} // namespace

EnemyBasic::EnemyBasic()
    : EnemyBaseClass({.type = EnemyType::Basic,
                      .lives = ENEMY_BASIC_INITIAL_LIFE,
                      .radius = ENEMY_BASIC_RADIUS,
                      .hurtTime = 1,
                      .creatureDrop = 5})
{
}

void EnemyBasic::initAnimations()
{
    Node& body = *getAnimationNode();
    // The last number is how many cells are played: 28 of the 5 x 6 = 30 on this sheet.
    addLook(body, {MOVE, ENEMY_BASIC_WALK_IMAGE, 5, 6, 28});
    addLook(body, {HURT, ENEMY_BASIC_HURT_IMAGE, 3, 3, 7}, [this] { recoverFromHit(); });
    addLook(body, {DEATH, ENEMY_BASIC_DEATH_IMAGE, 4, 5, 18}, [this] { startPNJAnimation(); });
    setAnimation(MOVE);
}

void EnemyBasic::update(float /*dt*/)
{
    setCollideWithKivoOrigin(getPosition());
    placeGlow(GLOW_OFFSET);
    updateFacing();
}

void EnemyBasic::setAnimation(std::string_view name)
{
    // A stopped walker faces right, so the flinch is turned the way it was going.
    if (name == HURT && getCurrentAnimation() != HURT)
        getSpriteHurt()->setScaleX(getSpriteHurt()->getScaleX() * static_cast<float>(getDirection()));
    showLook(name);
}

void EnemyBasic::checkIfDead()
{
    EnemyBaseClass::checkIfDead();
    // update goes on running after death, but placeGlow does nothing once the glow is gone.
    if (getBIsDead())
        removeGlow();
}

} // namespace kivo
