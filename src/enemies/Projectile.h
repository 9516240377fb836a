#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class CollisionLine;
class GameWall;
class Hero;
class ParticleEmitter;
class Projectile;

/// Takes its shots back for reuse instead of letting them end.
class ProjectileReset {
public:
    virtual ~ProjectileReset() = default;
    virtual void controlProjectile(Projectile* shot) = 0;
};

enum class AttackType { Homing = 0, Straight = 1 };

/// An enemy's shot. It homes in on where the hero stood; caught, it circles the hero; thrown back, it flies straight
/// and hurts enemies.
class Projectile final : public NodePauseResume {
public:
    /// Seconds between an enemy's shots.
    static constexpr float ENEMY_SHOT_TIME = 4;

    static Projectile* create(Hero* target, Point velocity);
    /// A shot that leaves upwards and bends down onto the hero, aimed from `shooter`. The caller places it.
    static Projectile* lobAt(Hero& hero, Point shooter);

    bool initWithTarget(Hero* target, Point velocity);

    void onEnter() override;
    void update(float dt) override;
    void setVisible(bool visible) override;
    bool isSoftPausable() const override { return true; }

    /// Ends the shot, or hands it back to its source.
    void destruct();
    /// Freezes the shot where it is, until the hero's respawn ends it.
    void forceDestroy() { m_selfDestroyed = true; }
    void reset();
    void changePolarity();

    bool getIsHeroOwner() const { return m_isHeroOwner; }
    void setIsHeroOwner(bool owner) { m_isHeroOwner = owner; }
    bool getIsHeroMidair() const { return m_isHeroMidair; }
    void setIsHeroMidair(bool midair) { m_isHeroMidair = midair; }
    /// While a finger drags a caught shot, it does not circle.
    bool getIsDragged() const { return m_isDragged; }
    void setIsDragged(bool dragged) { m_isDragged = dragged; }
    AttackType getAttackType() const { return m_attackType; }
    void setAttackType(AttackType type) { m_attackType = type; }
    Point getTargetPoint() const { return m_targetPoint; }
    void setTargetPoint(Point point) { m_targetPoint = point; }
    Point getVel() const { return m_vel; }
    void setVel(Point vel) { m_vel = vel; }
    ProjectileReset* getSource() const { return m_source; }
    void setSource(ProjectileReset* source) { m_source = source; }
    bool getResetOnDestroy() const { return m_resetOnDestroy; }
    void setResetOnDestroy(bool reset) { m_resetOnDestroy = reset; }
    bool getSelfDestroyed() const { return m_selfDestroyed; }
    void setSelfDestroyed(bool destroyed) { m_selfDestroyed = destroyed; }
    int getPolarity() const { return m_polarity; }
    void setPolarity(int polarity) { m_polarity = polarity; }

private:
    void flyAtHero(float dt);
    void circleHero(float dt);
    void flyAtEnemies(float dt);
    void updateAttackPosition(float dt);
    void updateWallCollision();
    bool collideWithLine(const CollisionLine& line);
    void updateCollisionOnLevelAreaBound();
    void updateEnemyCollision();
    void updateAttackerCollision();
    void postKillAchievements() const;
    void age(float dt);
    void returnToSource();
    void leaveLevel();

    Weak<Hero> m_target;
    Weak<GameWall> m_gameWall;
    Weak<ProjectileReset> m_source;
    /// The shot's only picture; a sibling, so that it leaves a trail.
    Ref<ParticleEmitter> m_particleSystem;
    AttackType m_attackType = AttackType::Homing;
    Point m_targetPoint;
    Point m_vel;
    Point m_prevPosition;
    int m_polarity = -1;
    float m_orbitAngle = 0;
    float m_lifeTime = 0;
    float m_stuckCheckTimer = 0;
    Point m_stuckCheckPosition;
    bool m_isHeroOwner = false;
    bool m_isHeroMidair = false;
    bool m_isDragged = false;
    bool m_selfDestroyed = false;
    bool m_resetOnDestroy = false;
};

} // namespace kivo
