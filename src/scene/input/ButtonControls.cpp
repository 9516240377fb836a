/*
 * Turns touches into a joystick and three buttons. The joystick registers a Point, a Slide and a
 * Release callback with the screen input, and getMoveXY reads the result from the distance between
 * thumb and pad. If a driven group is set, its Point callback may answer with JoystickLaunch; from
 * then on slides and the release are passed on to that group, so the joystick can aim a launch.
 * Joystick and buttons are made by separate calls after init(), which is why many methods test for
 * them first.
 */
#include "scene/input/ButtonControls.h"

#include "engine/Director.h"
#include "engine/nodes/Menu.h"
#include "frame/DeviceManager.h"
#include "frame/GameManager.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "leveldata/records/MagnetData.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"

namespace kivo {
namespace {

// A share of the window's width, halved once more for the left-hand scheme.
constexpr float JOYSTICK_AREA_SCREEN_PERCENT = 0.5f;
/// In pixels from the pad's centre.
constexpr float THUMB_TRAVEL = 25;
// Scales the thumb's offset so that full travel has length 1.
constexpr float DRAG_FACTOR = 1 / THUMB_TRAVEL;
// A fifth of full opacity, which is 255; a touched joystick has about half.
constexpr std::uint8_t OPACITY_AT_REST = 51;
constexpr std::uint8_t OPACITY_TOUCHED = 127;

// The home is where the pad's centre rests, the width is the pad's size after scaling, and the
// thumb's scale is applied to its picture directly.
struct JoystickLayout {
    Point home;
    float padWidth;
    float thumbScale;
};

JoystickLayout layoutForDevice()
{
    if (!DeviceManager::sharedManager()->getBIsHD())
        return {{80, 70}, 100, 1};
    // A window exactly 2000 wide still gets the smaller layout.
    return winSize().width > 2000 ? JoystickLayout{{260, 250}, 500, 5} : JoystickLayout{{140, 120}, 200, 2};
}

bool isGamePaused()
{
    return GameManager::sharedManager()->getBIsGamePaused();
}

} // namespace

bool ButtonControls::init()
{
    m_screenInput = GameScreenInput::create();
    addChild(m_screenInput);
    SpriteManager::sharedInstance()->registerNodeForForceCleanup(this);
    return NodePauseResume::init();
}

/// If scheduled, this ends the hold of a hero who walks against a wall.
void ButtonControls::update(float /*dt*/)
{
    GameLayer* level = SpriteManager::sharedInstance()->getGameLayer();
    const Hero* hero = SpriteManager::sharedInstance()->getKivo();
    // The speed is cut to a whole number before the test, so the real limit is 3: a speed of 2.9
    // counts as 2 and is stuck, while 3 is not.
    const bool isStuck = hero->getCurAction() == HeroAction::Move && std::abs(std::trunc(hero->getSpeed().x)) <= 2.5f;
    if (level->getHoldState() != HoldState::Idle && isStuck) {
        level->setHoldState(HoldState::Idle);
        // Centres the thumb as well, so that getMoveXY gives no movement once the hold is over.
        resetJoystick();
    }
}

void ButtonControls::insertCallbackTypeAtIndex(std::size_t index, TouchCallbackType type, GestureHandler handler,
                                               TouchGroupTag group)
{
    m_screenInput->insertCallbackTypeAtIndex(index, type, std::move(handler), group);
}

void ButtonControls::enableAllControls(bool enabled)
{
    enableScreenInput(enabled);
    enableButtons(enabled);
    // This also hides the joystick, whereas the buttons only stop taking touches and stay in
    // sight.
    setJoystickEnabled(enabled);
}

void ButtonControls::enableScreenInput(bool enabled)
{
    // Only a change from off to on sets this flag, and it does so before the input opens. A
    // repeated call while the input is already on leaves the flag alone.
    if (enabled && !m_screenInput->getIsEnabled())
        m_screenInput->setIgnoreNewTouches(true);
    m_screenInput->setIsEnabled(enabled);
}

void ButtonControls::enableButtons(bool enabled)
{
    // There is no menu until initButtons has run.
    if (m_buttonMenu)
        m_buttonMenu->setTouchEnabled(enabled);
}

// The joystick

void ButtonControls::initializeJoyStick()
{
    // A second call would add another pair of sprites and register the three callbacks again.
    if (m_joystickPad)
        return;

    const JoystickLayout layout = layoutForDevice();
    m_joystickPad = Sprite::create(ResourceUtil::getFile("bkgnd-joystickpad.png"));
    m_joystickPad->setScale(layout.padWidth / m_joystickPad->getContentSize().width);
    m_joystickThumb = Sprite::create(ResourceUtil::getFile("btn-controls-joystick.png"));
    m_joystickThumb->setScale(layout.thumbScale);
    addChild(m_joystickPad);
    addChild(m_joystickThumb);
    placeJoystick(layout.home);
    m_joystickEnabled = true;

    // Later changes of the options arrive through the delegate; the direct call applies the
    // present ones. It has to follow the making of pad and thumb, or the joystick would not be
    // moved to its side.
    GameSaveManager::sharedManager()->setOptionsDelegate(this);
    onOptionsUpdate();

    // The three callbacks share one group, so that one touch can be followed from start to
    // release.
    addCallbackType(TouchCallbackType::Point, this, &ButtonControls::onPointShowJoystick, TouchGroupTag::Joystick);
    addCallbackType(TouchCallbackType::Slide, this, &ButtonControls::onSlideJoystick, TouchGroupTag::Joystick);
    addCallbackType(TouchCallbackType::Release, this, &ButtonControls::onReleaseHideJoystick, TouchGroupTag::Joystick);
}

void ButtonControls::onOptionsUpdate()
{
    const OptionsSaveFile* options = GameSaveManager::sharedManager()->retrieveOptionsSaveFile();
    m_isControlSchemeLeftMovement = options->getBIsControlSchemeLeftMovement();
    m_isJoystickFixed = options->getBIsJoystickFixed();
    // The options are kept even before there is a joystick to place.
    if (m_joystickPad)
        updateJoystick();
}

/// Puts the joystick on the side of the screen that takes its touches.
void ButtonControls::updateJoystick()
{
    setJoystickOpacity(OPACITY_AT_REST);
    // A fixed joystick goes back to its home first, so the mirroring below starts from a known
    // place.
    if (m_isJoystickFixed)
        placeJoystick(layoutForDevice().home);

    const Point thumb = m_joystickThumb->getPosition();
    const Point middle = winSize().center();
    const bool onWrongSide = m_isControlSchemeLeftMovement ? thumb.x > middle.x : thumb.x < middle.x;
    // Mirrors the joystick across the window's middle, but only from the lower half. Without the
    // left-hand scheme, a thumb at (80, 70) in a window of 480 by 320 moves to (400, 70).
    if (onWrongSide && thumb.y < middle.y)
        placeJoystick({winSize().width - thumb.x, thumb.y});
}

void ButtonControls::placeJoystick(Point position)
{
    m_joystickPad->setPosition(position);
    m_joystickThumb->setPosition(position);
}

void ButtonControls::setJoystickOpacity(std::uint8_t opacity)
{
    m_joystickPad->setOpacity(opacity);
    m_joystickThumb->setOpacity(opacity);
}

void ButtonControls::setJoystickEnabled(bool enabled)
{
    m_joystickEnabled = enabled;
    // The flag stops the callbacks, and the visibility shows the player that the joystick is off.
    setJoystickVisible(enabled);
}

void ButtonControls::setJoystickVisible(bool visible)
{
    if (!m_joystickPad)
        return;
    m_joystickPad->setVisible(visible);
    m_joystickThumb->setVisible(visible);
}

void ButtonControls::resetJoystick()
{
    if (!m_joystickPad)
        return;
    setJoystickOpacity(OPACITY_AT_REST);
    // Only the thumb moves. A pad that is not fixed stays where the last touch put it.
    m_joystickThumb->setPosition(m_joystickPad->getPosition());
}

Point ButtonControls::getMoveXY() const
{
    // A thumb 25 to the right of the pad's centre gives (1, 0), and one 10 above it gives (0,
    // 0.4). Without a joystick the result is zero, which reads as no movement.
    return m_joystickPad ? (m_joystickThumb->getPosition() - m_joystickPad->getPosition()) * DRAG_FACTOR : Point{};
}

bool ButtonControls::isInJoystickArea(Point point) const
{
    // In a window of 1000 by 600 the left-hand scheme takes touches up to x = 250 and y = 240. The
    // other scheme takes the whole right half from x = 500, at any height.
    const float half = winSize().width * JOYSTICK_AREA_SCREEN_PERCENT;
    if (m_isControlSchemeLeftMovement)
        return point.x <= half * 0.5f && point.y <= winSize().height * 0.4f;
    return point.x >= half;
}

TouchCallback* ButtonControls::drivenCallback(TouchCallbackType type) const
{
    // The result is null while no group is driven, so each caller has to test it.
    return m_drivenGroup != TouchGroupTag::None ? m_screenInput->getTouchCallback(type, m_drivenGroup) : nullptr;
}

TouchCallbackResult ButtonControls::onPointShowJoystick(const TouchPosition& touch)
{
    const Point start = touch.getStartPosition();
    if (!m_joystickThumb->isVisible() || isGamePaused() || !m_joystickEnabled || !isInJoystickArea(start))
        return TouchCallbackResult::NotHandled;

    m_stat = 1;
    // A joystick that is not fixed jumps to the finger, so the drag starts at zero. With a fixed
    // one the drag is measured from the pad's own place.
    if (!m_isJoystickFixed)
        placeJoystick(start);
    setJoystickOpacity(OPACITY_TOUCHED);

    m_isJoystickTouched = true;
    // The driven callback runs after the touched flag is set but before the started flag is, so it
    // can tell a fresh touch from one in progress. Only the answer JoystickLaunch engages the
    // launch; after any other answer the slides just move the thumb.
    if (TouchCallback* grab = drivenCallback(TouchCallbackType::Point)) {
        grab->setStartPos(start);
        if (grab->performCallback() == TouchCallbackResult::JoystickLaunch)
            m_launchEngaged = true;
    }
    m_isJoystickStarted = true;
    return TouchCallbackResult::Claimed;
}

TouchCallbackResult ButtonControls::onSlideJoystick(const TouchPosition& touch)
{
    if (isGamePaused() || !m_joystickEnabled)
        return TouchCallbackResult::NotHandled;

    const Point pad = m_joystickPad->getPosition();
    const Point drag = touch.getCurrentPosition() - pad;
    // The thumb follows the finger up to its full travel and then keeps only the direction: a drag
    // of (30, 40) has length 50 and puts the thumb at (15, 20) from the pad's centre.
    m_joystickThumb->setPosition(pad + (drag.length() > THUMB_TRAVEL ? drag.normalized() * THUMB_TRAVEL : drag));
    m_joystickThumb->setOpacity(OPACITY_TOUCHED);
    // The launch gets the whole drag, not the shortened one that the thumb shows.
    if (m_launchEngaged)
        driveLaunch(drag);
    return TouchCallbackResult::Claimed;
}

void ButtonControls::driveLaunch(Point drag)
{
    TouchCallback* aim = drivenCallback(TouchCallbackType::Slide);
    if (!aim)
        return;

    // These values stand if the hero does not hang on a magnet: start and current position are
    // then the same point, so the aim has no pull.
    Point from;
    float gearing = 0;
    if (const auto* magnet = dynamic_cast<const Magnet*>(SpriteManager::sharedInstance()->getKivo()->getSnappedTo())) {
        // The driven callback works with touch positions, which are on the screen, so the magnet's
        // place in the world is converted.
        from = GameCamera::sharedCamera()->convertWorldToCam(magnet->getPosition());
        // A wider orbit raises the gearing and a larger thumb lowers it.
        gearing =
            std::trunc(magnet->getMagnetData()->getOrbitRadius() * 1.5f) / (m_joystickThumb->getScale() * DRAG_FACTOR);
    }
    aim->setStartPos(from);
    aim->setCurrentPos(from + drag * gearing);
    aim->performCallback();
}

TouchCallbackResult ButtonControls::onReleaseHideJoystick(const TouchPosition& touch)
{
    if (isGamePaused())
        return TouchCallbackResult::NotHandled;

    // The thumb is centred before the driven callback runs, so getMoveXY already gives zero there.
    resetJoystick();
    m_isJoystickTouched = false;
    // Only an engaged launch is released. A touch that merely steered ends without calling the
    // driven group.
    if (TouchCallback* release = m_launchEngaged ? drivenCallback(TouchCallbackType::Release) : nullptr) {
        release->setStartPos(touch.getStartPosition());
        release->performCallback();
        m_launchEngaged = false;
    }
    // Cleared after the driven callback, so during it the joystick counts as started but no longer
    // as touched.
    m_isJoystickStarted = false;
    return TouchCallbackResult::Handled;
}

// The buttons

void ButtonControls::initButtons()
{
    // The buttons are made once; a second call would add another menu over the first.
    if (m_buttonMenu)
        return;
    m_stat = 0;
    m_buttonMenu = Menu::create();
    // With the menu at the origin, the buttons' positions count from this node's own origin.
    m_buttonMenu->setPosition({});
    addChild(m_buttonMenu);

    // Builds a button from a pair of pictures named after it. The handler takes any arguments the
    // button passes and ignores them, so a plain method without parameters can serve.
    const auto addButton = [this](const std::string& name, Point position, void (ButtonControls::*onPress)()) {
        GameButton* button = GameButton::create(ResourceUtil::getFile("btn-controls-" + name + ".png"),
                                                ResourceUtil::getFile("btn-controls-" + name + "-clicked.png"),
                                                [this, onPress](auto&&...) { (this->*onPress)(); });
        button->setOpacity(70);
        button->setScale(1.5f);
        button->setPosition(position);
        m_buttonMenu->addChild(button);
        return button;
    };
    // The order sets the index that the methods below take: 0 is green, 1 is red and 2 is star.
    m_buttons = {addButton("green", {360, 30}, &ButtonControls::onButtonA),
                 addButton("red", winSize().at(1, 1) - Point{20, 20}, &ButtonControls::onButtonB),
                 addButton("star", {430, 30}, &ButtonControls::onButtonC)};
}

void ButtonControls::setButtonVisible(std::size_t index, bool visible)
{
    if (GameButton* button = buttonAt(index))
        button->setVisible(visible);
}

void ButtonControls::showAllButton()
{
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        showButton(index);
}

void ButtonControls::hideAllButton()
{
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        hideButton(index);
}

GameButton::Status ButtonControls::checkButtonStat(std::size_t index) const
{
    const GameButton* button = buttonAt(index);
    // A button that does not exist reads as released, so asking for it never reports a press.
    return button ? button->getBtnStatus() : GameButton::Status::Released;
}

void ButtonControls::setCallbackBtn(std::size_t index, GameButton::Status status, std::function<void()> callback)
{
    // Without such a button the callback is dropped, so the buttons have to be made first.
    if (GameButton* button = buttonAt(index))
        button->setCallbackBtnState(status, std::move(callback));
}

} // namespace kivo
