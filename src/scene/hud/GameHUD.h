#pragma once

#include "frame/LayerPauseResume.h"
#include "scene/hud/TutorialType.h"
#include "ui/windows/WindowDelegate.h"

namespace kivo {

class ButtonControls;
class FirefliesLabel;
class LevelInfoWindow;
class LifeOrbs;
class TutorialDialog;
class TutorialHints;

/// What lies over a running level: the firefly badge, the life orbs, the pause window and the tutorials.
class GameHUD : public LayerPauseResume, public LevelPauseMenuDelegate {
public:
    static GameHUD* create() { return make<GameHUD>(); }
    /// Saves and stops the level, before it is left.
    static void doCleanup();

    bool init() override;

    /// From 0 to 3.
    virtual void setCurrentLivesAt(int lives);
    /// Ends the loss of orb `index`, counted from the right, once it has shrunk.
    void onCallFuncND(Node* orb, int index);
    LifeOrbs* getLifeOrbs() const { return m_lifeOrbs; }

    FirefliesLabel* getFirefliesLabel() const { return m_firefliesLabel; }
    void setFirefliesLabel(FirefliesLabel* label);
    /// Those that the hero carries now.
    int getCurrentFirefliesCollectedCount() const;
    void incrementFirefliesCollectedCount();
    void decrementFirefliesCollectedCount();

    LevelInfoWindow* getLevelWindow() const { return m_levelWindow; }
    void showPauseMenu();
    void showWinScreenWithPercent(int percent, int livesLost, float seconds);
    void onPressReturnToWorldMap() override;
    void levelInfoWindowWillHide() override;
    void onPressReplay() override;
    void onPressContinue() override;

    void addTutorialsForLevel(int level);
    /// Null on every level but the fifth.
    TutorialDialog* getTutorialDialog() const { return m_tutorialDialog; }
    void setTutorialDialog(TutorialDialog* dialog);
    void setButtonControls(ButtonControls* controls);
    TutorialHints* getTutorialHints() const { return m_hints; }
    /// Whether the player has yet to be shown it on this level.
    bool shouldShowTutorialWithIndex(TutorialType type) const;
    void showTutorialWithIndex(TutorialType type);
    void tutorialCallback(TutorialType type);

    // The HUD has no clock, and taps on the badge go to the level's gesture handlers.
    void setTime(float /*seconds*/) {}
    void onPressFirefliesLabel() {}

protected:
    struct Layout;

    virtual void createGameHUDObjects();
    void createPanels(const Layout& layout);

private:
    void createBadge(const Layout& layout);
    void createLevelWindow(const Layout& layout);

    Ref<FirefliesLabel> m_firefliesLabel;
    Ref<LifeOrbs> m_lifeOrbs;
    Ref<LevelInfoWindow> m_levelWindow;
    Ref<TutorialHints> m_hints;
    Ref<TutorialDialog> m_tutorialDialog;
};

/// Sizes are shares of the window, places shares of the badge.
struct GameHUD::Layout {
    const char* badgeFrame;
    float badgeSize;
    float counterScale;
    Point counterPlace;
    Size windowSize;
};

} // namespace kivo
