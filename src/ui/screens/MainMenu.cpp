/*
 * Builds the title screen and turns its button presses into scene changes or windows. Whether a
 * save file exists decides what play does, which buttons show and whether a new game needs
 * confirming. The button callbacks first ask takesPresses, which reads m_playButton, so the
 * buttons must be built before any press. Opening a window switches the picture menu's touches
 * off, and the window answers through the delegate methods. The sign-in button and the options
 * delegate are shared by all title screens, so a count of live screens decides when to let them
 * go.
 */
#include "ui/screens/MainMenu.h"

#include "engine/Director.h"
#include "engine/core/UserDefaults.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "frame/GameModeManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/host/HostBridge.h"
#include "frame/util/Utilities.h"
#include "progress/GameSaveManager.h"
#include "ui/Layout.h"
#include "ui/screens/CreditsScene.h"
#include "ui/screens/UniverseMap.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/UpdatesWindow.h"

namespace kivo {

namespace {

// BACKGROUND_Z orders a child of m_pageLayer; the other two order children of the title itself.
// The picture menu and the windows share FRONT_Z, so the windows lie on top only because they are
// added later.
enum ZOrder { BACKGROUND_Z = -3, TEXT_MENU_Z = 4, FRONT_Z = 5 };

struct Button {
    const char* picture;
    const char* pressedPicture;
    /// In fractions of the window.
    Point place;
    ui::ScreenScale scale;
};

constexpr Button PLAY{"btn_baseUp.png", "btn_baseDown.png", {0.72f, 0.3f}, {0.625f, 0.5f, 1.65f}};
// A caption is an item of its own with its base's callback, so a press on the lettering counts as
// well. In a window 1000 points high it is placed at 297, against 300 for the base.
constexpr Button PLAY_CAPTION{"btn_play.png", "btn_play.png", {0.72f, 0.297f}, {0.48f, 0.48f, 1.2f}};
constexpr Button CREDITS{"btn_credits.png", "btn_credits.png", {0.6f, 0.07f}, {0.58f, 0.5f, 1.4f}};
constexpr Button SETTINGS{"btn_settings.png", "btn_settings.png", {0.93f, 0.9f}, {0.58f, 0.5f, 1.4f}};
constexpr Button NEW_GAME{"btn_baseUp.png", "btn_baseDown.png", {0.72f, 0.18f}, {0.625f, 0.5f, 1.65f}};
constexpr Button NEW_GAME_CAPTION{"newButton_text.png", "newButton_text.png", {0.72f, 0.177f}, {0.48f, 0.48f, 1.2725f}};

constexpr char UPDATES_KEY[] = "Updates";
constexpr float UPDATES_VERSION = 1.2f;

MenuItem* createButton(const Button& button, MenuItem::Callback callback, bool visible = true)
{
    MenuItem* item = ui::imageButton(button.picture, button.pressedPicture, std::move(callback));
    item->setPosition(winSize().at(button.place.x, button.place.y));
    item->setScale(button.scale.forThisScreen());
    item->setVisible(visible);
    return item;
}

bool hasProgress()
{
    return GameSaveManager::sharedManager()->hasSaveFilePresent();
}

} // namespace

Scene* MainMenu::scene()
{
    // Construction counts the new title at once. If it replaces an older one, that one's
    // destructor still finds a live screen and leaves the delegate and the sign-in button set here
    // alone.
    MainMenu* title = create();
    Utilities::setOptionsMenuDelegate(title);
    addGoogleSignInButton();
    return ui::sceneHolding(title);
}

MainMenu::MainMenu()
{
    ++s_liveScreens;
    mainMenuCheck = true;
}

MainMenu::~MainMenu()
{
    // Replacing a title by a title takes the count from 1 to 2 and back to 1, so nothing is
    // undone. Leaving for another scene takes it from 1 to 0, and the shared state is cleared.
    if (--s_liveScreens > 0)
        return;
    mainMenuCheck = false;
    Utilities::setOptionsMenuDelegate(nullptr);
    hideGoogleSignInButton();
}

bool MainMenu::init()
{
    AudioManager::getInstance()->loadSoundsMenu();
    AudioManager::getInstance()->playBGM();
    GameModeManager::sharedManager()->setGameMode(GAME_MODE_STORY);

    m_pageLayer = LayerPauseResume::create();
    addChild(m_pageLayer);
    addBackground();
    addButtons();
    TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA8888);
    createPlayMenu();
    addWindows();
    offerUpdates();
    setTouchEnabled(true);
    return true;
}

void MainMenu::registerWithTouchDispatcher()
{
    // touchBegan always returns true, so the title claims every touch that is offered to it.
    TouchDispatcher::shared().addTargetedListener(*this, 0, true);
}

void MainMenu::addBackground()
{
    Sprite* background = ui::picture("new_bg_splash_hd.png");
    // Forces a 3:2 shape whatever the picture's own proportions: 480 points wide gives 320 high.
    forceScaleToWidth(*background, winSize().width, winSize().width * 2 / 3);
    background->setPosition(winSize().center());
    m_pageLayer->addChild(background, BACKGROUND_Z);
}

void MainMenu::addButtons()
{
    const PlayButtons play = createNewPlayButton();
    // Each caption follows its base, so that it is drawn over it.
    m_imageMenu = CustomMenu::create({play.button, play.caption,
                                      createButton(CREDITS, ui::pressing(this, &MainMenu::creditsCallback)),
                                      createButton(SETTINGS, ui::pressing(this, &MainMenu::optionsCallback)),
                                      play.newGameButton, play.newGameCaption});
    // Puts the menu's origin in the window's corner, from which the buttons' places are measured.
    m_imageMenu->setPosition({});
    addChild(m_imageMenu, FRONT_Z);
}

