/*
 * Routes each touch through the registered handlers, whose answers decide who hears the rest of
 * it. A touch that begins is offered to the point handlers, then to the hold handlers; a claim
 * under a group adds a record to m_claims, by which later moves and the end find that group. A
 * moving touch goes to the hold slides if it is held, then to its claim's slide handler, then to
 * the free slides. Release handlers run in the same order when it ends, with the claim dropped
 * before the free ones.
 */
#include "scene/input/GameScreenInput.h"

#include <algorithm>

namespace kivo {
namespace {

using Type = TouchCallbackType;
using Result = TouchCallbackResult;

// A handler that has claimed a touch stops being free, so the ungrouped passes skip it until
// removeTouchObj clears the claim.
bool isFree(const TouchCallback& callback)
{
    return !callback.getTouch() && callback.getGroupTag() == TouchGroupTag::None;
}

/// True if the answer ends the search; a claim gives the callback the touch.
bool offer(TouchCallback& callback, Touch& touch)
{
    const Result result = callback.performCallback();
    if (result == Result::Claimed)
        callback.setTouch(&touch);
    // Handled ends the search without tying the touch to the callback; after any other answer but
    // a claim, a caller that loops asks the next handler.
    return result == Result::Claimed || result == Result::Handled;
}

void setUngroupedSlide(TouchCallback& callback, const Touch& touch)
{
    callback.setStartPos(touch.getLocation());
    callback.setCurrentPos(touch.getStartLocation());
    callback.setPreviousPos(touch.getPreviousLocation());
}

} // namespace

bool GameScreenInput::init()
{
    setTouchEnabled(true);
    scheduleUpdate();
    return LayerPauseResume::init();
}

void GameScreenInput::addCallbackType(Type type, GestureHandler handler, TouchGroupTag group)
{
    insertCallbackTypeAtIndex(m_callbacks[type].size(), type, std::move(handler), group);
}

void GameScreenInput::insertCallbackTypeAtIndex(std::size_t index, Type type, GestureHandler handler,
                                                TouchGroupTag group)
{
    Callbacks& callbacks = m_callbacks[type];
    // An index past the end appends: 9 in a list of two is cut to 2.
    const auto place = callbacks.begin() + static_cast<std::ptrdiff_t>(std::min(index, callbacks.size()));
    const Ref<TouchCallback> callback = TouchCallback::create(std::move(handler));
    callback->setgroupTag(group);
    callbacks.insert(place, callback);
}

GameScreenInput::Callbacks GameScreenInput::callbacksOf(Type type) const
{
    const auto found = m_callbacks.find(type);
    return found != m_callbacks.end() ? found->second : Callbacks{};
}

TouchCallback* GameScreenInput::getTouchCallback(Type type, TouchGroupTag group) const
{
    const Callbacks callbacks = callbacksOf(type);
    const auto found = std::ranges::find(callbacks, group, &TouchCallback::getGroupTag);
    return found != callbacks.end() ? found->get() : nullptr;
}

bool GameScreenInput::isTouchOwned(const Touch& touch) const
{
    return std::ranges::any_of(callbacksOf(Type::Point), [&](const TouchCallback* callback) {
        return callback->getTouch() && callback->getTouch()->getId() == touch.getId();
    });
}

// A touch begins

void GameScreenInput::touchesBegan(TouchSet touches)
{
    // While input is off the ignore flag is not read, so it stays pending for the first touches
    // after input is on again.
    if (!m_enabled || std::exchange(m_ignoreNewTouches, false))
        return;

    m_secondsSinceEvent = 0;
    for (Touch* touch : touches) {
        offerPoint(*touch);
        touchesHoldCallback(*touch);
    }
}

void GameScreenInput::offerPoint(Touch& touch)
{
    for (TouchCallback* callback : callbacksOf(Type::Point)) {
        if (callback->getTouch())
            continue;
        callback->setStartPos(touch.getLocation());
        if (!offer(*callback, touch))
            continue;
        // Handled without a claim ends the offer here. An ungrouped claim lets the loop go on, so
        // several point handlers can hold one touch; a grouped claim is recorded and stops it.
        if (!callback->getTouch())
            return;
        if (callback->getGroupTag() != TouchGroupTag::None) {
            addNewTouchObj(touch, callback->getGroupTag());
            return;
        }
    }
}

void GameScreenInput::addNewTouchObj(Touch& touch, TouchGroupTag group)
{
    // If a group has several handlers of a type, the claim takes the one furthest back in the
    // list, whereas getTouchCallback finds the first.
    const auto lastOfGroup = [&](Type type) {
        const Callbacks callbacks = callbacksOf(type);
        const auto found = std::ranges::find(callbacks.rbegin(), callbacks.rend(), group, &TouchCallback::getGroupTag);
        return found != callbacks.rend() ? *found : nullptr;
    };
    TouchObject& claim = m_claims.emplace_back();
    claim.initWithTouch(&touch);
    claim.setStartPos(touch.getLocation());
    for (const Type type : {Type::Point, Type::Slide, Type::Release})
        claim.setCallback(type, lastOfGroup(type));
}

void GameScreenInput::touchesHoldCallback(Touch& touch)
{
    for (TouchCallback* callback : callbacksOf(Type::Hold)) {
        // Only Handled makes this the held touch, in place of any earlier one; a group may already
        // have claimed the same touch.
        if (callback->performCallback() == Result::Handled) {
            m_holdTouch = &touch;
            return;
        }
    }
}

// A touch moves

void GameScreenInput::touchesMoved(TouchSet touches)
{
    if (!m_enabled)
        return;

    // Read and reset once for the whole set, so that its touches are all told the same elapsed
    // time.
    const float elapsed = std::exchange(m_secondsSinceEvent, 0.0f);
    for (Touch* touch : touches) {
        if (isHoldTouch(*touch) && slideHold(*touch))
            continue;
        slideClaimed(*touch);
        slideFree(*touch, elapsed);
    }
}

bool GameScreenInput::slideHold(const Touch& touch)
{
    Result last = Result::None;
    for (TouchCallback* callback : callbacksOf(Type::HoldSlide)) {
        setUngroupedSlide(*callback, touch);
        // All hold slides run, but only the last answer counts: Handled followed by None gives
        // false, and the touch goes on to the claimed and free slides.
        last = callback->performCallback();
    }
    return last == Result::Handled;
}

TouchObject* GameScreenInput::claimOn(const Touch& touch)
{
    const auto found = std::ranges::find(m_claims, &touch, &TouchObject::getTouch);
    // This points into the vector, so it holds good only until a claim is added or removed.
    return found != m_claims.end() ? &*found : nullptr;
}

void GameScreenInput::slideClaimed(Touch& touch)
{
    TouchObject* claim = claimOn(touch);
    if (!claim)
        return;
    claim->setCurrentPos(touch.getLocation());
    // The handler is kept alive while it runs, since it may register others and so move the claims.
    if (const Ref<TouchCallback> slide = claim->getCallback(Type::Slide)) {
        slide->setStartPos(claim->getStartPos());
        slide->setCurrentPos(claim->getCurrentPos());
        offer(*slide, touch);
    }
}

void GameScreenInput::slideFree(Touch& touch, float elapsed)
{
    for (TouchCallback* callback : callbacksOf(Type::Slide)) {
        if (!isFree(*callback))
            continue;
        setUngroupedSlide(*callback, touch);
        callback->gesture().timeValue = elapsed;
        callback->gesture().isTouchOwned = isTouchOwned(touch);
        callback->gesture().isHoldTouch = isHoldTouch(touch);
        if (offer(*callback, touch))
            return;
    }
}

// A touch ends

void GameScreenInput::touchesEnded(TouchSet touches)
{
    for (const Touch* touch : touches) {
        if (isHoldTouch(*touch))
            releaseHold();
        // The claim must still be there when its release handler is looked up. It is gone before
        // the free handlers run, so they find the touch unowned.
        releaseClaimed(*touch);
        removeTouchObj(*touch);
        releaseFree(*touch);
    }
}

void GameScreenInput::releaseHold()
{
    for (TouchCallback* callback : callbacksOf(Type::HoldRelease)) {
        callback->setStartPos(getTouchPoint());
        callback->performCallback();
    }
    // Cleared last, because getTouchPoint reads it for the handlers above.
    m_holdTouch = nullptr;
}

void GameScreenInput::releaseClaimed(const Touch& touch)
{
    const TouchObject* claim = claimOn(touch);
    if (const Ref<TouchCallback> release = claim ? claim->getCallback(Type::Release) : nullptr) {
        release->setStartPos(touch.getLocation());
        release->performCallback();
    }
}

void GameScreenInput::removeTouchObj(const Touch& touch)
{
    std::erase_if(m_claims, [&](const TouchObject& claim) { return claim.getTouch() == &touch; });
    // Every type is searched, since an ungrouped handler can hold a touch that has no record in
    // m_claims.
    for (const auto& [type, callbacks] : m_callbacks) {
        for (TouchCallback* callback : callbacks) {
            if (callback->getTouch() == &touch)
                callback->setTouch(nullptr);
        }
    }
}

void GameScreenInput::releaseFree(const Touch& touch)
{
    for (TouchCallback* callback : callbacksOf(Type::Release)) {
        if (!isFree(*callback))
            continue;
        callback->setStartPos(touch.getLocation());
        callback->setCurrentPos(touch.getStartLocation());
        callback->performCallback();
    }
}

} // namespace kivo
