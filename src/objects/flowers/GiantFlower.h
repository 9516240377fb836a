#pragma once

#include "frame/NodePauseResume.h"
#include "objects/fireflies/FireflyCarrier.h"
#include "scene/GameLayerTransitionDelegate.h"

#include <array>

namespace kivo {

class CLight;
class SheetSprite;
class Sprite;

/// Level 7's only flower. It takes all the level's fireflies and then switches on the magnets that lead to the exit.
class GiantFlower final : public NodePauseResume, public FireflyCarrierDelegate, public GameLayerTransitionDelegate {
public:
    static GiantFlower* create(Point position) { return make<GiantFlower>(&GiantFlower::initWithPosition, position); }

    bool initWithPosition(Point position);

    void setOn(bool on, bool animated);
    void setAllMagnetsIsOn(bool on);
    void showYellowButton(bool show);
    bool checkFirefliesCountShouldOpenExit() const;
    /// The last leg of the camera's trip; it resumes the game.
    void returnCameraToKivo();

    /// Shows the way to the exit a second after the hero can jump.
    void checkIfRunTutorial();
    void initLight();
    void startLightAnimation();

    void carrierDidIncrementFirefly() override { updateGlow(); }
    void carrierDidDecrementFirefly() override {}
    void carrierDidReachMaxFireflies() override;
    void carrierDidReachMinFireflies() override {}
    void fadeInDidFinish() override;
    void fadeOutDidFinish() override {}

    FireflyCarrier* getFireflyCarrier() { return &m_fireflyCarrier; }
    const FireflyCarrier* getFireflyCarrier() const { return &m_fireflyCarrier; }
    void setFireflyCarrier(const FireflyCarrier& carrier) { m_fireflyCarrier = carrier; }
    Node* getBatchNodeFlowerGlow() const { return m_glows; }
    /// Null unless `initLight` has run.
    CLight* getLight() const { return m_light; }
    bool getBIsSwitchedOn() const { return m_isSwitchedOn; }
    void setBIsSwitchedOn(bool on) { m_isSwitchedOn = on; }
    bool getBIsShowingYellowButton() const { return m_isShowingYellowButton; }
    void setBIsShowingYellowButton(bool showing) { m_isShowingYellowButton = showing; }
    bool getBIsFirstSeqTutorialDone() const { return m_isFirstSeqTutorialDone; }
    void setBIsFirstSeqTutorialDone(bool done) { m_isFirstSeqTutorialDone = done; }
    bool getBIsTutorialRunning() const { return m_isTutorialRunning; }
    void setBIsTutorialRunning(bool running) { m_isTutorialRunning = running; }

private:
    void initSprites();
    void initGrass();
    void replaySavedDeposits();
    void updateGlow();
    void showLit(bool lit);
    void growGrass();
    void updateLight(float dt);

    // The camera's trip to the exit, the flower and the hero, step by step.
    void runTutorial() { setCameraTargetToLevelExit(); }
    void setCameraTargetToLevelExit();
    void checkLevelExitIfInsideCamera();
    void setCameraToGiantFlower();
    void checkIfSelfInsidePosition();
    void showTutorial() { returnCameraToKivo(); }
    void resetCameraSpeedFollow();

    FireflyCarrier m_fireflyCarrier;
    Ref<CLight> m_light;
    bool m_isSwitchedOn = false;
    /// False while the saved deposits are replayed, which must show no fireworks.
    bool m_isLive = false;
    bool m_isShowingYellowButton = false;
    bool m_isFirstSeqTutorialDone = false;
    bool m_isTutorialRunning = false;

    Ref<Sprite> m_litSprite;
    Ref<Sprite> m_unlitSprite;
    std::array<Ref<SheetSprite>, 2> m_grass;
    // In the lights layer
    Ref<Node> m_glows;
    Ref<Sprite> m_halo;
    Ref<Sprite> m_button;
};

} // namespace kivo
