#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"

namespace kivo {

/// The bricks of a bursting wall, as its children. It removes itself after the last of them.
class BreakableWallExplosion final : public NodePauseResume, public PauseableObjectProtocol {
public:
    template <class T>
    struct Range {
        T min;
        T max;
    };

    struct Recipe {
        int brickCount;
        /// Added to each brick's velocity every frame, however long that is.
        Point gravity;
        /// The bricks start on this circle.
        int radius;
        Range<int> velocityX;
        Range<int> velocityY;
        /// Seconds that a brick takes to crumble, and flies before it fades.
        Range<float> breakTime;
        Range<float> lifetime;
    };

    static BreakableWallExplosion* explosionWithBrickCount(const Recipe& recipe);

    bool initWithBrickCount(const Recipe& recipe);
    void update(float dt) override;

    Point getGravity() const { return m_recipe.gravity; }
    void setGravity(Point gravity) { m_recipe.gravity = gravity; }
    int getBrickCount() const { return m_recipe.brickCount; }
    void setBrickCount(int count) { m_recipe.brickCount = count; }
    int getRadius() const { return m_recipe.radius; }
    void setRadius(int radius) { m_recipe.radius = radius; }
    int getVelocityXMin() const { return m_recipe.velocityX.min; }
    void setVelocityXMin(int speed) { m_recipe.velocityX.min = speed; }
    int getVelocityXMax() const { return m_recipe.velocityX.max; }
    void setVelocityXMax(int speed) { m_recipe.velocityX.max = speed; }
    int getVelocityYMin() const { return m_recipe.velocityY.min; }
    void setVelocityYMin(int speed) { m_recipe.velocityY.min = speed; }
    int getVelocityYMax() const { return m_recipe.velocityY.max; }
    void setVelocityYMax(int speed) { m_recipe.velocityY.max = speed; }
    int getRemovedCount() const { return m_removedCount; }
    void setRemovedCount(int count) { m_removedCount = count; }

private:
    Recipe m_recipe{};
    int m_removedCount = 0;
};

/// A flying bit of wall that fades out and removes itself when its time is up.
class Brick final : public Sprite {
public:
    static Brick* create(Texture* texture, const Rect& rect);

    void update(float dt) override;
    void removeMe();

    Point getCurrentVelocity() const { return m_currentVelocity; }
    void setCurrentVelocity(Point velocity) { m_currentVelocity = velocity; }
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getCurrentDuration() const { return m_currentDuration; }
    void setCurrentDuration(float seconds) { m_currentDuration = seconds; }
    bool getIsRemoved() const { return m_isRemoved; }
    void setIsRemoved(bool removed) { m_isRemoved = removed; }
    /// The burst whose brick list this brick is in; that list is the burst's children.
    BreakableWallExplosion* getArrayReferenceToOwner() const { return m_owner; }
    void setArrayReferenceToOwner(BreakableWallExplosion* owner) { m_owner = owner; }

private:
    Point m_currentVelocity;
    float m_duration = 0;
    float m_currentDuration = 0;
    bool m_isFading = false;
    bool m_isRemoved = false;
    Weak<BreakableWallExplosion> m_owner;
};

} // namespace kivo
