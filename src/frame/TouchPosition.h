#pragma once

#include "engine/core/Geometry.h"

namespace kivo {

/// A gesture callback's answer.
enum class TouchCallbackResult {
    /// Nothing was written; it counts as not handled.
    None = -1,
    NotHandled = 0,
    /// The touch now belongs to the callback's group.
    Claimed = 1,
    Handled = 2,
    /// The joystick drives the hero's launch.
    JoystickLaunch = 5,
};

/// What a gesture callback is told about a touch, and where it leaves its answer.
class TouchPosition final {
public:
    TouchPosition() = default;
    TouchPosition(Point start, Point current, Point previous = {})
        : m_start(start), m_current(current), m_previous(previous)
    {
    }

    Point getStartPosition() const { return m_start; }
    void setStartPosition(Point position) { m_start = position; }
    Point getCurrentPosition() const { return m_current; }
    void setCurrentPosition(Point position) { m_current = position; }
    Point getPreviousPosition() const { return m_previous; }
    void setPreviousPosition(Point position) { m_previous = position; }

    /// These three are filled for free slides only: the seconds since the previous move, whether a point callback
    /// has claimed the touch, and whether it is the held one.
    float timeValue = 0;
    bool isTouchOwned = false;
    bool isHoldTouch = false;

    TouchCallbackResult result = TouchCallbackResult::None;

private:
    Point m_start;
    Point m_current;
    Point m_previous;
};

} // namespace kivo
