#pragma once

#include "engine/nodes/ColorLayer.h"
#include "frame/LayerPauseResume.h"
#include "frame/PauseableObjectProtocol.h"
#include "frame/TouchPosition.h"
#include "objects/fireflies/FireflyCarrierDelegate.h"
#include "scene/GameLayerTransitionDelegate.h"

#include <optional>
#include <string_view>

namespace kivo {

class BossLevel9;
class ButtonControls;
class Flower;
class GameBackground;
class GameCamera;
class GameHUD;
class GameLevelData;
class GameLightings;
class GameWall;
class GiantFlower;
class Hero;
class LightedForeGround;
class LightsLayer;
class ParticleEmitter;
class WaterHighlights;

/// What the finger that walks the hero is doing.
enum class HoldState { Idle = -1, Undirected = 1, SlidUp = 2, SlidDown = 3 };

/// A running level: the root of its world, its frame loop, and what turns touches into the hero's moves.
class GameLayer final : public LayerPauseResume,
                        public FireflyCarrierDelegate,
                        public GameLayerTransitionDelegate,
                        public PauseableObjectProtocol {
public:
    /// The level, fully built. Null if its files are refused, which is logged.
    static Scene* sceneWithLevelNumber(int level);
    static GameLayer* createWithLevel(int level) { return make<GameLayer>(&GameLayer::initWithLevel, level); }

    ~GameLayer() override;
    bool initWithLevel(int level);
    bool loadLevel();

    void onEnter() override;
    void update(float dt) override;
    void pauseTimersForHierarchy() override;
    void resumeTimersForHierarchy() override;

    int getLevelNumber() const { return m_levelNumber; }
    GameLevelData* getGameLevelData() const { return m_levelData; }
    /// All that the camera may show; nothing leaves it.
    Rect getBoundRect() const;

    /// The root of the world, which the camera moves.
    GameBackground* getParallaxNode() const { return m_background; }
    /// The playfield, under the darkness.
    Node* getInGameLayer() const { return m_inGameLayer; }
    LightsLayer* getLightsLayer() const { return m_lightsLayer; }
    /// Hidden: what it holds is seen only through the lit foreground.
    Node* getForeGroundLayer() const { return m_foreGroundLayer; }
    LightedForeGround* getLightedForeGround() const { return m_lightedForeGround; }
    GameLightings* getLightings() const { return m_lightings; }
    GameWall* getWall() const { return m_wall; }
    GameHUD* getHUD() const { return m_hud; }
    /// Null until late in the build.
    ButtonControls* getControls() const { return m_controls; }
    /// Hangs the registry's layer of that key, if there is one, under `parent`.
    void includeInNode(Node* parent, std::string_view key, int zOrder = 0);

    /// While off, the camera is left to whoever scripts it.
    bool getEnableCameraFocusOnMagnet() const { return m_enableCameraFocusOnMagnet; }
    void setEnableCameraFocusOnMagnet(bool enabled) { m_enableCameraFocusOnMagnet = enabled; }
    HoldState getHoldState() const { return m_holdState; }
    void setHoldState(HoldState state) { m_holdState = state; }
    /// Set by the hero when it steers against its motion in the air, and read by the magnets.
    int getAirTurnMarker() const { return m_airTurnMarker; }
    void setAirTurnMarker(int marker) { m_airTurnMarker = marker; }

    /// From black and to black; each waits a second and then takes one.
    void fadeIn();
    void fadeOut();
    void fadeInDidFinish() override;
    void fadeOutDidFinish() override;
    /// Hears the end of the next fade only.
    GameLayerTransitionDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GameLayerTransitionDelegate* delegate) { m_delegate = delegate; }

    void playBGM(int level);
    void replayLevel();
    void startFinalLevelCinematic();
    void loadFinalBattleScene();

    void drawSky();

    // Fireflies and flowers (GameLayerDeposit.cpp)

    void carrierDidIncrementFirefly() override;
    void carrierDidDecrementFirefly() override;
    void carrierDidReachMaxFireflies() override;
    void carrierDidReachMinFireflies() override {}
    void checkIfLevelComplete();
    /// Lifts the darkness if they are.
    bool checkIsFlowersAllOn();
    int getNumFirefliesConsecutive() const { return m_numFirefliesConsecutive; }

    // Gestures that others end or ask about (GameLayerGestures.cpp)

    TouchCallbackResult onReleaseProjectileLaunch(const TouchPosition& touch);
    TouchCallbackResult onTapOld(const TouchPosition& touch);
    TouchCallbackResult onPressTutorialBubble(const TouchPosition& touch);
    /// Whether the touch began on a loaded tile of the scenery.
    bool isGround(const TouchPosition& touch) const;

private:
    int m_levelNumber = 0;
    Ref<GameLevelData> m_levelData;
    Ref<GameBackground> m_background;
    Ref<Node> m_inGameLayer;
    Ref<LightsLayer> m_lightsLayer;
    Ref<Node> m_foreGroundLayer;
    Ref<LightedForeGround> m_lightedForeGround;
    Ref<GameLightings> m_lightings;
    Ref<GameWall> m_wall;
    Ref<GameHUD> m_hud;
    Ref<ButtonControls> m_controls;
    Ref<ParticleEmitter> m_snowEffect;
    Ref<ParticleEmitter> m_snowFog;
    Weak<GameLayerTransitionDelegate> m_delegate;
    bool m_enableCameraFocusOnMagnet = true;
    HoldState m_holdState = HoldState::Idle;
    int m_airTurnMarker = 0;
    int m_numFirefliesConsecutive = 0;
};

} // namespace kivo
