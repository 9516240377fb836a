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
    static TouchCallback* create(GestureHandler handler)
    {
        return make<TouchCallback>(&TouchCallback::initWithTarget, std::move(handler));
    }

    /// Free, without a group, and with no time told.
    bool initWithTarget(GestureHandler handler);

    TouchGroupTag getGroupTag() const { return m_group; }
    void setgroupTag(TouchGroupTag group) { m_group = group; }
    /// An empty handler is replaced by `dummyFunc`.
    void setTarget(GestureHandler handler);
    /// Does nothing, and so answers nothing.
    static TouchCallbackResult dummyFunc(const TouchPosition& /*touch*/) { return TouchCallbackResult::None; }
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

    /// Calls the handler at once with a fresh answer, and gives what it wrote.
    TouchCallbackResult performCallback();
    TouchCallbackResult performCallbackWithArg(int /*unused*/) { return performCallback(); }
    /// Asks the handler once more with the record as it stands.
    const std::function<void()>& getCallBack() const { return m_callBack; }
    void setCallBack(std::function<void()> call) { m_callBack = std::move(call); }

private:
    GestureHandler m_handler;
    TouchGroupTag m_group = TouchGroupTag::None;
    Ref<Touch> m_touch;
    TouchPosition m_gesture{{}, {}};
    std::function<void()> m_callBack;
};

/// A touch that a group has claimed, with the group's handlers that hear the rest of it.
class TouchObject final {
public:
    /// No handlers yet, and the start at the origin.
    bool initWithTouch(Touch* touch);

    Touch* getTouch() const { return m_touch; }
    void setTouch(Touch* touch) { m_touch = touch; }
    /// The group's point, slide or release handler; null for any other type.
    TouchCallback* getCallback(TouchCallbackType type) const;
    /// A type other than point, slide or release is ignored.
    void setCallback(TouchCallbackType type, TouchCallback* callback);
    /// Where the claim was made.
    Point getStartPos() const { return m_start; }
    void setStartPos(Point point) { m_start = point; }
    Point getCurrentPos() const { return m_current; }
    void setCurrentPos(Point point) { m_current = point; }

private:
    Ref<Touch> m_touch;
    Ref<TouchCallback> m_point;
    Ref<TouchCallback> m_slide;
    Ref<TouchCallback> m_release;
    Point m_start;
    Point m_current;
};

} // namespace kivo
