#pragma once

#include "engine/actions/Actions.h"
#include "frame/NodePauseResume.h"
#include "objects/fireflies/FireflyCarrier.h"

namespace kivo {

class CLight;
class FlowerData;
class Label;
class Sprite;

/// Takes the hero's fireflies and lights up when it is full. The flower that brings the level to its quota sends the
/// camera to watch the exit open.
class Flower final : public NodePauseResume, public FireflyCarrierDelegate {
public:
    static Flower* create(FlowerData* data, int savedCount, int index);
    /// How much of the level's fireflies must be deposited, in percent.
    static float percentNeededToOpenForLevel(int level);
    /// Whether the running level's deposits have reached that share.
    static bool areEnoughFirefliesDeposited();

    bool initWithGameData(FlowerData* data, int savedCount, int index);
    /// An empty flower that is closed to deposits.
    bool initClosedWithGameData(FlowerData* data);

    void setOn(bool on, bool animated);
    /// Also shows or hides the glows, which live above the darkness.
    void setVisible(bool visible) override;
    bool checkFirefliesCountShouldOpenExit() const;

    void showYellowButton(bool show);
    void pressYellowButton(bool pressed);
    bool isPointCollidesWithYellowButton(Point point) const;

    void carrierDidIncrementFirefly() override;
    void carrierDidDecrementFirefly() override {}
    void carrierDidReachMaxFireflies() override;
    void carrierDidReachMinFireflies() override {}

    FireflyCarrier* getFireflyCarrier() { return &m_fireflyCarrier; }
    const FireflyCarrier* getFireflyCarrier() const { return &m_fireflyCarrier; }
    void setFireflyCarrier(const FireflyCarrier& carrier) { m_fireflyCarrier = carrier; }
    FlowerData* getFlowerData() const { return m_flowerData; }
    void setFlowerData(Ref<FlowerData> data) { m_flowerData = std::move(data); }
    Node* getBatchNodeFlowerGlow() const { return m_glows; }
    CLight* getLight() const { return m_light; }
    void setLight(Ref<CLight> light) { m_light = std::move(light); }
    bool getIsSwitchedOn() const { return m_isSwitchedOn; }
    void setIsSwitchedOn(bool on) { m_isSwitchedOn = on; }
    bool getIsShowingButton() const { return m_isShowingButton; }
    void setIsShowingButton(bool showing) { m_isShowingButton = showing; }
    bool getIsYellowButtonPressed() const { return m_isYellowButtonPressed; }
    void setIsYellowButtonPressed(bool pressed) { m_isYellowButtonPressed = pressed; }
    int getIndexInArray() const { return m_indexInArray; }
    void setIndexInArray(int index) { m_indexInArray = index; }
    bool getCanDepositFireflies() const { return m_canDepositFireflies; }
    void setCanDepositFireflies(bool can) { m_canDepositFireflies = can; }

private:
    void initAnimations();
    void initBlossom();
    void initDimGlow();
    void initYellowButton();
    void fixYellowButtonLocation();
    bool isTutorialDue() const;
    void toggleTutorial(bool on);
    void updateGlow(bool animated);
    void onSpriteBlossomLightOnAnimationDidFinish();
    void startLightAnimation();
    void updateLight(float dt);

    // The camera's trip to the exit and back, step by step.
    void setCameraTargetToLevelExit();
    void checkLevelExitIfInsideCamera();
    void triggerLevelExitOpenDelay();
    void returnCameraToKivo();
    void checkKivoIfInsideCamera();
    void resetCameraSpeedFollow();

    Ref<FlowerData> m_flowerData;
    FireflyCarrier m_fireflyCarrier;
    Ref<CLight> m_light;
    int m_indexInArray = 0;
    bool m_isSwitchedOn = false;
    bool m_isShowingButton = false;
    bool m_isYellowButtonPressed = false;
    bool m_canDepositFireflies = false;

    Ref<Sprite> m_litSprite;
    Ref<Sprite> m_unlitSprite;
    Ref<Sprite> m_blossom;
    Ref<Sprite> m_litBlossom;
    Animation m_blossomAnimation;
    // In the lights layer
    Weak<Sprite> m_dimGlow;
    Ref<Node> m_glows;
    Ref<Sprite> m_halo;
    Ref<Sprite> m_button;
    Ref<Label> m_caption;
    Ref<Sprite> m_finger;
};

} // namespace kivo
