#pragma once

#include <memory>

namespace kivo {

/// Has `teardown` run when the engine shuts down, last registered first.
void atShutdown(void (*teardown)());
void runShutdownTasks();

/// The single instance of a manager: made on first use and destroyed with the engine, so that the next engine in the
/// same process starts afresh.
template <class T>
T& sharedInstanceOf()
{
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        atShutdown([] { instance.reset(); });
        if constexpr (requires { instance->init(); })
            instance->init();
    }
    return *instance;
}

} // namespace kivo
