#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"
#include "progress/OptionsDelegate.h"
#include "scene/extras/GameButton.h"
#include "scene/input/GameScreenInput.h"

#include <array>

namespace kivo {

class Menu;

/// The level's controls: its gesture dispatcher, and the joystick that aims a launch from a magnet. The joystick moves
/// nothing itself: it calls the launch handlers as if the finger had dragged from the magnet.
class ButtonControls final : public NodePauseResume, public OptionsDelegate {
public:
    static ButtonControls* create() { return make<ButtonControls>(); }

    bool init() override;
    void update(float dt) override;
    void forceCleanup() override { removeAllChildrenWithCleanup(true); }
    void onOptionsUpdate() override;

    GameScreenInput* getScreenInput() const { return m_screenInput; }
    template <class T>
    void addCallbackType(TouchCallbackType type, T* target, TouchCallbackResult (T::*method)(const TouchPosition&),
                         TouchGroupTag group = TouchGroupTag::None)
    {
        m_screenInput->addCallbackType(type, target, method, group);
    }
    void insertCallbackTypeAtIndex(std::size_t index, TouchCallbackType type, GestureHandler handler,
                                   TouchGroupTag group);

    void enableAllControls(bool enabled);
    /// The first touch after it was off is swallowed.
    void enableScreenInput(bool enabled);
    void enableButtons(bool enabled);

    // The joystick

    void initializeJoyStick();
    /// The group whose handlers the joystick drives.
    void setJoystickAddedCBwithTag(TouchGroupTag group) { m_drivenGroup = group; }
    bool getJoystickEnabled() const { return m_joystickEnabled; }
    void setJoystickEnabled(bool enabled);
    void setJoystickVisible(bool visible);
    void resetJoystick();
    Sprite* getJoystickPad() const { return m_joystickPad; }
    Sprite* getJoystickThumb() const { return m_joystickThumb; }
    Point getMoveXY() const;
    bool getIsJoystickFixed() const { return m_isJoystickFixed; }
    void setIsJoystickFixed(bool fixed) { m_isJoystickFixed = fixed; }
    bool getIsControlSchemeLeftMovement() const { return m_isControlSchemeLeftMovement; }
    void setIsControlSchemeLeftMovement(bool left) { m_isControlSchemeLeftMovement = left; }
    /// Touched comes first; started follows once the driven group has heard of the touch.
    bool getIsJoystickTouched() const { return m_isJoystickTouched; }
    void setIsJoystickTouched(bool touched) { m_isJoystickTouched = touched; }
    bool getIsJoystickStarted() const { return m_isJoystickStarted; }
    void setIsJoystickStarted(bool started) { m_isJoystickStarted = started; }
    /// 1 once the joystick has been used.
    int getStat() const { return m_stat; }
    Point getTouchXY() const { return m_touchXY; }
    void setTouchXY(Point point) { m_touchXY = point; }
    void onJoystick() {}

    // Three buttons, which the game does without

    void initButtons();
    void showButton(std::size_t index) { setButtonVisible(index, true); }
    void hideButton(std::size_t index) { setButtonVisible(index, false); }
    void showAllButton();
    void hideAllButton();
    GameButton::Status checkButtonStat(std::size_t index) const;
    void setCallbackBtn(std::size_t index, GameButton::Status status, std::function<void()> callback);
    void onButtonA() {}
    void onButtonB() {}
    void onButtonC() {}

private:
    TouchCallbackResult onPointShowJoystick(const TouchPosition& touch);
    TouchCallbackResult onSlideJoystick(const TouchPosition& touch);
    TouchCallbackResult onReleaseHideJoystick(const TouchPosition& touch);
    void updateJoystick();
    void placeJoystick(Point position);
    void setJoystickOpacity(std::uint8_t opacity);
    bool isInJoystickArea(Point point) const;
    void driveLaunch(Point drag);
    TouchCallback* drivenCallback(TouchCallbackType type) const;
    GameButton* buttonAt(std::size_t index) const
    {
        return index < m_buttons.size() ? m_buttons[index].get() : nullptr;
    }
    void setButtonVisible(std::size_t index, bool visible);

    Ref<GameScreenInput> m_screenInput;
    Ref<Sprite> m_joystickPad;
    Ref<Sprite> m_joystickThumb;
    Ref<Menu> m_buttonMenu;
    std::array<Ref<GameButton>, 3> m_buttons;
    TouchGroupTag m_drivenGroup = TouchGroupTag::None;
    int m_stat = 0;
    Point m_touchXY;
    bool m_joystickEnabled = false;
    bool m_isJoystickFixed = false;
    bool m_isControlSchemeLeftMovement = true;
    bool m_isJoystickTouched = false;
    bool m_isJoystickStarted = false;
    bool m_launchEngaged = false;
};

} // namespace kivo
