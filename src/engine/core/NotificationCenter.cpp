/*
 * Keeps observers in the order they were added and calls the matching handlers synchronously, on
 * the poster's stack.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace kivo {

void NotificationCenter::addObserver(Object* target, std::string_view name, std::function<void()> handler)
{
    removeObserver(target, name);
    m_observers.push_back(std::make_shared<Observer>(Observer{target, std::string(name), std::move(handler)}));
}

void NotificationCenter::removeObserver(const Object* target, std::string_view name)
{
    std::erase_if(m_observers, [&](const auto& observer) {
        return !observer->target || (observer->target == target && observer->name == name);
    });
}

void NotificationCenter::post(std::string_view name)
{
    // The copy shares ownership, so a handler can remove itself while running, and additions wait
    // for the next post.
    for (const auto& observer : std::vector(m_observers)) {
        const Ref<Object> target = observer->target.get();
        // The count skips an observer that an earlier handler has removed from the live list.
        if (target && observer->name == name && std::ranges::count(m_observers, observer) > 0)
            observer->handler();
    }
}

} // namespace kivo
