#pragma once

#include <memory>
#include <utility>

namespace kivo {

/// Has `teardown` run when the engine shuts down, last registered first.
void atShutdown(void (*teardown)());
void runShutdownTasks();

/// The single instance of a manager: made on first use and destroyed with the engine, so that the next engine in the
/// same process starts afresh.
template <class T>
T& sharedInstanceOf()
{
    // A plain pointer: if the process ends with the engine still up, as an app's does, no destructor may run.
    static T* instance = nullptr;
    if (!instance) {
        instance = std::make_unique<T>().release();
        atShutdown([] { const std::unique_ptr<T> dying(std::exchange(instance, nullptr)); });
        if constexpr (requires { instance->init(); })
            instance->init();
    }
    return *instance;
}

} // namespace kivo
