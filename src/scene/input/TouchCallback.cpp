/*
 * Holds the two records the dispatcher works with: a registered handler with the gesture it is
 * given and its last answer, and a claimed touch with the handlers that follow it.
 */
#include "scene/input/TouchCallback.h"

namespace kivo {

bool TouchCallback::initWithTarget(GestureHandler handler)
{
    m_touch = nullptr;
    m_group = TouchGroupTag::None;
    m_gesture.timeValue = 0;
    setTarget(std::move(handler));
    // The stored call captures a bare this, so a copy of it must not be run after the callback is
    // gone.
    m_callBack = [this] { performCallback(); };
    return true;
}

void TouchCallback::setTarget(GestureHandler handler)
{
    m_handler = handler ? std::move(handler) : GestureHandler(&TouchCallback::dummyFunc);
}

TouchCallbackResult TouchCallback::performCallback()
{
    // The old answer is wiped first because the handler receives this same record and would
    // otherwise see the result of the previous call.
    m_gesture.result = TouchCallbackResult::None;
    m_gesture.result = m_handler(m_gesture);
    return m_gesture.result;
}

bool TouchObject::initWithTouch(Touch* touch)
{
    *this = {};
    m_touch = touch;
    return true;
}

TouchCallback* TouchObject::getCallback(TouchCallbackType type) const
{
    switch (type) {
    case TouchCallbackType::Point: return m_point;
    case TouchCallbackType::Slide: return m_slide;
    case TouchCallbackType::Release: return m_release;
    default: return nullptr;
    }
}

void TouchObject::setCallback(TouchCallbackType type, TouchCallback* callback)
{
    switch (type) {
    case TouchCallbackType::Point: m_point = callback; break;
    case TouchCallbackType::Slide: m_slide = callback; break;
    case TouchCallbackType::Release: m_release = callback; break;
    default: break;
    }
}

} // namespace kivo
