/*
 * Drives the level select: turning the wheel, entering a level, answering the windows and changing
 * to the last level's view. Each touch builds up m_gesture, and touchesEnded reads it together
 * with m_level10Shown to decide what the finger meant. The wheel, its label and the start of a
 * level go by m_selectedLevel, while m_unlockedCount limits what can be entered. Starting a
 * visited level opens the info window, whose answers come back through the delegate methods; an
 * unvisited one goes straight to loading. changeView swaps the two views in the dark, with the
 * layer's touch off.
 */
#include "ui/screens/WorldMap.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/RenderTexture.h"
#include "progress/GameSaveManager.h"
#include "ui/Layout.h"
#include "ui/screens/Level10.h"
#include "ui/screens/LoadingScene.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/UniverseMap.h"
#include "ui/screens/WorldMapLayout.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/LevelInfoWindow.h"

#include <algorithm>

namespace kivo {

using namespace worldmap;

namespace {

// In points.
constexpr float SWIPE_LENGTH = 60;
// Less than SWIPE_LENGTH, so a swipe that still counts as upright has drifted too little sideways
// to change the level too.
constexpr float UPRIGHT_SWIPE_SLACK = 50;

/// At every move the wheel turns by this much for each point that the finger is from where it landed.
constexpr float DEGREES_PER_DRAG_POINT = 0.01f;
// updateTutorial is scheduled once a second, so this is about eight calls without a touch.
constexpr float IDLE_SECONDS_BEFORE_HINT = 8;

} // namespace

// Needs a level of at least 1, as it indexes the rotations by level - 1. Anything above the wheel
// stops at its last level: with 10 unlocked, init lands on 9.
void WorldMap::setMapToLevel(int level)
{
    m_selectedLevel = std::min(level, LEVELS_ON_WHEEL);
    m_map->setRotation(MAP_SNAP_ROTATIONS[static_cast<std::size_t>(m_selectedLevel) - 1]);

    const bool isOpen = m_selectedLevel <= m_unlockedCount;
    m_levelLabel->setString("l e v e l   " + std::to_string(m_selectedLevel));
    m_levelItem->setColor(isOpen ? COLOR_WHITE : ui::COLOR_UNAVAILABLE);
    m_levelItem->setVisible(isOpen);

    // The way to the last level's view opens only from the wheel's last level, and only once level
    // 10 is unlocked.
    m_arrowMenu->setVisible(m_selectedLevel == LEVELS_ON_WHEEL && m_unlockedCount >= LAST_LEVEL);
    m_level10Item->setVisible(false);
}

// Wraps round at both ends: 0 becomes 9 and 10 becomes 1.
void WorldMap::snapToLevel(int level)
{
    setMapToLevel(level < 1 ? LEVELS_ON_WHEEL : level > LEVELS_ON_WHEEL ? 1 : level);
    ui::play(MenuSound::Change);
}

void WorldMap::touchesBegan(TouchSet touches)
{
    // Starts both flags at true; later moves can only clear them, so a finger that wanders off and
    // returns is no longer a tap.
    m_gesture = {touches.front()->getLocation()};
    if (!m_level10Shown) {
        hideTutorial();
        m_touching = true;
    }
}

void WorldMap::touchesMoved(TouchSet touches)
{
    const Point finger = touches.front()->getLocation();
    const float drag = m_gesture.start.x - finger.x;
    if ((m_selectedLevel == LEVELS_ON_WHEEL || m_level10Shown) && std::abs(drag) > UPRIGHT_SWIPE_SLACK)
        m_gesture.isUpright = false;
    if (m_gesture.start.distanceTo(finger) >= SWIPE_LENGTH)
        m_gesture.isTap = false;
    if (m_level10Shown || m_levelWindow->isVisible())
        return;

    // The wheel keeps to whole degrees: with the finger 200 points left of its start, 205 becomes
    // 203. Below zero it goes on from 360.
    const float rotation = std::fmod(std::trunc(m_map->getRotation() - DEGREES_PER_DRAG_POINT * drag), 360.0f);
    m_map->setRotation(rotation < 0 ? 360 : rotation);
}

void WorldMap::touchesEnded(TouchSet touches)
{
    const Point end = touches.front()->getLocation();
    if (m_levelWindow->isVisible())
        return;
    if (!m_level10Shown)
        endTouchOnWheel(end);
    else if (isTapInTheMiddle())
        runAction(act::call([this] { enterLevel10(); }));
    else if (isUprightSwipe(end) && end.y > m_gesture.start.y)
        runAction(act::call([this] { level10Call(); }));
}

void WorldMap::endTouchOnWheel(Point end)
{
    // A downward swipe pulls the wheel down and brings in the view above it; touchesEnded takes an
    // upward one to go back.
    if (isUprightSwipe(end) && end.y < m_gesture.start.y && m_selectedLevel == LEVELS_ON_WHEEL &&
        m_unlockedCount >= LAST_LEVEL)
        runAction(act::call([this] { level10Call(); }));
    if (isTapInTheMiddle())
        runAction(act::call([this] { onPressContinue(); }));

    const float drag = m_gesture.start.x - end.x;
    // More than 60 points to the left go one level on, and to the right one back. A shorter drag
    // adds 0, which still matters: it returns the wheel from wherever the drag left it to the
    // level's exact rotation.
    snapToLevel(m_selectedLevel + (drag > SWIPE_LENGTH ? 1 : drag < -SWIPE_LENGTH ? -1 : 0));
    m_idleSeconds = 0;
    m_touching = false;
}

bool WorldMap::isTapInTheMiddle() const
{
    // The touch must land near the centre, within 80 points on a window 480 wide.
    return m_gesture.isTap && m_gesture.start.distanceTo(winSize().center()) <= winSize().width / 6;
}

bool WorldMap::isUprightSwipe(Point end) const
{
    return m_gesture.isUpright && m_gesture.start.distanceTo(end) > SWIPE_LENGTH;
}

void WorldMap::enterLevel10()
{
    // Goes past the wheel's range, which setMapToLevel never does; level10Call puts it back on the
    // way out.
    m_selectedLevel = LAST_LEVEL;
    levelStartCallback();
}

void WorldMap::levelStartCallback()
{
    if (m_selectedLevel > m_unlockedCount)
        return ui::play(MenuSound::Wrong);
    m_idleSeconds = 0;
    ui::play(MenuSound::Accept);
    // A level not yet visited has nothing to show in the info window, so play starts at once.
    if (!GameSaveManager::sharedManager()->retrieveSaveFileForLevel(m_selectedLevel).getBIsLevelVisited())
        return onPressPlay();

    fillLevelWindow();
    m_levelWindow->show();
    // The captions stay off until levelInfoWindowWillHide brings them back.
    m_captionMenu->setTouchEnabled(false);
    m_captionMenu->setVisible(false);
    ui::play(MenuSound::Accept);
}

void WorldMap::fillLevelWindow()
{
    m_levelWindow->updateForLevel(m_selectedLevel);
    m_levelWindow->setResetEnabled(GameSaveManager::sharedManager()->hasRecordForLevel(m_selectedLevel));
}

void WorldMap::onPressPlay()
{
    ui::play(MenuSound::Accept);
    unschedule(&WorldMap::updateTutorial);
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(m_selectedLevel));
}

