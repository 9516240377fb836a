/*
 * Reads the hero's state in level units and turns moves into gestures of one finger. Waiting goes
 * through `Pilot::frame`, which runs a frame of the game and then looks at the hero, so a death
 * throws from within whatever move is under way. A press first stops any steering and waits until
 * the game takes touches; the swipes build on that press.
 */
#include "play/pilot/Pilot.h"

#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/input/ButtonControls.h"
#include "scene/input/GameScreenInput.h"

#include <cstdio>

// What the pilot sees, and its gestures.
namespace kivo::test {

namespace {

/// A little more than a swipe needs to count, in shares of the window.
constexpr float SIDE_SWIPE = 0.035f;
constexpr float UP_SWIPE = 0.085f;

GameScreenInput& input()
{
    return *GameManager::sharedManager()->getControls()->getScreenInput();
}

} // namespace

// `hero()` throws if no level runs, so the level has to be loaded before a pilot is made.
Pilot::Pilot(Hand& hand, int level)
    : m_hand(hand), m_level(level), m_hero(&hero()), m_startTime(hand.seconds()), m_lives(hero().getNumLives())
{
    until("a foothold at the start", [] { return isStanding() || isHeld(); });
}

Hero& Pilot::hero()
{
    Hero* hero = SpriteManager::sharedInstance()->getKivo();
    if (!hero)
        throw std::runtime_error("no level is running");
    return *hero;
}

Point Pilot::position()
{
    return hero().getPosition() / LEVELSCALEFACTOR;
}

Point Pilot::velocity()
{
    return hero().getSpeed() / LEVELSCALEFACTOR;
}

bool Pilot::isStanding()
{
    return hero().getCurAction() == HeroAction::Static || hero().getCurAction() == HeroAction::Move;
}

bool Pilot::isHeld()
{
    return hero().getSnappedTo() != nullptr;
}

int Pilot::carried()
{
    return GameSaveManager::sharedManager()->getSingleLevelFireflyInfo()->getNumFirefliesCollected();
}

bool Pilot::isOver() const
{
    return !m_hero || !m_hero->isOnStage() || m_hero->getIsDead();
}

Point Pilot::pixelOf(Point point)
{
    return GameCamera::sharedCamera()->convertWorldToCam(point * LEVELSCALEFACTOR);
}

void Pilot::frame()
{
    m_hand.frame();
    // The frame may have taken the level away, and the weak pointer is then empty.
    if (!m_hero)
        return;
    if (m_hero->getCurAction() == HeroAction::Dead || m_hero->getCurAction() == HeroAction::Drown)
        fail("the hero died of cause " + std::to_string(static_cast<int>(m_hero->getCozOfDeath())));
    // `exchange` returns the old count and stores the new: 3 lives down to 2 count as one hurt,
    // and a gained life as none.
    if (m_hero->getNumLives() < std::exchange(m_lives, m_hero->getNumLives())) {
        ++m_timesHurt;
        trace("HURT");
    }
}

std::string Pilot::whereabouts() const
{
    char text[128];
    const Point at = m_hero ? m_hero->getPosition() / LEVELSCALEFACTOR : Point{};
    std::snprintf(text, sizeof text, "level %d, %5.1f s, at (%.1f, %.1f), carrying %d", m_level,
                  m_hand.seconds() - m_startTime, at.x, at.y, carried());
    return text;
}

void Pilot::trace(const char* move) const
{
    if (std::getenv("KIVO_TRACE"))
        std::printf("%-12s %s\n", move, whereabouts().c_str());
}

void Pilot::fail(const std::string& why) const
{
    look("failure");
    throw std::runtime_error(whereabouts() + ": " + why);
}

void Pilot::look(const std::string& name) const
{
    m_hand.game().shot("level" + std::to_string(m_level) + "-" + name);
}

void Pilot::wait(float seconds)
{
    steer(0);
    for (long frames = std::lround(seconds / TestGame::FRAME); frames > 0; --frames)
        frame();
}

void Pilot::until(const char* what, const std::function<bool()>& done, float limit)
{
    // `done` is asked before the first frame, so a condition that already holds costs no time. The
    // limit is counted in game time.
    for (const float deadline = m_hand.seconds() + limit; !done(); frame()) {
        if (m_hand.seconds() > deadline)
            fail(std::string("gave up waiting for ") + what);
    }
}

void Pilot::waitForControl()
{
    // An ended level stops the wait too, which could otherwise run into the limit of 60 s and
    // fail.
    until(
        "the controls",
        [this] { return isOver() || (!GameManager::sharedManager()->getBIsGamePaused() && input().getIsEnabled()); },
        60);
}

void Pilot::press(Point pixel)
{
    steer(0);
    waitForControl();
    if (!isOver() && input().getIgnoreNewTouches())
        m_hand.press(pixel); // The first touch after a pause is swallowed.
    // `Hand::press` lifts the finger first, so this is a new touch even after the swallowed one.
    m_hand.press(pixel);
}

void Pilot::pressAt(Point point)
{
    press(pixelOf(point));
}

/// Far from the hero, where a touch neither catches a shot nor presses a button.
void Pilot::pressAside()
{
    press(winSize().at(pixelOf(position()).x < winSize().width / 2 ? 0.85f : 0.15f, 0.12f));
}

void Pilot::steer(int direction)
{
    // From rest, or when the same walk has ended, a new touch is pressed; a change of direction
    // slides the finger that is already down. The same direction with the walk still going does
    // nothing.
    if (direction == 0) {
        m_hand.lift();
    } else if (direction != m_steering ||
               SpriteManager::sharedInstance()->getGameLayer()->getHoldState() == HoldState::Idle) {
        // A holder or a pause ends the walk, and then only a new touch starts one.
        if (m_steering == 0 || direction == m_steering)
            pressAside();
        m_hand.slideBy({static_cast<float>(direction), 0});
        m_hand.slideBy(winSize().at(SIDE_SWIPE * static_cast<float>(direction), 0));
    }
    // Set last, because `pressAside` goes through `steer(0)` and clears it.
    m_steering = direction;
}

/// A swipe straight up keeps the hero's speed; a leaning one sets it.
void Pilot::flick(Point direction)
{
    pressAside();
    m_hand.slideBy({0, 1});
    // Scales the swipe to a fixed height: a direction of (1, 1) in a window 600 high goes 51
    // pixels up and 51 across. `direction.y` has to be above 0.
    m_hand.slideBy(direction * (winSize().height * UP_SWIPE / direction.y));
    m_hand.lift();
}

} // namespace kivo::test
