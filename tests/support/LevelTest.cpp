/*
 * Plays a level through simulated touches, stepping the game frame by frame until it reaches the
 * state a test wants. Entering, reloading and pack levels go through `load`, which shows the
 * loading scene and waits until a game layer has replaced it. A walk holds `WALKING_FINGER` while
 * other gestures use finger 0, so both can be down at once. `m_walkingFinger` and `m_finger`
 * remember where those fingers are, because later moves and releases start from there.
 */
#include "support/LevelTest.h"

#include "engine/Director.h"
#include "frame/GameManager.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/GamePolarized.h"
#include "scene/GameCamera.h"
#include "scene/input/ButtonControls.h"
#include "ui/screens/LoadingScene.h"
#include "ui/windows/LevelInfoWindow.h"

namespace kivo::test {
namespace {

/// Clear of the hero, the joystick and the pause corner.
Point emptySpot()
{
    return winSize().at(0.4f, 0.02f);
}

} // namespace

void LevelTest::enter(const LevelFixture& fixture, int level)
{
    // `game()` launches the game if none is running, so the assets folder exists before the files
    // go into it.
    fixture.write(game().assets().path(), level);
    load(level);
}

void LevelTest::enterPackLevel(int level)
{
    if (!m_game)
        launch({.wholePack = true});
    load(level);
}

void LevelTest::load(int level)
{
    m_level = level;
    // The walking finger is lifted while the old level is still there, so no held finger carries
    // over into the new one.
    stopWalking();
    game().show(LoadingScene::sceneWithLevel(level));
    // The loading scene may also give way to something other than a level, hence the second check.
    if (!runUntil([&] { return !game().find<LoadingScene>(); }) || !game().find<GameLayer>())
        throw std::runtime_error("level " + std::to_string(level) + " did not load");
    frame();
}

void LevelTest::quit()
{
    stopWalking();
    hud().onPressReturnToWorldMap();
    frame();
    if (!runUntil([&] { return !game().find<LoadingScene>(); }))
        throw std::runtime_error("the world map did not load");
}

GameCamera& LevelTest::camera()
{
    return *GameCamera::sharedCamera();
}

bool LevelTest::isPaused()
{
    return GameManager::sharedManager()->getBIsGamePaused();
}

void LevelTest::giveFireflies(int count)
{
    for (int i = 0; i < count; ++i)
        hud().incrementFirefliesCollectedCount();
}

void LevelTest::land()
{
    // `runUntil` tests its condition before running a frame. These three frames keep an `OnGround`
    // from before a teleport or jump from counting as the landing.
    run(3 * TestGame::FRAME);
    if (!runUntil([] { return hero().getState() == HeroState::OnGround; }, 10))
        throw std::runtime_error("the hero did not land");
}

void LevelTest::teleport(Point world)
{
    hero().setPosition(world);
    hero().setSpeed({});
    // `onScreen` converts through the camera, so touches aimed at the hero depend on the camera
    // following it here.
    camera().setPosition(world);
}

Point LevelTest::onScreen(Point world)
{
    return camera().convertWorldToCam(world);
}

void LevelTest::wakeControls()
{
    const GameScreenInput& input = *level().getControls()->getScreenInput();
    // The swallowed touch is spent by finger 6, which neither a walk (5) nor a press (0) uses.
    if (input.getIsEnabled() && input.getIgnoreNewTouches()) {
        game().down(emptySpot(), WALKING_FINGER + 1);
        game().up(emptySpot(), WALKING_FINGER + 1);
    }
}

void LevelTest::press(Point screen)
{
    wakeControls();
    m_finger = screen;
    game().down(screen);
}

void LevelTest::letGo()
{
    game().up(m_finger);
}

void LevelTest::startWalking(int direction)
{
    // A hold ends with a pause, a snap or a respawn, so the finger has to come down anew.
    if (level().getHoldState() == HoldState::Idle)
        stopWalking();
    if (!m_walkingFinger) {
        wakeControls();
        m_walkingFinger = emptySpot();
        game().down(*m_walkingFinger, WALKING_FINGER);
    }
    // Two moves of 4% of the width each: in a window 1280 wide the finger goes from x = 512 to
    // 614.4 for +1. A later call continues from where the finger is.
    for (int step = 0; step < 2; ++step) {
        m_walkingFinger->x += static_cast<float>(direction) * 0.04f * winSize().width;
        game().move(*m_walkingFinger, WALKING_FINGER);
    }
}

void LevelTest::stopWalking()
{
    // The exchange empties `m_walkingFinger` as it reads it, so a second call does nothing.
    if (m_walkingFinger)
        game().up(*std::exchange(m_walkingFinger, std::nullopt), WALKING_FINGER);
}

void LevelTest::walk(int direction, float seconds)
{
    startWalking(direction);
    run(seconds);
    stopWalking();
}

void LevelTest::jump()
{
    const bool walking = m_walkingFinger.has_value();
    const int finger = walking ? WALKING_FINGER : 0;
    const Point start = m_walkingFinger.value_or(emptySpot());
    if (!walking)
        press(start);
    // In a window 720 high this dips 7.2 pixels, returns, flicks up 72 and returns. Ending at
    // `start` keeps the stored position of a walking finger correct.
    game().move(start - winSize().at(0, 0.01f), finger);
    game().move(start, finger);
    game().move(start + winSize().at(0, 0.1f), finger);
    game().move(start, finger);
    if (!walking)
        letGo();
    frame();
}

void LevelTest::tap()
{
    wakeControls();
    game().tap(emptySpot());
}

void LevelTest::aim(Point direction)
{
    press(onScreen(require(hero().getSnappedTo(), "a snapped hero").getPosition()));
    frame();
    // The finger is pulled against `direction` by 40% of the window height, whatever the vector's
    // length. At a height of 720, (3, 4) moves it by (-172.8, -230.4).
    m_finger -= direction.normalized() * (0.4f * winSize().height);
    game().move(m_finger);
    frame();
}

void LevelTest::launchTowards(Point direction)
{
    aim(direction);
    letGo();
    frame();
}

void LevelTest::pressButton()
{
    press(onScreen(hero().getPosition()));
}

void LevelTest::holdButton(float seconds)
{
    pressButton();
    run(seconds);
    letGo();
}

void LevelTest::pause()
{
    wakeControls();
    game().tap(winSize().at(0.07f, 0.9f));
}

void LevelTest::resume()
{
    // This calls the window's own handler directly; no touch is sent.
    hud().getLevelWindow()->levelInfoWindowWillHide();
}

} // namespace kivo::test