/// With progress to go on with, play continues it and a second button starts afresh; without, play starts afresh.
MainMenu::PlayButtons MainMenu::createNewPlayButton()
{
    // Fixed when the buttons are built; the callbacks look for the save file again at each press.
    const bool canContinue = hasProgress();
    const MenuItem::Callback newGame = ui::pressing(this, &MainMenu::newGameCallback);
    const MenuItem::Callback play = canContinue ? ui::pressing(this, &MainMenu::continueCallback) : newGame;

    m_playButton = createButton(PLAY, play);
    return {.button = m_playButton,
            .caption = createButton(PLAY_CAPTION, play),
            .newGameButton = createButton(NEW_GAME, newGame, canContinue),
            .newGameCaption = createButton(NEW_GAME_CAPTION, newGame, canContinue)};
}

/// The same choices as captions; it stays hidden.
void MainMenu::createPlayMenu()
{
    const bool canContinue = hasProgress();
    const float scale = ui::UI_SCALE.forThisScreen();
    constexpr Point UPPER{0, -1.0f / 6};
    constexpr Point LOWER{0, -2.0f / 7};

    // The usable choice takes the upper place. Without a save, continue moves down and turns grey
    // but can still be pressed, and continueCallback then answers with the wrong sound.
    MenuItem* resume = ui::caption("c o n t i n u e", canContinue ? UPPER : LOWER, scale,
                                   ui::pressing(this, &MainMenu::continueCallback));
    resume->setColor(canContinue ? COLOR_WHITE : ui::COLOR_UNAVAILABLE);
    m_textMenu = CustomMenu::create(
        {ui::caption("n e w   g a m e", canContinue ? LOWER : UPPER, scale,
                     ui::pressing(this, &MainMenu::newGameCallback)),
         resume, ui::caption("b a c k", {0, -0.4f}, scale, ui::pressing(this, &MainMenu::backCallback))});
    m_textMenu->setVisible(false);
    addChild(m_textMenu, TEXT_MENU_Z);
}

void MainMenu::addWindows()
{
    // Both windows are made once and then shown and hidden, with this screen as their delegate.
    m_confirmWindow = ConfirmWindow::create();
    m_confirmWindow->createConfirmWindowWithPrompt(ConfirmPrompt::Restart, ConfirmButtonStyle::Standard, this);
    m_confirmWindow->fitToScreen();
    addChild(m_confirmWindow, FRONT_Z);

    m_optionsWindow = OptionsWindow::create();
    m_optionsWindow->createOptionsWindowWithDelegate(this, true);
    m_optionsWindow->fitToScreen();
    addChild(m_optionsWindow, FRONT_Z);
}

void MainMenu::offerUpdates()
{
    // With nothing stored the value is -1, which is below 1.2, so the window is shown and 1.2 is
    // saved. The next start finds 1.2 >= 1.2 and returns; raising UPDATES_VERSION offers the
    // window again.
    if (UserDefaults::shared().getFloat(UPDATES_KEY, -1) >= UPDATES_VERSION)
        return;
    UpdatesWindow::showWithDelegate(this);
    UserDefaults::shared().setFloat(UPDATES_KEY, UPDATES_VERSION);
}

void MainMenu::newGameCallback()
{
    if (!takesPresses())
        return;
    // A new game wipes the save, so an existing one is only given up after the confirm window.
    if (hasProgress())
        openWindow(*m_confirmWindow);
    else
        startNewGame();
}

void MainMenu::continueCallback()
{
    if (!takesPresses())
        return;
    const bool canContinue = hasProgress();
    if (canContinue)
        Director::shared().replaceScene(UniverseMap::create());
    ui::play(canContinue ? MenuSound::Accept : MenuSound::Wrong);
}

void MainMenu::creditsCallback()
{
    // openFrom removes this screen's children, but m_playButton is a Ref, so takesPresses can
    // still read it until the screen dies.
    if (takesPresses())
        CreditsScene::openFrom(*this);
}

void MainMenu::optionsCallback()
{
    if (takesPresses())
        openWindow(*m_optionsWindow);
}

void MainMenu::openWindow(PanelWindow& window)
{
    setTouchEnabled(false);
    // Keeps the buttons behind the window from answering. onConfirmPressCancel and
    // optionsWindowWillHide switch the menu on again.
    m_imageMenu->setTouchEnabled(false);
    window.show();
    ui::play(MenuSound::Accept);
}

void MainMenu::startNewGame()
{
    // Wiped before the map is built, so that the map starts without the old save.
    GameSaveManager::sharedManager()->wipeSavedData();
    Director::shared().replaceScene(UniverseMap::scene());
    ui::play(MenuSound::Accept);
}

void MainMenu::onConfirmPressOk()
{
    // The picture menu stays off here, unlike after a cancel, because this screen is about to be
    // replaced.
    m_confirmWindow->hide();
    startNewGame();
    GameSaveManager::sharedManager()->triggerStartNewGameAfterCompletion();
}

void MainMenu::onConfirmPressCancel()
{
    m_confirmWindow->hide();
    ui::play(MenuSound::Back);
    m_imageMenu->setTouchEnabled(true);
}

void MainMenu::backCallback()
{
    m_imageMenu->setTouchEnabled(true);
    m_optionsClosed = false;
    ui::play(MenuSound::Back);
}

void MainMenu::optionsWindowWillHide()
{
    m_imageMenu->setTouchEnabled(true);
    m_optionsClosed = true;
}

} // namespace kivo
