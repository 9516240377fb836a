#pragma once

#include "frame/LayerPauseResume.h"
#include "ui/CustomMenu.h"
#include "ui/Layout.h"
#include "ui/windows/WindowDelegate.h"

#include <array>

namespace kivo {

class ConfirmWindow;
class Label;
class OptionsWindow;
class PanelWindow;
class ParticleEmitter;

/// The title screen: play, new game, credits and settings.
class MainMenu final : public LayerPauseResume, public OptionMenuDelegate {
public:
    /// True while any title screen exists.
    static inline bool mainMenuCheck = false;

    static Scene* scene();
    static MainMenu* create() { return make<MainMenu>(); }
    /// Scales each axis on its own, to `width` by `height` points.
    static void forceScaleToWidth(Node& node, float width, float height) { ui::stretch(node, {width, height}); }

    MainMenu();
    ~MainMenu() override;
    bool init() override;

    void newGameCallback();
    void continueCallback();
    void creditsCallback();
    void optionsCallback();

    void onConfirmPressOk() override;
    void onConfirmPressCancel() override;
    void optionsWindowWillHide() override;
    void updateWindow() override { createPlayMenu(); }

    bool touchBegan(Touch& /*touch*/) override { return true; }

    // A page for each game mode, and aids for tuning the layout (extras/MainMenuPages.cpp). No button leads to them.

    void loadScreenSpecific(int page);
    void moveLeftCallBack() { slideToPage(m_page - 1); }
    void moveRightCallBack() { slideToPage(m_page + 1); }
    void menuInvisibleCallback();
    void showMore();
    void updatesWindowWillHide();
    void enableTouch();
    void backCallback();
    void onNewGame();
    void gameCenterCallback() {}
    void playReverseGravitySnowLikeParticles();
    ParticleEmitter* getEmmitter() const { return m_emitter; }
    void setEmmitter(ParticleEmitter* emitter);
    static Point locationFromTouch(const Touch& touch) { return touch.getLocation(); }

    void setTunedItem(Node* item) { m_tunedItem = item; }
    void moveLeftCallback() { nudgeTunedItem({-1, 0}); }
    void moveRightCallback() { nudgeTunedItem({1, 0}); }
    void moveUpCallback() { nudgeTunedItem({0, 1}); }
    void moveDownCallback() { nudgeTunedItem({0, -1}); }
    void increaseCallback() { setTuningStep(m_tuningStep + 1); }
    void decreaseCallback() { setTuningStep(m_tuningStep - 1); }
    /// The tuned item's position in fractions of the window.
    Point traceItemPosition() const;

private:
    enum Page { STORY_PAGE, CHALLENGE_PAGE, BLUE_FIREFLY_PAGE, PAGE_COUNT };

    void registerWithTouchDispatcher() override;

    struct PlayButtons {
        MenuItem* button;
        MenuItem* caption;
        MenuItem* newGameButton;
        MenuItem* newGameCaption;
    };

    void addBackground();
    void addButtons();
    PlayButtons createNewPlayButton();
    void createPlayMenu();
    void addWindows();
    void offerUpdates();

    bool takesPresses() const { return m_playButton->getOpacity() > 0 && !m_busy; }
    void openWindow(PanelWindow& window);
    static void startNewGame();

    void addChallengePage(Node& page);
    void addBlueFireflyPage(Node& page);
    void slideToPage(int page);
    void nudgeTunedItem(Point direction);
    void setTuningStep(int step);

    /// A rebuilt title screen is made before the old one dies, so for a moment there are two.
    static inline int s_liveScreens = 0;

    Ref<Layer> m_pageLayer;
    Ref<MenuItem> m_playButton;
    Ref<CustomMenu> m_imageMenu;
    Ref<CustomMenu> m_textMenu;
    Ref<ConfirmWindow> m_confirmWindow;
    Ref<OptionsWindow> m_optionsWindow;
    bool m_busy = false;
    bool m_optionsClosed = false;

    int m_page = STORY_PAGE;
    std::array<Ref<Node>, PAGE_COUNT> m_pages;
    Ref<Node> m_smoke;
    Ref<ParticleEmitter> m_emitter;
    Weak<Node> m_tunedItem;
    Ref<Label> m_tuningLabel;
    int m_tuningStep = 1;
};

} // namespace kivo
