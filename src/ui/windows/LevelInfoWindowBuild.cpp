/*
 * Builds the parts of the level window in its two forms. Both start with
 * createBaseInfoWindowWithTitle, which stores the owner and lays down the veil, the panel and the
 * counts, because positions are fractions of the panel and need its size. The world map form then
 * adds a level number, a best time and three buttons. The pause form adds its buttons, the
 * settings button, the level-complete layout, two questions and the options window, and ends by
 * selecting the pause layout.
 */
#include "engine/Director.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "frame/SpriteManager.h"
#include "scene/GameLayer.h"
#include "ui/Layout.h"
#include "ui/windows/LevelInfoWindow.h"

namespace kivo {

namespace {

// On the world map the button bases lie at 1 and their icons at 2, so a picture stays above its
// button. The options window at 3 covers the icons, and the reset question is as high as the
// level-complete menu, from which it can also be opened.
enum ZOrder {
    TITLE_Z = 1,
    MENU_Z = 1,
    ICON_Z = 2,
    CONFIRM_QUIT_Z = 2,
    OPTIONS_Z = 3,
    COMPLETE_MENU_Z = 5,
    CONFIRM_RESET_Z = 5
};
/// In the level scene.
constexpr int SETTINGS_Z = 100;

// The row of buttons, in fractions of the panel.
constexpr Point LEFT_BUTTON{-0.24f, -0.25f};
// The three places are 0.25 apart: -0.24, 0.01 and 0.26.
constexpr Point MIDDLE_BUTTON{0.01f, -0.25f};
constexpr Point RIGHT_BUTTON{0.26f, -0.25f};

/// Dims the screen behind the window: far larger than it, however the window is scaled.
ColorLayer* createVeil()
{
    ColorLayer* veil = ColorLayer::create({0, 0, 0, 120});
    veil->setScale(17.5f);
    veil->setPosition(winSize().center());
    return veil;
}

} // namespace

void LevelInfoWindow::createBaseInfoWindowWithTitle(const std::string& title, WindowDelegate* owner)
{
    m_delegate = owner;
    addChild(createVeil());
    // Sets the size that onPanel multiplies by, so it has to come before the parts placed by
    // fractions.
    addPanel();
    m_title = add(ui::label(title), {0.02f, 0.33f});
    m_flowers = addTally("new_icon_trees_hd.png", 0.17f, 0.12f);
    m_fireflies = addTally("new_icon_fireflies_hd.png", 0.02f, -0.01f);
}

LevelInfoWindow::Tally LevelInfoWindow::addTally(const char* icon, float iconY, float textY)
{
    // With the anchor at the right side, the x given here is where the text ends; setNumber moves
    // the labels on that basis.
    const auto addText = [&](const char* text, float rightEdge) {
        Label* label = add(ui::label(text), {rightEdge, textY});
        label->setAnchorPoint({1, 0.1f});
        return label;
    };
    add(ui::picture(icon), {-0.14f, iconY});
    Label* slash = addText("/", 0.08f);
    // The current number ends at 0.05, left of the slash's 0.08, and the maximum ends at 0.14. The
    // "00" texts are replaced when the counts are set.
    return {.current = addText("00", 0.05f), .slash = slash, .maximum = addText("00", 0.14f)};
}

void LevelInfoWindow::createLevelMapMenuWithDelegate(LevelMapMenuDelegate* owner)
{
    // The title stays empty because a picture and the level number take its place.
    createBaseInfoWindowWithTitle("", owner);
    m_onWorldMap = true;

    m_levelTitleSprite = add(ui::picture("t_Level.png"), {-0.05f, 0.3f});
    m_levelNumber = add(ui::label(""), {0.13f, 0.3f});
    m_levelNumber->setScale(2.8f);
    addBestTime();

    // Pictures share their places with the buttons made below, which carry the presses.
    add(ui::picture("btn_back.png"), LEFT_BUTTON, ICON_Z)->setScale(0.56f);
    add(ui::picture("new_btn_continue_hd.png"), RIGHT_BUTTON, ICON_Z);
    m_resetIcon = add(ui::picture("new_btn_reset_hd.png"), MIDDLE_BUTTON, ICON_Z);
    m_resetItem = createButton(MIDDLE_BUTTON, ui::pressing(this, &LevelInfoWindow::onPressReset));
    addMenu({createButton(LEFT_BUTTON, ui::pressing(this, &LevelInfoWindow::levelInfoWindowWillHide)), m_resetItem,
             createButton(RIGHT_BUTTON, ui::pressing(this, &LevelInfoWindow::onPressPlay))},
            MENU_Z);
}

void LevelInfoWindow::addBestTime()
{
    m_bestTimeLineUpper = add(ui::picture("new_line_hd.png"), {0, -0.06f});
    m_bestTimeLineLower = add(ui::picture("new_line_hd.png"), {0, -0.16f});
    m_bestTime = add(ui::label("000000000"), {0.1f, -0.12f});
    m_bestTime->setAnchorPoint({1, 0.5f});
    // Hides the row with its filler text until updateForLevel supplies a time.
    setBestTimeLabelWithTime(0);
}

void LevelInfoWindow::createLevelPauseMenuWithDelegate(LevelPauseMenuDelegate* owner, float optionsScaleX,
                                                       float optionsScaleY)
{
    // Comes first, ahead of the pictures that the calls below create.
    TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA8888);
    createBaseInfoWindowWithTitle("", owner);
    addPauseButtons();
    addSettingsButton();
    addCompleteLayout();
    m_confirmReturn = addConfirmation(ConfirmState::Quit, CONFIRM_QUIT_Z);
    m_confirmReset = addConfirmation(ConfirmState::Reset, CONFIRM_RESET_Z);

