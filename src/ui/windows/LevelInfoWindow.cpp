/*
 * Fills and runs a window with a level's firefly and flower counts, used on the world map or
 * inside a level. updateForLevel reads the save data and passes the numbers to the label setters,
 * while the button handlers report to the owner or first open a second window. Inside a level,
 * m_confirmState remembers which question is open, so one pair of answer methods serves both. The
 * parts of the form that was not built are null, hence the null checks in methods that both forms
 * use.
 */
#include "ui/windows/LevelInfoWindow.h"

#include "engine/core/Log.h"
#include "frame/SpriteManager.h"
#include "frame/util/Utilities.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "ui/Layout.h"

namespace kivo {

namespace {

constexpr int GIANT_FLOWER_LEVEL = 7;
constexpr int GIANT_FLOWER_FIREFLIES = 70;

void setShown(Menu& menu, bool shown)
{
    menu.setVisible(shown);
    menu.setTouchEnabled(shown);
}

} // namespace

LevelInfoWindow::~LevelInfoWindow()
{
    logLine("LevelInfoWindow::destroy");
}

// Minutes and seconds wrap at 60, hours do not: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 %
// 60 = 5.
std::string LevelInfoWindow::timeText(int seconds)
{
    const auto field = [](int value) { return Utilities::IntToString(value, true); };
    return field(seconds / 3600) + ":" + field(seconds / 60 % 60) + ":" + field(seconds % 60);
}

void LevelInfoWindow::updateForLevel(int level)
{
    // The list type is spelled out because the two pointers differ in type, which deduction would
    // reject.
    for (Node* caption : std::initializer_list<Node*>{m_levelTitleSprite.get(), m_levelNumber.get()}) {
        if (caption)
            caption->setVisible(m_onWorldMap);
    }

    GameSaveManager& saves = *GameSaveManager::sharedManager();
    SingleLevelSaveFile record = m_onWorldMap ? saves.retrieveSaveFileForLevel(level) : saves.activeLevelSaveFile();
    if (m_onWorldMap) {
        m_levelNumber->setString(std::to_string(level));
        setBestTimeLabelWithTime(saves.bestTimeForSlot(SAVE_SLOT, level));
    } else {
        // From 100 percent on, the replay button becomes a reset button; onPressReplay follows the
        // same flag as the caption.
        m_replayResets = saves.computePercentProgressInLevel(level, record) >= 100;
        m_replayLabel->setString(m_replayResets ? "reset" : "replay");
    }

    // The cast makes the addition run in double, and the sum is cut to an int once, at the end.
    const int fireflies = Utilities::truncateToInt(static_cast<double>(record.getNumFirefliesCollected()) +
                                                   record.getNumFirefliesDeposited());
    // Level 7 is looked up with its own number, 70; other levels use BONUS_TO_LIGHT.
    const int litFlowers = Utilities::checkInstancesOfInt1(
        level == GIANT_FLOWER_LEVEL ? GIANT_FLOWER_FIREFLIES : BONUS_TO_LIGHT, record.getDictionaryFlower());
    setFireflyLabelsWithCurrentCount(fireflies, GameSaveManager::numFirefliesForLevel(level));
    setFlowerLabelsWithCurrentCount(litFlowers, GameSaveManager::numFlowersForLevel(level));
}

void LevelInfoWindow::setFireflyLabelsWithCurrentCount(int current, int maximum)
{
    setNumber(*m_fireflies.current, current, {0.05f, 0.04f, 0.03f});
    setNumber(*m_fireflies.maximum, maximum, {0.12f, 0.15f, 0.18f});
}

void LevelInfoWindow::setFlowerLabelsWithCurrentCount(int current, int maximum)
{
    setNumber(*m_flowers.current, current, {0.05f, 0.04f, 0.03f});
    setNumber(*m_flowers.maximum, maximum, {0.12f, 0.14f, 0.18f});
}

// Picks the right edge by the length of the text: 7 takes edges[0], 70 takes edges[1] and 100
// takes edges[2]. A minus sign counts as a character, and a text of four or more keeps the edge it
// had. This relies on the label being anchored at its right side, as addTally does.
void LevelInfoWindow::setNumber(Label& label, int number, const RightEdges& edges) const
{
    const std::string text = std::to_string(number);
    if (text.size() <= edges.size())
        label.setPositionX(onPanel({edges[text.size() - 1], 0}).x);
    label.setString(text);
}

void LevelInfoWindow::setBestTimeLabelWithTime(int seconds)
{
    if (!m_bestTime)
        return;
    // Zero or less stands for no known time: the label and its two lines vanish, and the old text
    // stays in place unseen.
    const bool known = seconds > 0;
    if (known)
        m_bestTime->setString("best  " + timeText(seconds));
    m_bestTime->setVisible(known);
    for (Sprite* line : {m_bestTimeLineUpper.get(), m_bestTimeLineLower.get()}) {
        if (line)
            line->setVisible(known);
    }
}

void LevelInfoWindow::setTempSpriteVisible(bool visible)
{
    for (Sprite* sprite :
         {m_pauseTitleSprite.get(), m_pauseQuitIcon.get(), m_pauseResetIcon.get(), m_pauseContinueIcon.get()}) {
        if (sprite)
            sprite->setVisible(visible);
    }
}

void LevelInfoWindow::set_TouchEnabled(bool enabled)
{
    if (getMenu())
        getMenu()->setTouchEnabled(enabled);
}

void LevelInfoWindow::setResetEnabled(bool enabled)
{
    // Null in the pause form, whose reset button is not kept here.
    if (!m_resetItem)
        return;
    m_resetItem->setEnabled(enabled);
    // The icon is a separate sprite over the button, so it has to be tinted on its own.
    m_resetIcon->setColor(enabled ? COLOR_WHITE : ui::COLOR_UNAVAILABLE);
}

void LevelInfoWindow::show()
{
    PanelWindow::show();
    // This menu hangs in the level scene, outside the window, so the window's own visibility does
    // not reach it.
    if (m_settingsMenu)
        setShown(*m_settingsMenu, true);
}

// Uses setVisible instead of show, which would enable the hidden pause buttons and bring back the
// settings button. It needs the pause form, because the labels are used unchecked.
void LevelInfoWindow::showLevelCompleteMenuWithLivesLost(int livesLost, float seconds)
{
    m_livesLost->setString("lives lost :  " + std::to_string(livesLost));
    m_timeTaken->setString("time :  " + timeText(Utilities::truncateToInt(seconds)));
    setCompleteLayout(true);
    setVisible(true);
}

void LevelInfoWindow::setCompleteLayout(bool complete)
{
    setTitle(complete ? "level complete" : "");
    m_livesLost->setVisible(complete);
    m_timeTaken->setVisible(complete);
    setShown(*m_completeMenu, complete);

    setTempSpriteVisible(!complete);
    getMenu()->setVisible(!complete);
    // Off in both layouts; for the pause layout, show turns the row on later.
    getMenu()->setTouchEnabled(false);
    setShown(*m_settingsMenu, false);
}

/// Hidden menus take no touches anyway, so this serves both layouts.
void LevelInfoWindow::setButtonsEnabled(bool enabled)
{
    for (Menu* menu : {getMenu(), m_settingsMenu.get(), m_completeMenu.get()}) {
        if (menu)
            menu->setTouchEnabled(enabled);
    }
}

void LevelInfoWindow::levelInfoWindowWillHide()
{
    hide();
    if (m_settingsMenu)
        m_settingsMenu->setVisible(false);
    // The owner hears of it last, when the window and the settings button are already out of
    // sight.
    if (m_delegate)
        m_delegate->levelInfoWindowWillHide();
}

void LevelInfoWindow::onPressPlay()
{
    tellOwner(&LevelMapMenuDelegate::onPressPlay);
}

void LevelInfoWindow::onPressReset()
{
    // Blocks a second press while the owner handles the first; set_TouchEnabled or show lifts the
    // block.
    set_TouchEnabled(false);
    tellOwner(&LevelMapMenuDelegate::onPressReset);
}

void LevelInfoWindow::onPressOptions()
{
    // The buttons stay off until the options window closes and calls optionsWindowWillHide.
    setButtonsEnabled(false);
    ui::play(MenuSound::Accept);
    m_options->show();
}

void LevelInfoWindow::onPressReplay()
{
    if (m_replayResets)
        return onPressPauseReset();
    // The pause layout is restored before the owner is told, so the next show starts from it.
    setVisible(false);
    setCompleteLayout(false);
    tellOwner(&LevelPauseMenuDelegate::onPressReplay);
}

void LevelInfoWindow::onPressReturnToWorldMap()
{
    tellOwner(&LevelPauseMenuDelegate::onPressReturnToWorldMap);
}

ConfirmWindow* LevelInfoWindow::confirmation() const
{
    switch (m_confirmState) {
    case ConfirmState::Quit: return m_confirmReturn;
    case ConfirmState::Reset: return m_confirmReset;
    }
    return nullptr;
}

void LevelInfoWindow::ask(ConfirmState question)
{
    setButtonsEnabled(false);
    // Must be set before confirmation is called, which picks the window by this state.
    m_confirmState = question;
    confirmation()->show();
}

/// A state set from outside may name neither question, and then the answer only closes the window.
void LevelInfoWindow::onConfirmPressOk()
{
    setVisible(false);
    setButtonsEnabled(false);
    // Quitting goes through the owner, whereas a reset goes straight to the hero and is skipped
    // when there is none.
    switch (m_confirmState) {
    case ConfirmState::Quit: onPressReturnToWorldMap(); break;
    case ConfirmState::Reset:
        if (Hero* hero = SpriteManager::sharedInstance()->getKivo())
            hero->resetLevel();
        break;
    }
}

void LevelInfoWindow::onConfirmPressCancel()
{
    if (ConfirmWindow* window = confirmation())
        window->hide();
    setButtonsEnabled(true);
}

} // namespace kivo
