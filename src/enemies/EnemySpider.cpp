/*
 * Sets up a walking enemy with two lives and switches its look when one is left. initAnimations
 * registers the looks and their callbacks, update then keeps the collision centre and the glow
 * tied to the node, and checkIfDead picks between the red look and the base class's handling.
 */
#include "enemies/EnemySpider.h"

#include "frame/Constants.h"

namespace kivo {

namespace {

constexpr int ENEMY_SPIDER_INITIAL_LIFE = 2;
constexpr float ENEMY_SPIDER_RADIUS_COLLISION_KIVO = 10;
/// The body is up on its long legs.
constexpr Point BODY_OFFSET{0, 18};
constexpr Point GLOW_OFFSET{0, 1.6f * LEVELSCALEFACTOR};

} // namespace

EnemySpider::EnemySpider()
    : EnemyBaseClass({.type = EnemyType::Spider,
                      .lives = ENEMY_SPIDER_INITIAL_LIFE,
                      .radius = ENEMY_SPIDER_RADIUS_COLLISION_KIVO,
                      .hurtTime = 1,
                      .creatureDrop = 12.5f})
{
}

void EnemySpider::initAnimations()
{
    Node& body = *getAnimationNode();
    addLook(body, {MOVE_BLUE, ENEMY_SPIDER_MOVE_BLUE, 5, 6, 29});
    addLook(body, {MOVE_RED, ENEMY_SPIDER_MOVE_RED, 5, 6, 29, Tint::Ignored});
    addLook(body, {HURT, ENEMY_SPIDER_HURT_IMAGE, 3, 3, 8}, [this] { recoverFromHit(); });
    addLook(body, {DEATH, ENEMY_SPIDER_DEATH_IMAGE, 3, 3, 8}, [this] { startPNJAnimation(); });
    setAnimation(MOVE_BLUE);
    // Set here as well, so that the centre is right before the first update.
    setCollideWithKivoOrigin(getPosition() + BODY_OFFSET);
}

void EnemySpider::update(float /*dt*/)
{
    updateFacing();
    setCollideWithKivoOrigin(getPosition() + BODY_OFFSET);
    placeGlow(GLOW_OFFSET);
}

void EnemySpider::checkIfDead()
{
    // Two lives minus one hit leaves 1: red. With any other count, such as 0, the base class
    // decides.
    if (getLifeCount() == 1)
        setAnimation(MOVE_RED);
    else
        EnemyBaseClass::checkIfDead();
}

} // namespace kivo
