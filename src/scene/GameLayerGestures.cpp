/*
 * Registers the level's touch handlers with ButtonControls and turns flicks, holds and taps into
 * jumps, walking directions, magnet searches and releases. Taps act at once, whereas flicks and
 * holds are measured over many slide steps, with their progress kept in m_flickOrigin,
 * m_holdOrigin and m_holdState. Both the quick flick and the jump during a hold go through
 * completesFlick(), so they share one origin. A hold has to be released before the next can begin,
 * because only the release returns m_holdState to Idle.
 */
#include "enemies/bosses/BossLevel9.h"
#include "engine/Director.h"
#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "scene/input/ButtonControls.h"
#include "scene/scenery/GridSprite.h"

namespace kivo {
namespace {

using enum TouchCallbackResult;

// In shares of the window
constexpr float PAUSE_CORNER_RIGHT = 0.15f;
// Heights grow upwards, so this is the top left corner: in a window of 1280 × 720, x up to 192 and
// y above 612.
constexpr float PAUSE_CORNER_BOTTOM = 0.85f;
// A rise of 7.5 % of the window's height jumps. Kept in thousandths, so that exactly that rise counts: 0.075f × 720
// lies a hair above 54.
constexpr float FLICK_HEIGHT_PER_MILLE = 75;
// In a window 1280 wide, a stroke of 38.4 sets the direction.
constexpr float WALK_STROKE_WIDTH = 0.03f;
constexpr float JUMP_AREA_SCREEN_PERCENT = 0.5f;

/// Here the tutorials hold back each move until they have taught it.
constexpr int TUTORIAL_LEVEL = 1;

bool isGamePaused()
{
    return GameManager::sharedManager()->getBIsGamePaused();
}

// Rules out a second jump in mid-air, among other things.
bool canJumpFrom(HeroAction action)
{
    return action == HeroAction::Static || action == HeroAction::Move;
}

} // namespace

/// Handlers of one type are asked in this order.
void GameLayer::initializeControls()
{
    using Type = TouchCallbackType;
    using Group = TouchGroupTag;

    m_controls = ButtonControls::create();
    GameManager::sharedManager()->setControls(m_controls);
    const auto on = [this](Type type, auto handler, Group group = Group::None) {
        m_controls->addCallbackType(type, this, handler, group);
    };

    // Goes first and reports NotHandled even when it opens the menu, so the handlers after it may
    // see the same touch and have to check for a paused game themselves.
    on(Type::Point, &GameLayer::onTapFirefliesLabel, Group::PauseCorner);
    // The pointer is null where there is no such boss, and then nothing is registered for it.
    if (BossLevel9* boss = m_levelNineBoss) {
        m_controls->addCallbackType(Type::Point, boss, &BossLevel9::onTap, Group::LevelNineBoss);
        m_controls->addCallbackType(Type::Release, boss, &BossLevel9::onRelease, Group::LevelNineBoss);
    }
    on(Type::Point, &GameLayer::onPointProjectileLaunch, Group::Projectile);
    on(Type::Slide, &GameLayer::onSlideProjectileLaunch, Group::Projectile);
    on(Type::Release, &GameLayer::onReleaseProjectileLaunch, Group::Projectile);
    on(Type::Point, &GameLayer::onPointFlower, Group::FlowerButton);
    on(Type::Release, &GameLayer::onReleaseFlower, Group::FlowerButton);
    on(Type::Point, &GameLayer::onPointKivoLaunch, Group::HeroLaunch);
    on(Type::Slide, &GameLayer::onSlideKivoLaunch, Group::HeroLaunch);
    on(Type::Release, &GameLayer::onReleaseKivoLaunch, Group::HeroLaunch);
    on(Type::Slide, &GameLayer::onFlickKivo);
    on(Type::Hold, &GameLayer::tapHoldCallback);
    on(Type::HoldRelease, &GameLayer::tapHoldReleaseCallback);
    on(Type::HoldSlide, &GameLayer::tapHoldSlideCallback);
    m_controls->initializeJoyStick();
    // Registered after the other Point handlers, so that the flower button and the launches get
    // the touch before it can release the hero from a magnet.
    on(Type::Point, &GameLayer::onTap);

    m_controls->setJoystickAddedCBwithTag(Group::HeroLaunch);
    addChild(m_controls);
}

TouchCallbackResult GameLayer::onTapFirefliesLabel(const TouchPosition& touch)
{
    const Point start = touch.getStartPosition();
    const Point corner = winSize().at(PAUSE_CORNER_RIGHT, PAUSE_CORNER_BOTTOM);
    if (start.x <= corner.x && start.y > corner.y && !GameManager::sharedManager()->getBIsPauseDisabled())
        m_hud->showPauseMenu();
    return NotHandled;
}

// onTap() does not use this test, since it has to work while the hero is snapped.
bool GameLayer::isHeroFreeToMove() const
{
    return !isGamePaused() && !m_hero->getSnappedTo() && !m_hero->getCaughtProjectile();
}

// Clears what the hero remembers of earlier magnets and coils as well as setting the ready flag,
// so that no former choice limits the next one.
void GameLayer::reachForAnyMagnet()
{
    m_hero->setIsReadyToAttact(true);
    m_hero->setExcemptCoil(nullptr);
    m_hero->dropTargetMagnet();
    m_hero->setTargetCoil(nullptr);
    m_hero->resetLastMagnet();
}

// Jumping. In these slides the finger is the gesture's start.

/// Measures the finger's rise; true for the step with which it is high enough.
bool GameLayer::completesFlick(const TouchPosition& touch)
{
    if (m_levelNumber == TUTORIAL_LEVEL && !GameSaveManager::sharedManager()->hasTakenMoveTutorial())
        return false;
    if (m_hero->isSteeringAgainstMotion())
        return false;

    const Point finger = touch.getStartPosition();
    // Any step downwards throws the measured rise away; a level step keeps it.
    if (finger.y < touch.getPreviousPosition().y) {
        m_flickOrigin.reset();
        return false;
    }
    // The first step that does not fall becomes the origin and so measures a rise of 0.
    m_flickOrigin = m_flickOrigin.value_or(finger);
    // At a height of 720 the limit is 75 × 720 = 54000: a rise of 54 gives 54000 and counts, one
    // of 53 gives 53000 and does not.
    if (std::abs(finger.y - m_flickOrigin->y) * 1000 < FLICK_HEIGHT_PER_MILLE * winSize().height)
        return false;
    // A finger that keeps rising must cover the whole height again for another jump.
    m_flickOrigin.reset();
    return true;
}

TouchCallbackResult GameLayer::onFlickKivo(const TouchPosition& touch)
{
    // The order matters: while the hero is not free, the flick is not measured at all.
    if (!isHeroFreeToMove() || !completesFlick(touch))
        return NotHandled;

    // There is no jumping out of a fall, so the same flick looks for a magnet instead.
    if (m_hero->getCurAction() == HeroAction::Fall) {
        reachForAnyMagnet();
        return Handled;
    }
    if (!canJumpFrom(m_hero->getCurAction()))
        return NotHandled;
    m_hero->setIsReadyToAttact(true);
    m_hero->jump();
    return Handled;
}

// Relies on the caller having checked that the hero is free. Unlike onFlickKivo(), it hands the
// last step's movement and time to the jump.
void GameLayer::checkHoldJump(const TouchPosition& touch)
{
    // The flick is tested first, so its measuring goes on while the hero cannot jump.
    if (completesFlick(touch) && canJumpFrom(m_hero->getCurAction()))
        m_hero->handleJump(touch.getStartPosition() - touch.getPreviousPosition(), std::abs(touch.timeValue), false);
}

// Walking

TouchCallbackResult GameLayer::tapHoldCallback(const TouchPosition& /*touch*/)
{
    // The state stays Idle here; the first slide changes it, and from then on a new hold is
    // refused until the release.
    if (!isHeroFreeToMove() || m_holdState != HoldState::Idle)
        return NotHandled;
    m_holdOrigin.reset();
    m_flickOrigin.reset();
    return Handled;
}

TouchCallbackResult GameLayer::tapHoldSlideCallback(const TouchPosition& touch)
{
    if (!isHeroFreeToMove())
        return NotHandled;
    if (m_holdState == HoldState::Idle)
        m_holdState = HoldState::Undirected;

    const Point finger = touch.getStartPosition();
    m_holdOrigin = m_holdOrigin.value_or(finger);
    // The origin is cleared with each full stroke, so the finger can change direction again and
    // again without lifting. The direction comes from the last step alone, not from the whole
    // stroke.
    if (std::abs(finger.x - m_holdOrigin->x) >= WALK_STROKE_WIDTH * winSize().width) {
        m_holdOrigin.reset();
        m_holdVector = (finger - touch.getPreviousPosition()).normalized();
        const float angle = 180 - toDegrees(m_holdVector.angle());
        // Exactly 90 matches neither case and keeps the previous state.
        if (angle < 90)
            m_holdState = HoldState::StrokeBelow90;
        else if (angle > 90)
            m_holdState = HoldState::StrokeAbove90;
    }
    // Runs on every slide, whether or not a stroke was completed, so one finger can walk and jump.
    checkHoldJump(touch);
    return Handled;
}

// Has no check for a paused game: the hold must end even if the game was paused in the middle of
// it.
TouchCallbackResult GameLayer::tapHoldReleaseCallback(const TouchPosition& /*touch*/)
{
    m_holdOrigin.reset();
    m_flickOrigin.reset();
    m_holdState = HoldState::Idle;
    return Handled;
}

// Tapping

TouchCallbackResult GameLayer::onTap(const TouchPosition& /*touch*/)
{
    if (isGamePaused() || snappedMagnet())
        return NotHandled;
    if (m_levelNumber == TUTORIAL_LEVEL && !GameSaveManager::sharedManager()->hasTakenSnapTutorial())
        return NotHandled;

    if (m_hero->getSnappedTo()) {
        m_hero->unSnap();
        return Handled;
    }
    // Still reports NotHandled, so the search for a magnet does not use up the touch.
    if (m_hero->getState() == HeroState::InAir)
        reachForAnyMagnet();
    return NotHandled;
}

// Not registered

/// An earlier scheme, in which the half of the screen opposite the joystick was a jump button.
TouchCallbackResult GameLayer::onTapOld(const TouchPosition& touch)
{
    const bool isOnRight = touch.getStartPosition().x > winSize().width * JUMP_AREA_SCREEN_PERCENT;
    // With movement on the left only taps on the right half pass, and the other way round.
    if (isOnRight != m_controls->getIsControlSchemeLeftMovement())
        return NotHandled;

    const HeroAction action = m_hero->getCurAction();
    if (m_hero->getSnappedTo()) {
        if (action == HeroAction::Snapped)
            m_hero->setShouldAutoAttract(false);
        m_hero->unSnap();
    } else if (action == HeroAction::Fall) {
        reachForAnyMagnet();
    } else if (canJumpFrom(action)) {
        m_hero->jump();
    } else {
        return NotHandled;
    }
    return Handled;
}

TouchCallbackResult GameLayer::onPressTutorialBubble(const TouchPosition& /*touch*/)
{
    return NotHandled;
}

bool GameLayer::isGround(const TouchPosition& touch) const
{
    for (const GridSprite* grid : SpriteManager::sharedInstance()->all<GridSprite>(GAME_BACKGROUND_KEY)) {
        // Each grid has its own coordinate space, so the point is converted anew for each one.
        // Empty entries among the tiles are skipped.
        const Point point = grid->convertToNodeSpace(touch.getStartPosition());
        for (const Sprite* tile : grid->getArraySprite()) {
            if (tile && tile->boundingBox().contains(point))
                return true;
        }
    }
    return false;
}

} // namespace kivo
