#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "frame/TouchPosition.h"

namespace kivo {

enum class TouchCallbackType { Release = 0, Point = 1, Hold = 2, Slide = 3, HoldRelease = 8, HoldSlide = 9 };

/// The handlers of one group share the touch that their point handler claims.
enum class TouchGroupTag {
    None = -1,
    WorldRing = 100,
    Joystick = 201,
    HeroLaunch = 202,
    FlowerButton = 203,
    Projectile = 205,
    LevelNineBoss = 207,
    PauseCorner = 208,
};

using GestureHandler = std::function<TouchCallbackResult(const TouchPosition&)>;

/// A member function as a gesture handler, which falls silent when its object dies.
template <class T>
GestureHandler gestureHandler(T* target, TouchCallbackResult (T::*method)(const TouchPosition&))
{
    return [target = Weak<T>(target), method](const TouchPosition& touch) {
        return target && method ? (target.get()->*method)(touch) : TouchCallbackResult::NotHandled;
    };
}

/// One handler that is registered with the gesture dispatcher.
class TouchCallback final : public Object {
public:
    TouchCallback(GestureHandler handler, TouchGroupTag group) : m_handler(std::move(handler)), m_group(group) {}

    TouchGroupTag getGroupTag() const { return m_group; }
    void setgroupTag(TouchGroupTag group) { m_group = group; }
    /// An empty handler answers nothing.
    void setTarget(GestureHandler handler) { m_handler = std::move(handler); }
    /// The touch that it has claimed; while it has one, it is offered no other.
    Touch* getTouch() const { return m_touch; }
    void setTouch(Touch* touch) { m_touch = touch; }

    /// What the handler is given. Whatever is not set anew stays as it was for the last call.
    TouchPosition& gesture() { return m_gesture; }
    Point getStartPos() const { return m_gesture.getStartPosition(); }
    void setStartPos(Point point) { m_gesture.setStartPosition(point); }
    Point getCurrentPos() const { return m_gesture.getCurrentPosition(); }
    void setCurrentPos(Point point) { m_gesture.setCurrentPosition(point); }
    Point getPreviousPos() const { return m_gesture.getPreviousPosition(); }
    void setPreviousPos(Point point) { m_gesture.setPreviousPosition(point); }

    TouchCallbackResult performCallback();
    TouchCallbackResult performCallbackWithArg(int /*unused*/) { return performCallback(); }

private:
    GestureHandler m_handler;
    TouchGroupTag m_group;
    Ref<Touch> m_touch;
    TouchPosition m_gesture{{}, {}};
};

} // namespace kivo
