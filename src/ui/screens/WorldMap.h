#pragma once

#include "frame/LayerPauseResume.h"
#include "ui/windows/WindowDelegate.h"

namespace kivo {

class ColorLayer;
class ConfirmWindow;
class Label;
class Level10;
class LevelInfoWindow;
class Menu;
class MenuItem;
class MenuItemLabel;
class RenderTexture;
class Sprite;

/// The level select: a wheel that turns the chosen level to its top, and above it a view of the last level.
class WorldMap final : public LayerPauseResume, public LevelMapMenuDelegate {
public:
    static Scene* scene();
    static WorldMap* create() { return make<WorldMap>(); }

    bool init() override;
    void onEnter() override;

    int getSelectedLevel() const { return m_selectedLevel; }

    void touchesBegan(TouchSet touches) override;
    void touchesMoved(TouchSet touches) override;
    void touchesEnded(TouchSet touches) override;

    // Captions and the arrow
    void onPressContinue() { levelStartCallback(); }
    void enterLevel10();
    void onPressBack();
    void onPressMenu();
    void level10Call();

    // The windows' answers
    void onPressPlay() override;
    void onPressReset() override;
    void levelInfoWindowWillHide() override;
    void onConfirmPressOk() override;
    void onConfirmPressCancel() override;

private:
    /// What the current touch has been so far.
    struct Gesture {
        Point start = {};
        bool isTap = true;
        bool isUpright = true;
    };

    // WorldMapBuild.cpp
    void calculateLevelsUnlocked();
    void addWheel();
    void addLightMask();
    void addCaptions();
    void addArrow();
    void addWindows();
    void addVeils();

    void setMapToLevel(int level);
    void snapToLevel(int level);
    void endTouchOnWheel(Point end);
    bool isTapInTheMiddle() const;
    bool isUprightSwipe(Point end) const;
    void levelStartCallback();
    void fillLevelWindow();

    // Between the wheel and the last level's view
    void level10CallManual();
    void hideMenus() { changeView(-1, &WorldMap::show10); }
    void showMenus() { changeView(+1, &WorldMap::removeLevel10); }
    void changeView(float direction, void (WorldMap::*inTheDark)());
    void show10();
    void removeLevel10();
    void showWheelCaptions(bool shown);
    void enableTouch() { setTouchEnabled(true); }

    // When a hint would be due; the map has no picture for one.
    void updateTutorial(float elapsed);
    void setTutorialVisible(bool visible, bool animated);
    void hideTutorial();

    int m_unlockedCount = 1;
    int m_selectedLevel = 1;
    Gesture m_gesture;
    bool m_touching = false;
    bool m_level10Shown = false;

    Ref<Sprite> m_background;
    Ref<Node> m_map;
    Ref<RenderTexture> m_lightMask;
    Ref<Level10> m_level10;
    Ref<ColorLayer> m_fade;
    Ref<Label> m_levelLabel;
    Ref<MenuItem> m_levelItem;
    Ref<MenuItemLabel> m_level10Item;
    Ref<MenuItem> m_backItem;
    Ref<MenuItem> m_mainMenuItem;
    Ref<Menu> m_captionMenu;
    Ref<Menu> m_arrowMenu;
    Ref<LevelInfoWindow> m_levelWindow;
    Ref<ConfirmWindow> m_confirmWindow;

    float m_idleSeconds = 0;
    bool m_tutorialShown = false;
    bool m_tutorialNoted = false;
};

} // namespace kivo