void WorldMap::onPressReset()
{
    ui::play(MenuSound::Wrong);
    m_confirmWindow->show();
}

void WorldMap::onConfirmPressOk()
{
    m_confirmWindow->hide();
    GameSaveManager::sharedManager()->wipeSavedDataForLevel(m_selectedLevel);
    ui::play(MenuSound::Accept);
    // The record is gone, so the window is filled again and its reset button follows.
    fillLevelWindow();
    m_levelWindow->set_TouchEnabled(true);
}

void WorldMap::onConfirmPressCancel()
{
    m_confirmWindow->hide();
    ui::play(MenuSound::Back);
    m_levelWindow->set_TouchEnabled(true);
}

void WorldMap::levelInfoWindowWillHide()
{
    ui::play(MenuSound::Back);
    m_captionMenu->setTouchEnabled(true);
    m_captionMenu->setVisible(true);
}

void WorldMap::onPressBack()
{
    ui::play(MenuSound::Back);
    Director::shared().replaceScene(UniverseMap::scene());
}

void WorldMap::onPressMenu()
{
    ui::play(MenuSound::Accept);
    Director::shared().replaceScene(MainMenu::scene());
}

void WorldMap::level10Call()
{
    // The arrow is back before a change of view is over, and two changes at once would leave the wheel askew.
    if (m_levelWindow->isVisible() || !isTouchEnabled())
        return;
    ui::play(MenuSound::Accept);
    m_arrowMenu->setVisible(false);
    if (!m_level10Shown)
        return level10CallManual();

    showMenus();
    // enterLevel10 may have left 10 here, while the wheel still stands at its last level.
    m_selectedLevel = LEVELS_ON_WHEEL;
    // Back to the top for the wheel's view, but hidden until removeLevel10 runs in the dark.
    m_arrowMenu->setPosition(winSize().at(ARROW_PLACE.x, ARROW_PLACE.y));
    m_arrowMenu->setRotation(0);
    m_level10Item->setVisible(false);
}

