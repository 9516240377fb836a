#pragma once

#include "frame/LayerPauseResume.h"
#include "scene/input/TouchCallback.h"

#include <map>

namespace kivo {

/// Turns touches into gestures. Handlers of one type are asked in order; a point handler that claims a touch has the
/// rest of it sent to the slide and release handlers of its group.
///
/// `input->addCallbackType(TouchCallbackType::Point, this, &Ring::onPoint, group)`, where `onPoint` takes a
/// `const TouchPosition&` and returns its TouchCallbackResult.
///
/// A trap: slides without a group and hold slides get the finger as their start, and the landing point as current.
class GameScreenInput final : public LayerPauseResume {
public:
    static GameScreenInput* create() { return make<GameScreenInput>(); }

    bool init() override;

    template <class T>
    void addCallbackType(TouchCallbackType type, T* target, TouchCallbackResult (T::*method)(const TouchPosition&),
                         TouchGroupTag group = TouchGroupTag::None)
    {
        addCallbackType(type, gestureHandler(target, method), group);
    }
    void addCallbackType(TouchCallbackType type, GestureHandler handler, TouchGroupTag group = TouchGroupTag::None);
    void insertCallbackTypeAtIndex(std::size_t index, TouchCallbackType type, GestureHandler handler,
                                   TouchGroupTag group);
    /// The group's first handler of that type, or null.
    TouchCallback* getTouchCallback(TouchCallbackType type, TouchGroupTag group) const;

    /// Touches still end while this is off.
    bool getIsEnabled() const { return m_enabled; }
    void setIsEnabled(bool enabled) { m_enabled = enabled; }
    /// Drops the next set of touches that begin, and only that.
    bool getIgnoreNewTouches() const { return m_ignoreNewTouches; }
    void setIgnoreNewTouches(bool ignore) { m_ignoreNewTouches = ignore; }

    /// Where the held touch is; zero if there is none.
    Point getTouchPoint() const { return m_holdTouch ? m_holdTouch->getLocation() : Point{}; }
    void forgetHoldTouch() { m_holdTouch = nullptr; }
    bool isTouchOwned(const Touch& touch) const;

    void update(float dt) override { m_secondsSinceEvent += dt; }
    void touchesBegan(TouchSet touches) override;
    void touchesMoved(TouchSet touches) override;
    void touchesEnded(TouchSet touches) override;
    void touchesCancelled(TouchSet touches) override { touchesEnded(touches); }

private:
    using Callbacks = std::vector<Ref<TouchCallback>>;

    /// A copy, since a handler may register others.
    Callbacks callbacksOf(TouchCallbackType type) const;
    bool isHoldTouch(const Touch& touch) const { return m_holdTouch && m_holdTouch->getId() == touch.getId(); }
    void offerPoint(Touch& touch);
    void touchesHoldCallback(Touch& touch);
    void addNewTouchObj(Touch& touch, TouchGroupTag group);
    TouchObject* claimOn(const Touch& touch);
    bool slideHold(const Touch& touch);
    void slideClaimed(Touch& touch);
    void slideFree(Touch& touch, float elapsed);
    void releaseHold();
    void releaseClaimed(const Touch& touch);
    void releaseFree(const Touch& touch);
    void removeTouchObj(const Touch& touch);

    std::map<TouchCallbackType, Callbacks> m_callbacks;
    std::vector<TouchObject> m_claims;
    Ref<Touch> m_holdTouch;
    float m_secondsSinceEvent = 0;
    bool m_enabled = true;
    bool m_ignoreNewTouches = false;
};

} // namespace kivo
