#include "engine/core/Shared.h"

#include <vector>

namespace kivo {

namespace {

std::vector<void (*)()> shutdownTasks;

} // namespace

void atShutdown(void (*teardown)())
{
    shutdownTasks.push_back(teardown);
}

void runShutdownTasks()
{
    // A dying manager may bring another back for a last word, which then is next in line.
    while (!shutdownTasks.empty()) {
        const auto teardown = shutdownTasks.back();
        shutdownTasks.pop_back();
        teardown();
    }
}

} // namespace kivo
