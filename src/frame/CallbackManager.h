#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <map>
#include <string>
#include <string_view>

namespace kivo {

/// One subscription to a named event. It does nothing once its owner has died.
class Callback final : public Object {
public:
    using Method = std::function<void()>;

    bool init() override { return true; }
    bool initWithSelector(Object* owner, std::string methodName, Method method);

    void executeCallback() const;
    /// The owner must be a node; the delay runs as one of its actions.
    void executeCallbackWithDelay(float seconds) const;

    Object* getOwner() const { return m_owner; }
    void setOwner(Object* owner) { m_owner = owner; }
    /// By convention "Class::method"; removal goes by it.
    const std::string& getMethodName() const { return m_methodName; }
    void setMethodName(std::string name) { m_methodName = std::move(name); }
    const Method& getMethod() const { return m_method; }
    void setMethod(Method method) { m_method = std::move(method); }
    void* getParameter() const { return m_parameter; }
    void setParameter(void* parameter) { m_parameter = parameter; }

private:
    Weak<Object> m_owner;
    std::string m_methodName;
    Method m_method;
    void* m_parameter = nullptr;
};

/// Named events, through which objects that do not know each other react to a moment of play.
class CallbackManager final {
public:
    using Events = std::map<std::string, std::vector<Ref<Callback>>, std::less<>>;

    static CallbackManager* sharedInstance() { return &sharedInstanceOf<CallbackManager>(); }

    /// Starts the event afresh, without callbacks.
    void registerEvent(std::string_view event);
    void registerCallback(Callback::Method method, Object* owner, std::string_view event, std::string_view methodName);
    /// Runs, in order, the callbacks that are listed now and still are when their turn comes.
    void executeCallbacksForEvent(std::string_view event);

    void removeCallback(std::string_view methodName, std::string_view event);
    void removeCallback(std::string_view methodName, std::string_view event, const Object* owner);
    void clearCallbacksForEvent(std::string_view event);
    void removeEvent(std::string_view event);
    void clearAllEvents() { m_events.clear(); }

    const Events& getDictionaryCallbacks() const { return m_events; }
    void setDictionaryCallbacks(Events events) { m_events = std::move(events); }

private:
    void removeWhere(std::string_view event, const std::function<bool(const Callback&)>& matches);
    bool isListed(const Callback* callback, std::string_view event) const;

    Events m_events;
};

} // namespace kivo
