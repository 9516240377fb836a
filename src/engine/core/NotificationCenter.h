#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace kivo {

/// Delivers named notices at once to whoever observes them. Observers may come and go during a post.
class NotificationCenter final {
public:
    static NotificationCenter& shared();

    /// Replaces what the target already observes under this name. A dead target hears nothing.
    void addObserver(Object* target, std::string_view name, std::function<void()> handler);
    void removeObserver(const Object* target, std::string_view name);
    void post(std::string_view name);

private:
    struct Observer {
        Weak<Object> target;
        std::string name;
        std::function<void()> handler;
    };

    std::vector<std::shared_ptr<Observer>> m_observers;
};

} // namespace kivo
