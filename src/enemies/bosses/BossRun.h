/*
 * Declares a boss that is driven from three sides: the frame loop through update(), the respawn
 * event through resetBoss4Position(), and the scene's fades through the delegate methods. They
 * meet in m_speed and the node's position. The chase does not run from creation, but waits for
 * checkTriggerForMiniMovie() to schedule it.
 */
#pragma once

#include "engine/core/Color.h"
#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"
#include "scene/GameLayerTransitionDelegate.h"

#include <vector>

namespace kivo {

class CollisionLine;
class GameWall;
class Hero;
class Sprite;

/// The beast that chases the hero through level 4, from the second cannon on. It cannot be beaten, only outrun.
class BossRun final : public NodePauseResume, public GameLayerTransitionDelegate, public PauseableObjectProtocol {
public:
    static BossRun* create(Point position) { return make<BossRun>(&BossRun::initWithInitialPosition, position); }

    bool initWithInitialPosition(Point position);

    void onEnter() override;
    void update(float dt) override;
    void resetBoss4Position();
    void miniMovieDidFinish() {}
    void fadeInDidFinish() override;
    void fadeOutDidFinish() override { m_speed = 0; }

    Color3 color() const;
    void setColor(Color3 color);
    bool getIsUpdating() const { return m_isUpdating; }
    void setIsUpdating(bool updating) { m_isUpdating = updating; }
    bool getHasPlayedMiniMovie() const { return m_hasPlayedMiniMovie; }
    void setHasPlayedMiniMovie(bool played) { m_hasPlayedMiniMovie = played; }

private:
    void initSpritesAndAnimations();
    void initParticles();
    void initArrayCollision();
    void checkTriggerForMiniMovie();
    void checkBossPosition();

    void skipToCheckpoint(const Hero& hero);
    void run(float dt);
    void followGround();
    void stayBehind(const Hero& hero);
    void growl(float dt, float distance);
    void updateCollisionLines();
    void collideWithKivo(Hero& hero);
    void listenToNextFade();

    Ref<Sprite> m_sprite;
    /// The outline of its body; up to date only while the hero is near.
    std::vector<Ref<CollisionLine>> m_arrayCollision;
    // Weak, so it can be empty; followGround() then leaves the height alone.
    Weak<GameWall> m_gameWall;
    Point m_initialPosition;
    // Multiplied by dt twice in run(), so it is not in points a second.
    float m_speed = 0;
    double m_growlTimer = 0;
    bool m_isUpdating = false;
    // While this is true checkTriggerForMiniMovie() does nothing, so setting it early also holds
    // back the chase.
    bool m_hasPlayedMiniMovie = false;
};

} // namespace kivo
