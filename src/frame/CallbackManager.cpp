/*
 * Keeps an ordered list of callbacks under each event name and runs them when the event is fired.
 * Registering wraps a method, its owner and a method name in a Callback; firing looks up the list
 * and runs each entry through executeCallback, which checks that the owner is alive. The removal
 * calls, apart from removeEvent, share removeWhere and differ only in the test they pass. Lists
 * may change while an event is being fired, so firing works on a copy and checks each entry
 * against the live list.
 */
#include "frame/CallbackManager.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace kivo {

bool Callback::initWithSelector(Object* owner, std::string methodName, Method method)
{
    m_owner = owner;
    m_methodName = std::move(methodName);
    m_method = std::move(method);
    return true;
}

// The local reference keeps the owner alive until the method returns, even if the method drops the
// last other reference to it. An empty method is skipped, since calling an empty std::function
// throws.
void Callback::executeCallback() const
{
    const Ref<Object> owner = m_owner.get();
    if (owner && m_method)
        m_method();
}

void Callback::executeCallbackWithDelay(float seconds) const
{
    // The cast gives null for a dead owner as well as for one that is not a node, and then nothing
    // is scheduled.
    if (auto* node = dynamic_cast<Node*>(m_owner.get()))
        node->runAction(act::sequence({act::delay(seconds), act::call(m_method)}));
}

void CallbackManager::registerEvent(std::string_view event)
{
    // The subscript creates a missing event; for an existing one, clear() drops its subscribers,
    // so register the event before its callbacks.
    m_events[std::string(event)].clear();
}

// Creates the event if it is missing. Duplicates are not filtered: registering the same method
// twice makes it run twice.
void CallbackManager::registerCallback(Callback::Method method, Object* owner, std::string_view event,
                                       std::string_view methodName)
{
    const Ref<Callback> callback = makeRef<Callback>();
    callback->initWithSelector(owner, std::string(methodName), std::move(method));
    m_events[std::string(event)].push_back(callback);
}

// With A, B and C listed, if A removes B and adds D, this round runs A and C; D waits for the next
// one.
void CallbackManager::executeCallbacksForEvent(std::string_view event)
{
    const auto found = m_events.find(event);
    if (found == m_events.end())
        return;

    // Copies, since a callback may remove any of the callbacks, or the event with its name.
    const auto [name, callbacks] = *found;
    for (const Callback* callback : callbacks) {
        if (isListed(callback, name))
            callback->executeCallback();
    }
}

void CallbackManager::removeCallback(std::string_view methodName, std::string_view event)
{
    removeWhere(event, [&](const Callback& callback) { return callback.getMethodName() == methodName; });
}

void CallbackManager::removeCallback(std::string_view methodName, std::string_view event, const Object* owner)
{
    // An owner that calls from its destructor is already null in its callback.
    removeWhere(event, [&](const Callback& callback) {
        return callback.getMethodName() == methodName && (callback.getOwner() == owner || !callback.getOwner());
    });
}

// Empties the list but keeps the event's entry, whereas removeEvent drops both.
void CallbackManager::clearCallbacksForEvent(std::string_view event)
{
    removeWhere(event, [](const Callback&) { return true; });
}

void CallbackManager::removeEvent(std::string_view event)
{
    m_events.erase(std::string(event));
}

void CallbackManager::removeWhere(std::string_view event, const std::function<bool(const Callback&)>& matches)
{
    // Uses find rather than the subscript, so an unknown event is ignored instead of created. The
    // callbacks that stay keep their order.
    if (const auto found = m_events.find(event); found != m_events.end())
        std::erase_if(found->second, [&](const Ref<Callback>& callback) { return matches(*callback); });
}

// Compares addresses, not method names, so a callback removed and registered again counts as a new
// one.
bool CallbackManager::isListed(const Callback* callback, std::string_view event) const
{
    const auto found = m_events.find(event);
    return found != m_events.end() && std::ranges::count(found->second, callback, &Ref<Callback>::get) > 0;
}

} // namespace kivo
