/*
 * Drives node tasks from one sorted list, with additions and one-off calls queued separately until
 * a tick takes them in.
 */
#include "engine/core/Scheduler.h"

#include "engine/nodes/Node.h"

#include <algorithm>

namespace kivo {

bool Task::runsBefore(const Task& other) const
{
    return std::pair(m_phase, m_priority) < std::pair(other.m_phase, other.m_priority);
}

void Scheduler::tick(float dt)
{
    admitIncoming();
    // The queue is emptied first, so a call that queues another leaves it for the next tick.
    for (const auto& call : std::exchange(m_calls, {}))
        call();
    for (const Ref<Task>& task : m_tasks) {
        // This reference keeps the node alive even if its own task lets go of it.
        const Ref<Node> node = task->node();
        if (node && node->areTimersRunning())
            task->run(dt);
    }
    std::erase_if(m_tasks, [](const Ref<Task>& task) { return !task->node(); });
}

void Scheduler::clear()
{
    m_tasks.clear();
    m_incoming.clear();
    m_calls.clear();
}

void Scheduler::admitIncoming()
{
    const auto runsBefore = [](const Ref<Task>& a, const Ref<Task>& b) { return a->runsBefore(*b); };
    for (const Ref<Task>& task : m_incoming) {
        // upper_bound places a task after its equals, which keeps older ones first. One cancelled
        // while waiting is dropped.
        if (task->node())
            m_tasks.insert(std::upper_bound(m_tasks.begin(), m_tasks.end(), task, runsBefore), task);
    }
    m_incoming.clear();
}

} // namespace kivo
