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
class Firefly;
class FireflyCarrier;
class GameHUD;
class GameLevelData;
class GameLightings;
class GameWall;
class GiantFlower;
class Hero;
class LightedForeGround;
class LightsLayer;
class Magnet;
class ParticleEmitter;
class WaterHighlights;

/// The tag by which the playfield knows the director of level 10.
inline constexpr int BOSS_10_TAG = 5318008;

/// What the finger that walks the hero is doing. A stroke is named by the angle a = 180° - the step's direction: a
/// step to the right has a = 180, one to the left a = 0, and a step straight up (a = 90) keeps the state it found.
enum class HoldState { Idle = -1, Undirected = 1, StrokeAbove90 = 2, StrokeBelow90 = 3 };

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
    void onExit() override;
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
    WaterHighlights* getWaterHighlights() const { return m_waterHighlights; }
    /// Null until late in the build.
    ButtonControls* getControls() const { return m_controls; }

    // The build makes all of these itself (extras/GameLayerSetters.cpp)
    void setGameLevelData(GameLevelData* data);
    void setParallaxNode(GameBackground* background);
    void setInGameLayer(Node* layer);
    void setLightsLayer(LightsLayer* layer);
    void setForeGroundLayer(Node* layer);
    void setLightedForeGround(LightedForeGround* foreground);
    void setLightings(GameLightings* lightings);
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

    // Fireflies and flowers (GameLayerDeposit.cpp)

    void carrierDidIncrementFirefly() override;
    void carrierDidDecrementFirefly() override;
    void carrierDidReachMaxFireflies() override;
    void carrierDidReachMinFireflies() override {}
    /// As if the deposit button were let go; this allows pausing and resuming again.
    void endDeposit();
    void checkIfLevelComplete();
    /// Lifts the darkness if they are.
    bool checkIsFlowersAllOn();
    int getNumFirefliesConsecutive() const { return m_numFirefliesConsecutive; }
    void setNumFirefliesConsecutive(int count) { m_numFirefliesConsecutive = count; }

    // Gestures that others end or ask about (GameLayerGestures.cpp)

    TouchCallbackResult onReleaseProjectileLaunch(const TouchPosition& touch);
    TouchCallbackResult onTapOld(const TouchPosition& touch);
    TouchCallbackResult onPressTutorialBubble(const TouchPosition& touch);
    /// Whether the touch began on a loaded tile of the scenery.
    bool isGround(const TouchPosition& touch) const;

private:
    // The frame (GameLayer.cpp)
    void steerHero();
    void keepHeroInBounds();
    void aimCamera();
    void moveWithCamera(float dt);
    void updateParallax();
    void streamTextures();
    void initialTextureDidFinishLoading();
    void cullObjects();
    Magnet* snappedMagnet() const;

    // The build (GameLayerBuild.cpp)
    void createLayers();
    bool readLevel();
    void createBackground();
    void createHero();
    void createHUD();
    void createWalls();
    void createEnemies();
    void createDarkness();
    void createCollectibles();
    void createMachines();
    void initializeCamera();
    void drawSky();
    void specificLevelAdjustments();
    void placeHeroAtSpawnPoint();
    void handOutControls();
    void fillCullingList();
    void spawnFirefliesInEnemies();
    void startSounds();
    Point startPoint() const;

    // Walking, jumping and tapping (GameLayerGestures.cpp)
    void initializeControls();
    TouchCallbackResult onTapFirefliesLabel(const TouchPosition& touch);
    TouchCallbackResult onFlickKivo(const TouchPosition& touch);
    TouchCallbackResult tapHoldCallback(const TouchPosition& touch);
    TouchCallbackResult tapHoldSlideCallback(const TouchPosition& touch);
    TouchCallbackResult tapHoldReleaseCallback(const TouchPosition& touch);
    TouchCallbackResult onTap(const TouchPosition& touch);
    bool isHeroFreeToMove() const;
    bool completesFlick(const TouchPosition& touch);
    void checkHoldJump(const TouchPosition& touch);
    void reachForAnyMagnet();

    // Launches and throws (GameLayerAiming.cpp)
    TouchCallbackResult onPointProjectileLaunch(const TouchPosition& touch);
    TouchCallbackResult onSlideProjectileLaunch(const TouchPosition& touch);
    TouchCallbackResult onPointKivoLaunch(const TouchPosition& touch);
    TouchCallbackResult onSlideKivoLaunch(const TouchPosition& touch);
    TouchCallbackResult onReleaseKivoLaunch(const TouchPosition& touch);
    void stretchHero(const Magnet& magnet, Point direction, Point finger);

    // Deposits (GameLayerDeposit.cpp)
    TouchCallbackResult onPointFlower(const TouchPosition& touch);
    TouchCallbackResult onReleaseFlower(const TouchPosition& touch);
    bool pressFlowerButtonAt(Point point);
    void onDepositFireflies();
    void startBurst(const FireflyCarrier& flower);
    void updateGameHUD();
    FireflyCarrier* carrierBeingFilled() const;
    void playKivoToFlowerFireflyAnimationWithFlowerPoint(Point flower);
    void onPlayKivoToFlowerFireflyAnimationWithFlowerPointFinish(Firefly& firefly);

    int m_levelNumber = 0;
    Ref<GameLevelData> m_levelData;
    Ref<Hero> m_hero;

    Ref<GameBackground> m_background;
    Ref<Node> m_skyLayer;
    Ref<Node> m_inGameLayer;
    Ref<LightsLayer> m_lightsLayer;
    Ref<Node> m_foreGroundLayer;
    Ref<LightedForeGround> m_lightedForeGround;
    Ref<GameLightings> m_lightings;
    Ref<WaterHighlights> m_waterHighlights;
    Ref<GameWall> m_wall;
    Ref<GameHUD> m_hud;
    Ref<ButtonControls> m_controls;
    Ref<ColorLayer> m_fadeLayer;

    // On the levels that have them
    Ref<ParticleEmitter> m_snowEffect;
    Ref<ParticleEmitter> m_snowFog;
    Ref<GiantFlower> m_giantFlower;
    Ref<BossLevel9> m_levelNineBoss;

    Weak<GameLayerTransitionDelegate> m_delegate;
    bool m_firstFrame = true;
    bool m_enableCameraFocusOnMagnet = true;
    int m_airTurnMarker = 0;

    HoldState m_holdState = HoldState::Idle;
    /// The direction of the held finger's last step.
    Point m_holdVector;
    /// Where the finger's current sideways and upward strokes began, on screen.
    std::optional<Point> m_holdOrigin;
    std::optional<Point> m_flickOrigin;
    /// Whether letting go now would launch or throw, rather than cancel.
    bool m_aimBeyondReach = false;

    Ref<Flower> m_depositFlower;
    int m_numFirefliesConsecutive = 0;
    bool m_hoarderGranted = false;
    /// Whether the level had been completed before this visit.
    bool m_levelUnlocked = false;
};

} // namespace kivo