    m_options = add(OptionsWindow::create(), {}, OPTIONS_Z);
    // This window becomes the owner, so closing the options gives it back its buttons through
    // optionsWindowWillHide.
    m_options->createOptionsWindowWithDelegate(this);
    m_options->setScaleXY(optionsScaleX, optionsScaleY);
    // Has to stay last: it uses the menus and labels made above without null checks.
    setCompleteLayout(false);
}

void LevelInfoWindow::addPauseButtons()
{
    m_pauseTitleSprite = add(ui::picture("new_t_gamepaused_hd.png"), {0.01f, 0.31f}, TITLE_Z);
    m_pauseQuitIcon = add(ui::picture("new_btn_quit_hd.png"), LEFT_BUTTON, ICON_Z);
    m_pauseResetIcon = add(ui::picture("new_btn_reset_hd.png"), MIDDLE_BUTTON, ICON_Z);
    m_pauseContinueIcon = add(ui::picture("new_btn_continue_hd.png"), RIGHT_BUTTON, ICON_Z);
    // The middle and left buttons open a question first, while the right one closes the window at
    // once.
    addMenu({createButton(LEFT_BUTTON, ui::pressing(this, &LevelInfoWindow::onPressReturnToWorldMapWillConfirm)),
             createButton(RIGHT_BUTTON, ui::pressing(this, &LevelInfoWindow::levelInfoWindowWillHide)),
             createButton(MIDDLE_BUTTON, ui::pressing(this, &LevelInfoWindow::onPressPauseReset))});
}

void LevelInfoWindow::addSettingsButton()
{
    constexpr char PICTURE[] = "new_btn_settings_hd.png";
    // The same picture serves both states of the button.
    m_settingsMenu =
        CustomMenu::create({ui::imageButton(PICTURE, PICTURE, ui::pressing(this, &LevelInfoWindow::onPressOptions))});
    // Placed by fractions of the screen, not of the panel, because its parent is the level scene.
    m_settingsMenu->setPosition(winSize().at(0.92f, 0.88f));
    SpriteManager::sharedInstance()->getGameLayer()->addChild(m_settingsMenu, SETTINGS_Z);
}

void LevelInfoWindow::addCompleteLayout()
{
    // Both texts are fillers that showLevelCompleteMenuWithLivesLost overwrites.
    m_livesLost = add(ui::label("lives lost:"), {0, -0.25f});
    m_timeTaken = add(ui::label("time : "), {0, -0.15f});
    // Not added on its own: it enters the scene as the caption of the replay item below.
    m_replayLabel = ui::label("replay");

    const auto item = [this](Label* text, float x, void (LevelInfoWindow::*handler)()) {
        CustomMenuItemLabel* caption = CustomMenuItemLabel::create(text, ui::pressing(this, handler));
        // The item gets its place on the panel here, so the menu that holds it is added without an
        // offset.
        caption->setPosition(onPanel({x, -0.35f}));
        return caption;
    };
    // Despite its caption, this button returns to the world map, where the owner takes over.
    m_completeMenuContinue = item(ui::label("next level"), 0.3f, &LevelInfoWindow::onPressReturnToWorldMap);
    m_completeMenu = add(
        CustomMenu::create({item(m_replayLabel, -0.3f, &LevelInfoWindow::onPressReplay), m_completeMenuContinue.get()}),
        {}, COMPLETE_MENU_Z);
}

// Both windows answer to the same two methods of this object, which tell them apart by
// m_confirmState and not by the sender.
ConfirmWindow* LevelInfoWindow::addConfirmation(ConfirmState question, int zOrder)
{
    ConfirmWindow* window = add(ConfirmWindow::create(), {}, zOrder);
    if (question == ConfirmState::Quit)
        window->createConfirmWindowWithPrompt(ConfirmPrompt::Return, ConfirmButtonStyle::Quit, this);
    else
        window->createConfirmWindowWithPrompt(ConfirmPrompt::Restart, ConfirmButtonStyle::Standard, this);
    return window;
}

} // namespace kivo