void WorldMap::level10CallManual()
{
    // The flag is set before the slide begins, so a second call does nothing. Going back, it is
    // cleared only in the dark.
    if (!std::exchange(m_level10Shown, true))
        hideMenus();
}

/// The wheel slides a window's height, up or down, while the screen fades to black and back.
void WorldMap::changeView(float direction, void (WorldMap::*inTheDark)())
{
    // Touch stays off for the whole two seconds, one to darken and one to clear. The wheel's slide
    // of 0.8 seconds ends before the swap at full black.
    setTouchEnabled(false);
    const Point slide = winSize().at(0, direction);
    m_background->runAction(act::moveBy(1.3f, slide));
    m_map->runAction(act::moveBy(0.8f, slide));
    // There is no mask once the unlocked count is past LAST_LEVEL.
    if (m_lightMask)
        m_lightMask->runAction(act::moveBy(0.8f, slide));
    m_fade->runAction(act::sequence({act::fadeIn(1), act::call([this, inTheDark] { (this->*inTheDark)(); }),
                                     act::fadeOut(1), act::call([this] { enableTouch(); })}));
}

void WorldMap::show10()
{
    m_level10Item->setVisible(true);
    addChild(m_level10, LEVEL_10_Z);
    showWheelCaptions(false);
    // A menu turns about the window's centre, which brings the arrow to the bottom edge.
    m_arrowMenu->setPosition(-winSize().at(ARROW_PLACE.x, ARROW_PLACE.y));
    m_arrowMenu->setRotation(180);
    m_arrowMenu->setVisible(true);
}

void WorldMap::removeLevel10()
{
    // The member reference keeps the view, so show10 can add the same one again.
    m_level10->removeFromParent();
    showWheelCaptions(true);
    // No check is needed: this view is reached only from the wheel's last level with level 10
    // unlocked.
    m_arrowMenu->setVisible(true);
    m_level10Shown = false;
}

void WorldMap::showWheelCaptions(bool shown)
{
    for (MenuItem* caption : {m_levelItem, m_mainMenuItem, m_backItem})
        caption->setVisible(shown);
}

void WorldMap::updateTutorial(float elapsed)
{
    // The idle time stands still while a finger is on the wheel, and endTouchOnWheel starts it
    // again from zero.
    if (m_touching)
        return;
    if (m_levelWindow->isVisible())
        hideTutorial();
    if (m_tutorialShown) {
        m_tutorialNoted = true;
        return;
    }
    m_idleSeconds += elapsed;
    if (m_idleSeconds >= IDLE_SECONDS_BEFORE_HINT) {
        setTutorialVisible(true, true);
        m_idleSeconds = 0;
    }
}

void WorldMap::setTutorialVisible(bool visible, bool animated)
{
    if (visible && !animated)
        m_tutorialShown = true;
}

void WorldMap::hideTutorial()
{
    m_tutorialNoted = false;
    setTutorialVisible(false, false);
}

} // namespace kivo
