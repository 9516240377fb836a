#pragma once

#include "enemies/bosses/LightningLayer.h"
#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"
#include "frame/TouchPosition.h"
#include "scene/GameLayerTransitionDelegate.h"

#include <array>
#include <optional>

namespace kivo {

class ButtonControls;
class Firefly;
class Hero;
class Magnet;
class ParticleEmitter;
class Sprite;

/// The dark core on top of level 9's tower. It is beaten by being fed fireflies, and strikes at the hero meanwhile.
class BossLevel9 final : public NodePauseResume,
                         public LightningLayerDelegate,
                         public GameLayerTransitionDelegate,
                         public PauseableObjectProtocol {
public:
    enum class State {
        AboutToStrike = 0,
        Aiming = 1,
        Striking = 2,
        Waiting = 3,
        Ending = 4,
        Won = 5,
        BeatenBefore = 6, ///< The level is being replayed: the boss has no picture and does nothing.
    };
    /// The attacks get harder the more it has been fed.
    enum class Stage { Singles = 0, SinglesAndTriples = 1, TriplesAndBeam = 2 };

    static constexpr int FIREFLIES_TO_WIN = 110;

    static BossLevel9* create() { return make<BossLevel9>(); }
    static bool isPointInsideAttackZone(Point point);

    ~BossLevel9() override;
    bool init() override;

    void update(float dt) override;
    void forceCleanup() override;

    /// A finger came down on, or left, the feeding button.
    TouchCallbackResult onTap(const TouchPosition& touch);
    TouchCallbackResult onRelease(const TouchPosition& touch);

    void flashLightningDidStart() override {}
    void flashLightningDidFinish() override;
    void fadeInDidFinish() override {}
    void fadeOutDidFinish() override;

    /// The fireflies knocked out of the hero's hands and not yet collected again.
    const std::vector<Ref<Firefly>>& getArrayFireflyInfo() const { return m_arrayFireflyInfo; }
    void setArrayFireflyInfo(std::vector<Ref<Firefly>> fireflies) { m_arrayFireflyInfo = std::move(fireflies); }
    void forgetFirefly(const Firefly* firefly);

    State getState() const { return m_state; }
    Stage getStage() const { return m_stage; }
    /// From the moment it starts to gather the beam until the beam is gone.
    bool isBeaming() const { return !m_fightActive; }
    int getBonusStillNeeded() const { return m_bonusStillNeeded; }
    void setBonusStillNeeded(int count) { m_bonusStillNeeded = count; }
    ButtonControls* getButtonControls() const { return m_buttonControls; }
    void setButtonControls(Weak<ButtonControls> controls) { m_buttonControls = std::move(controls); }

private:
    static constexpr std::size_t COLUMNS = 3;

    // BossLevel9.cpp: the frame, feeding and the ending
    void restoreProgress(bool completedBefore);
    void updateCamera();
    void updateKivoFallChecking();
    void scheduleFlash(float seconds);
    void bossStageUpdate();
    bool canBeFed() const;
    void onHoldBoss();
    void addFirefly();
    void loseFireFlies();
    void swallowHero();
    void addMagnet();
    void forcePolarity();
    void shrinkMagnet();
    void fadeOutAndShrinkSprites();
    void loadNextScene();
    void fadeScreenToBlack();

    // BossLevel9Attacks.cpp
    void fight(float dt);
    void switchOnArenaMagnets();
    void stopFighting();
    void startAim();
    bool isTripleDue() const;
    void aim(float dt);
    void scatterTargets();
    void showTarget(bool show);
    void playEclairSound();
    void strike();
    void strikeOneColumn(std::size_t column);
    void strikeAllColumns();
    void thunderDidFadeIn(std::size_t column);
    void allThunderDidFadeIn();
    void hitWithLightning(std::size_t column);
    void endStrike();
    void startAbsorbEnergy();
    void startCheckBeamHit();
    void endCheckBeamHit();
    void endHugeBeam();
    void checkBeamHitKivo(float dt);

    // BossLevel9Effects.cpp
    void initImages();
    void initBolts();
    void initGlow();
    void initBeam();
    void resizeGlow();
    void fadeGlow();
    void fireHugeBeam();
    void startBeamParticle();
    void updateBeamParticle(float dt);
    void stopBeamParticles();
    void playFlowerExplodedParticle();
    void playBlueExplosionParticles();
    void playGreenExplosionParticles();
    void showHaloRingParticle();
    void removeHaloRingParticle();

    Weak<Hero> m_hero;
    Weak<ButtonControls> m_buttonControls;
    State m_state = State::Waiting;
    Stage m_stage = Stage::Singles;
    int m_bonusStillNeeded = FIREFLIES_TO_WIN;
    std::vector<Ref<Firefly>> m_arrayFireflyInfo;
    Ref<Node> m_cameraFocus;
    Ref<Magnet> m_winMagnet;
    /// The storey that the hero's fall began in.
    std::optional<std::size_t> m_fallIndex;

    float m_aimTimer = 0;
    Point m_aimPoint;
    int m_singleStrikeCount = 0;
    int m_triplesLeft = 4;
    std::size_t m_eclairCount = 0;
    bool m_magnetsOn = false;
    bool m_openPlayed = false;
    bool m_aimStarted = false;
    bool m_eclairPlayed = false;
    bool m_targetsScattered = false;
    /// False while the beam takes the place of the strikes.
    bool m_fightActive = true;
    bool m_beamCheck = false;
    bool m_beamHitDone = false;

    std::array<Ref<Sprite>, COLUMNS> m_bolts;
    std::array<Ref<Sprite>, COLUMNS> m_targets;
    Ref<Sprite> m_yellowButton;
    std::array<Ref<ParticleEmitter>, 5> m_glow;
    std::array<Ref<ParticleEmitter>, 2> m_absorb;
    Weak<Sprite> m_haloRing;
    // In the in-game layer
    Ref<Sprite> m_hugeBeam;
    Ref<ParticleEmitter> m_beamCurtain;
    std::array<Ref<ParticleEmitter>, 2> m_beamEdges;
};

} // namespace kivo
