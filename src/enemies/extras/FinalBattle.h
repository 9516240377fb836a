#pragma once

#include "engine/core/Color.h"
#include "frame/LayerPauseResume.h"

namespace kivo {

class ColorLayer;

/// A tug of war: the player taps to swell the hero's glow against the enemy's, out of one shared budget of power.
class FinalBattle final : public LayerPauseResume {
public:
    static FinalBattle* create() { return make<FinalBattle>(); }

    bool init() override;
    /// The battle begins a few seconds after the layer shows.
    void onEnter() override;

    void update(float dt) override;
    void touchesBegan(TouchSet touches) override;
    void movieDidFinishCallback();

    float getPlayerPower() const { return m_player.power; }
    float getEnemyPower() const { return m_enemy.power; }
    bool isFinished() const { return m_finished; }

private:
    struct Side {
        float power = 0;
        Ref<Node> figure;
        Ref<Node> glow;
    };

    void addSide(Side& side, Node* figure, Point position);
    void scheduleUpdateCaller() { scheduleUpdate(); }
    void restartFinalBattle();
    void push(Side& side, Side& other, float gain);
    void resizeGlows();
    ColorLayer* addVeil(Color3 color);
    void fadeToWhite();
    void fadeToBlack();
    void playDeathAnimation();

    Side m_player;
    Side m_enemy;
    bool m_finished = false;
    Ref<Node> m_arena;
    Ref<Node> m_deathFigure;
};

} // namespace kivo
