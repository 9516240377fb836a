/*
 * Runs a crystal that lobs shots at a nearby hero and hurts him on contact, until decrementLife
 * has used up its life. Each update does the shooting first and then the contact test. Death hides
 * the node, plays bursts prepared at creation, and then frees a flower if the type is Guard or
 * releases fireflies otherwise. A separate move controller, if there is one, is stopped, paused
 * and resumed along with it.
 */
#include "enemies/Attacker.h"

#include "enemies/Projectile.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/ParticleEmitter.h"
#include "frame/audio/AudioManager.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/flowers/Flower.h"
#include "objects/hero/Hero.h"
#include "objects/machines/MoveController.h"

namespace kivo {

namespace {

constexpr float DISTANCE_TO_SHOT = 49000; // squared: about 221 points
constexpr float GUARD_SCALE = 1.4f;
constexpr int FIREFLIES_HELD = 2;

constexpr ParticleSettings GLOW_BURST{
    .life = {0.5f},
    .angle = {0, 180},
    .positionVariance = {1, 1},
    .startSize = {35},
    .endSize = {560},
    .startColor = {{0.25882354f, 0.039215688f, 0.41568628f, 1}},
    .radialAcceleration = {-14},
};

constexpr ParticleSettings THUNDER_BURST{
    .life = {0.5f},
    .angle = {0, 180},
    .positionVariance = {1, 1},
    .startSize = {28},
    .endSize = {105},
    .startColor = {{0.41960785f, 0, 1, 1}},
    .endColor = {{1, 0.62352943f, 0.8862745f, 0.29411766f}},
    .speed = {175, 35},
    .radialAcceleration = {-14},
};

constexpr ParticleSettings EXPLOSION_BURST{
    .life = {1, 0.5f},
    .angle = {90, 150},
    .positionVariance = {2, 3},
    .startSize = {9.1f},
    .endSize = {ParticleSettings::SAME_AS_START},
    .startColor = {{1, 1, 1, 1}},
    .endColor = {{1, 1, 1, 0}},
    .speed = {175, 35},
    .radialAcceleration = {-420},
};

// Spreads the particles over 0.2 seconds: 15 of them make a rate of 75 a second, and a single one
// a rate of 5. The settings are taken by value, so the shared constants stay as they are.
ParticleEmitter* createBurst(int particles, ParticleSettings look, const char* image)
{
    look.duration = 0.2f;
    look.emissionRate = static_cast<float>(particles) / look.duration;
    look.startSpin = {0, 30};
    look.endSpin = {180, 30};
    look.blend = BLEND_STRAIGHT_ALPHA;
    look.space = ParticleSpace::Relative;
    look.removeWhenFinished = true;
    return ParticleEmitter::create(particles, look, effectTextureNamed(image));
}

} // namespace

Attacker::Attacker()
{
    logLine("Attacker %p ", static_cast<void*>(this));
}

Attacker* Attacker::create(Size size, bool alive, AttackerType type)
{
    return make<Attacker>(&Attacker::initWithSize, size, alive, type);
}

// For a carrier, the alive flag picks between two types; for the others it sets m_isDead. One that
// starts dead is hidden and gets no updates, but still joins the list of attackers.
bool Attacker::initWithSize(Size size, bool alive, AttackerType type)
{
    m_collideSize = size;
    Sprite* crystal = spriteNamed("Content/Level10/Texture/AttackPoint.png");
    scaleToSize(*crystal, size);
    addChild(crystal);
    initParticles();

    if (type == AttackerType::Carrier) {
        m_attackerType = alive ? type : AttackerType::RebuiltCarrier;
        initFireflies();
    } else {
        m_attackerType = type;
        m_isDead = !alive;
        setScale(GUARD_SCALE);
    }

    setVisible(!m_isDead);
    if (!m_isDead)
        running::registry().registerNodeForUpdate(this);
    running::registry().addObj(this, KEY_LIST_ATTACKER);
    return true;
}

// The bursts are built up front but do not play until die adds them to the scene.
void Attacker::initParticles()
{
    m_deathBursts = {
        createBurst(1, GLOW_BURST, "Content/Texture/FX/hero_glow03.png"),
        createBurst(15, THUNDER_BURST, "Content/Level10/Texture/thunder02.png"),
        createBurst(15, EXPLOSION_BURST, "Content/Level10/Texture/explosion.png"),
    };
}

void Attacker::initFireflies()
{
    m_reserved.reserve(FIREFLIES_HELD);
}

void Attacker::update(float dt)
{
    if (m_isDead)
        return;
    // A hero must exist for as long as this node is updated.
    shootWhenDue(*running::hero(), dt);
    collideWithHero();
}

void Attacker::shootWhenDue(Hero& hero, float dt)
{
    // Squared lengths are compared, which saves a square root. Out of range the timer keeps its
    // value, so a hero who comes back may be shot at sooner.
    if ((hero.getPosition() - getPosition()).lengthSquared() >= DISTANCE_TO_SHOT)
        return;
    m_shotTimer += dt;
    if (m_shotTimer <= Projectile::ENEMY_SHOT_TIME)
        return;

    // Time beyond the limit is discarded, so one long frame gives one shot and not several.
    m_shotTimer = 0;
    Projectile* shot = Projectile::lobAt(hero, getPosition());
    shot->setPosition(getPosition());
    // The shot belongs to the parent and flies on its own, without following this node.
    getParent()->addChild(shot);
}

void Attacker::collideWithHero()
{
    Hero* hero = running::hero();
    const float radius = hero->getRadius();
    // The hero counts as a point and the box grows by his radius in total. With a size of 40 and a
    // radius of 20 it is 60 wide, so his centre must come within 30 of the crystal's.
    const Rect contact = Rect::around(getPosition(), {m_collideSize.width + radius, m_collideSize.height + radius});
    if (contact.contains(hero->getPosition()))
        hero->getHitFromDamageSource(EDamageSource::CrystalAttacker, contact.origin - hero->getPosition());
}

void Attacker::decrementLife()
{
    // Only the hit that lands exactly on zero kills, so die is not run again by later hits.
    if (--m_life == 0) {
        running::audio().playSoundGame(Sound::Boss10Explosion);
        die();
        return;
    }
    running::audio().playSoundGame(Sound::Boss10Impact);
    // A short pulse: from a scale of 1.4 it swells to 1.7 and returns, 0.1 seconds each way. Both
    // targets are fixed when the action is made.
    runAction(act::sequence({act::scaleTo(0.1f, getScale() + 0.3f), act::scaleTo(0.1f, getScale())}));
}

void Attacker::die()
{
    m_isDead = true;
    setVisible(false);
    for (ParticleEmitter* burst : m_deathBursts) {
        burst->setPosition(getPosition());
        // Added to the parent because this node has just been hidden.
        getParent()->addChild(burst);
    }

    if (m_attackerType == AttackerType::Guard)
        freeGuardedFlower();
    else
        spawnFireflies(true);

    if (m_moveController)
        m_moveController->stopMove();
    unscheduleUpdate();
}

void Attacker::freeGuardedFlower()
{
    // The index counts within the registry's list of flowers, so it relies on that list's order.
    // If no flower is found there, nothing happens.
    auto* flower = running::registry().arraySpriteWithKey(FLOWERS_KEY).at<Flower>(m_flowerIndex);
    if (!flower)
        return;
    // Growth and movement run together for half a second, but the flower accepts fireflies at
    // once, without waiting for them to finish.
    flower->runAction(act::spawn({act::scaleTo(0.5f, 1), act::moveBy(0.5f, {0, FLOWER_SINK})}));
    flower->setCanDepositFireflies(true);
}

void Attacker::resumeTimersForHierarchy()
{
    // The controller has timers of its own and must be told separately, or it would stay paused
    // after the attacker has resumed.
    if (m_moveController)
        m_moveController->resumeTimersForHierarchy();
    NodePauseResume::resumeTimersForHierarchy();
}

void Attacker::softPauseTimersForHierarchy()
{
    if (m_moveController)
        m_moveController->pauseTimersForHierarchy();
    NodePauseResume::softPauseTimersForHierarchy();
}

} // namespace kivo
