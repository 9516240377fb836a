#pragma once

#include "enemies/ReservedFireflies.h"
#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"

#include <array>

namespace kivo {

class Hero;
class MoveController;
class ParticleEmitter;

enum class AttackerType {
    Carrier = 0,        ///< Holds two fireflies.
    Guard = 1,          ///< Keeps a flower closed while it lives.
    RebuiltCarrier = 2, ///< A carrier destroyed in an earlier visit, alive again.
};

/// One of level 10's attack points: it shoots at the hero and hurts on contact, and only thrown shots harm it.
class Attacker final : public NodePauseResume, public PauseableObjectProtocol {
public:
    /// How far a guarded flower is sunk, in game points.
    static constexpr float FLOWER_SINK = 24.5f;

    static Attacker* create(Size size, bool alive, AttackerType type);

    Attacker();
    bool initWithSize(Size size, bool alive, AttackerType type);

    void update(float dt) override;
    Rect getCollideRect() const { return Rect::around(getPosition(), m_collideSize); }
    void collideWithHero();
    void decrementLife();
    void die();
    void spawnFireflies(bool animated) { m_reserved.release(getPosition(), animated); }

    bool isSoftPausable() const override { return true; }
    void resumeTimersForHierarchy() override;
    void softPauseTimersForHierarchy() override;

    bool getIsDead() const { return m_isDead; }
    void setIsDead(bool dead) { m_isDead = dead; }
    const std::vector<Ref<Firefly>>& getArrayFireflyReserved() const { return m_reserved.fireflies(); }
    void setArrayFireflyReserved(std::vector<Ref<Firefly>> held) { m_reserved.setFireflies(std::move(held)); }
    int getFlowerIndex() const { return m_flowerIndex; }
    void setFlowerIndex(int index) { m_flowerIndex = index; }
    AttackerType getAttackerType() const { return m_attackerType; }
    void setAttackerType(AttackerType type) { m_attackerType = type; }
    int getLife() const { return m_life; }
    void setLife(int life) { m_life = life; }
    void setMoveController(Weak<MoveController> mover) { m_moveController = std::move(mover); }

private:
    void initParticles();
    void initFireflies();
    void shootWhenDue(Hero& hero, float dt);
    void freeGuardedFlower();

    float m_shotTimer = 0;
    Size m_collideSize;
    /// Kept off stage until the attack point dies.
    std::array<Ref<ParticleEmitter>, 3> m_deathBursts;
    bool m_isDead = false;
    ReservedFireflies m_reserved;
    int m_flowerIndex = 0;
    AttackerType m_attackerType = AttackerType::Carrier;
    int m_life = 0;
    Weak<MoveController> m_moveController;
};

} // namespace kivo
