#pragma once

#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"
#include "scene/GameLayerTransitionDelegate.h"

#include <span>

namespace kivo {

class Attacker;
enum class AttackerType;

/// Level 10 has no creature for a boss: this sets the attack points around its flowers, and plays the ending.
class BossLevel10 final : public NodePauseResume, public GameLayerTransitionDelegate, public PauseableObjectProtocol {
public:
    static BossLevel10* create() { return make<BossLevel10>(); }
    /// Converts level units to game points, in place.
    static void AssignEnemyPosition(std::span<Point> points);

    bool init() override;

    /// The tags of the attack points that still stand.
    std::vector<int> arrayIndexAttackAlive() const;
    /// A portal opens and swallows the level; the last movie and the credits follow.
    void startEndCinematic();
    void fadeToBlack();

    void fadeInDidFinish() override {}
    void fadeOutDidFinish() override;

    int getEnemyCount() const { return m_enemyCount; }
    void setEnemyCount(int count) { m_enemyCount = count; }

private:
    /// `survivors` are the tags of a saved game; without any, all are alive.
    Attacker* addAttacker(Point place, AttackerType type, const std::vector<int>& survivors);

    void createHole();
    void checkL10CenterIfInsideCamera();
    void presuckCleanup();
    void startSuckingParticleSystem();
    void blackHoleGrowDidFinish();
    void updateThatSucks(float dt);
    void pullMagnets(float dt);
    void pullHero(float dt);
    void runEndingScene();
    void onMovieComplete();

    std::vector<Ref<Attacker>> m_attackers;
    Ref<Node> m_hole;
    float m_holeRadius = 0;
    bool m_endingStarted = false;
    int m_enemyCount = 0;
};

} // namespace kivo
