/*
 * Turns finger reports into lasting Touch objects and routes them to layers. Targeted listeners
 * are offered touches singly, in ascending priority, and hear the later phases only of those they
 * claimed at landing. Touches that no listener swallows then go as one batch to the standard
 * listeners. The lists may change during callbacks, so a dispatch works on its own copy.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/nodes/Layer.h"

#include <algorithm>

namespace kivo {

namespace {

void deliver(Layer& layer, TouchPhase phase, TouchSet touches)
{
    switch (phase) {
    case TouchPhase::Began: return layer.touchesBegan(touches);
    case TouchPhase::Moved: return layer.touchesMoved(touches);
    case TouchPhase::Ended: return layer.touchesEnded(touches);
    case TouchPhase::Cancelled: return layer.touchesCancelled(touches);
    }
}

} // namespace

void TouchDispatcher::addStandardListener(Layer& layer, int priority)
{
    add({.layer = &layer, .priority = priority});
}

void TouchDispatcher::addTargetedListener(Layer& layer, int priority, bool swallowsTouches)
{
    add({.layer = &layer, .priority = priority, .targeted = true, .swallows = swallowsTouches});
}

void TouchDispatcher::add(Listener listener)
{
    // A layer is registered once at most; adding it again, as either kind, changes neither its
    // priority nor its flags.
    if (std::ranges::count(m_listeners, listener.layer.get(), [](const auto& each) { return each->layer.get(); }) > 0)
        return;
    const auto place = std::ranges::upper_bound(m_listeners, listener.priority, {}, &Listener::priority);
    m_listeners.insert(place, std::make_shared<Listener>(std::move(listener)));
}

void TouchDispatcher::removeListener(Layer& layer)
{
    const auto found = std::ranges::find(m_listeners, &layer, [](const auto& each) { return each->layer.get(); });
    if (found == m_listeners.end())
        return;
    // Keeps the listener alive past the erase, as the list may hold its last owner.
    const std::shared_ptr<Listener> listener = *found;
    m_listeners.erase(found);
    listener->layer = nullptr; // A dispatch that is under way still has it in its copy of the list.
    // The claims are taken out before the layer is called, so a callback that re-enters finds none
    // left to cancel twice.
    for (const Ref<Touch>& touch : std::exchange(listener->claimed, {}))
        layer.touchCancelled(*touch);
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const TouchPoint> points)
{
    const Listeners listeners = m_listeners;
    // Owns the touches until the dispatch ends: a lifted finger has already left m_fingers, and
    // the batch holds bare pointers.
    std::vector<Ref<Touch>> held;
    std::vector<Touch*> unswallowed;

    for (const TouchPoint& point : points) {
        const Ref<Touch> touch = held.emplace_back(track(phase, point));
        const auto swallows = [&](const auto& listener) {
            // The offer comes first, so a listener that claims without swallowing still gets the
            // touch and the search goes on to the next one.
            return offer(*listener, phase, *touch) && listener->swallows;
        };
        // The search has side effects: it stops at the first swallowing listener, and later ones
        // are not offered the touch. It must run before isSwallowed, since a swallowed touch still
        // has to reach its claimant.
        if (touch && std::ranges::none_of(listeners, swallows) && !isSwallowed(*touch))
            unswallowed.push_back(touch);
        else if (touch && phase == TouchPhase::Began)
            m_swallowed.emplace_back(touch);
    }

    for (const auto& listener : listeners) {
        // Null if the layer died or was removed by a callback earlier in this dispatch.
        const Ref<Layer> layer = listener->layer.get();
        if (layer && !listener->targeted && !unswallowed.empty())
            deliver(*layer, phase, unswallowed);
    }
    // Touches lifted just now are still owned by held, so their entries expire later and go in a
    // following dispatch.
    std::erase_if(m_swallowed, [](const Weak<Touch>& touch) { return !touch; });
}

bool TouchDispatcher::isSwallowed(const Touch& touch) const
{
    return std::ranges::count(m_swallowed, &touch, &Weak<Touch>::get) > 0;
}

/// Null for a finger that lands twice, or moves or lifts without having landed.
Ref<Touch> TouchDispatcher::track(TouchPhase phase, const TouchPoint& point)
{
    const auto finger = std::ranges::find(m_fingers, point.id, &Touch::getId);
    const bool isDown = finger != m_fingers.end();
    if (phase == TouchPhase::Began)
        return isDown ? nullptr : m_fingers.emplace_back(makeRef<Touch>(point.id, point.location));
    if (!isDown)
        return nullptr;

    // A counted copy, because the erase below drops the list's reference.
    Ref<Touch> touch = *finger;
    touch->moveTo(point.location);
    if (phase != TouchPhase::Moved)
        m_fingers.erase(finger);
    return touch;
}

/// True if the touch is this listener's.
bool TouchDispatcher::offer(Listener& listener, TouchPhase phase, Touch& touch)
{
    const Ref<Layer> layer = listener.layer.get();
    if (!layer || !listener.targeted)
        return false;
    if (phase == TouchPhase::Began) {
        const bool claims = layer->touchBegan(touch);
        if (claims)
            listener.claimed.emplace_back(&touch);
        return claims;
    }

    const auto claim = std::ranges::find(listener.claimed, &touch, &Ref<Touch>::get);
    if (claim == listener.claimed.end())
        return false;
    if (phase == TouchPhase::Moved) {
        layer->touchMoved(touch);
        return true;
    }
    // The claim goes before the callback, so a layer that removes itself in touchEnded does not
    // get touchCancelled for the same touch.
    listener.claimed.erase(claim);
    if (phase == TouchPhase::Ended)
        layer->touchEnded(touch);
    else
        layer->touchCancelled(touch);
    return true;
}

void TouchDispatcher::cancelAll()
{
    // Copied out first, because the dispatch erases fingers from m_fingers as it handles them.
    std::vector<TouchPoint> points;
    for (const Ref<Touch>& finger : m_fingers)
        points.push_back({finger->getId(), finger->getLocation()});
    dispatch(TouchPhase::Cancelled, points);
}

} // namespace kivo
