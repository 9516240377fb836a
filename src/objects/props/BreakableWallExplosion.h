#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"

namespace kivo {

/// A flying bit of wall that fades out and removes itself when its time is up.
class Brick final : public Sprite {
public:
    static Brick* create(Texture* texture, const Rect& rect);

    void update(float dt) override;
    void removeMe() { removeFromParent(); }

    Point getCurrentVelocity() const { return m_currentVelocity; }
    void setCurrentVelocity(Point velocity) { m_currentVelocity = velocity; }
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }

private:
    Point m_currentVelocity;
    float m_duration = 0;
    float m_currentDuration = 0;
    bool m_isFading = false;
};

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
        float radius;
        Range<int> velocityX;
        Range<int> velocityY;
        /// Seconds that a brick takes to crumble, and flies before it fades.
        Range<float> breakTime;
        Range<float> lifetime;
    };

    static BreakableWallExplosion* explosionWithBrickCount(const Recipe& recipe);

    bool initWithBrickCount(const Recipe& recipe);
    void update(float dt) override;

    Point getGravity() const { return m_gravity; }
    void setGravity(Point gravity) { m_gravity = gravity; }

private:
    Point m_gravity;
};

} // namespace kivo
