#pragma once

#include "engine/core/Ref.h"

namespace kivo {

class Node;

/// Work that a node wants done every tick: an action, its update or a timer. It rests while the node does.
class Task : public Object {
public:
    /// The order within a tick.
    enum class Phase { Actions, Updates, Timers };

    Task(Node& node, Phase phase, int priority = 0) : m_node(&node), m_phase(phase), m_priority(priority) {}

    virtual void run(float dt) = 0;

    /// Null once cancelled.
    Node* node() const { return m_node; }
    void cancel() { m_node = nullptr; }
    Phase phase() const { return m_phase; }
    bool runsBefore(const Task& other) const;

private:
    Node* m_node;
    Phase m_phase;
    int m_priority;
};

/// Runs all tasks once a tick: by phase, then priority, then age. A task added during a tick starts with the next.
class Scheduler final {
public:
    static Scheduler& shared();

    void add(Ref<Task> task) { m_incoming.push_back(std::move(task)); }
    /// For work that belongs to no node, and so cannot be paused or cancelled.
    void callNextTick(std::function<void()> call) { m_calls.push_back(std::move(call)); }
    void tick(float dt);
    /// Lets go of all tasks, and so of what their actions hold.
    void clear();

private:
    void admitIncoming();

    std::vector<Ref<Task>> m_tasks;
    std::vector<Ref<Task>> m_incoming;
    std::vector<std::function<void()>> m_calls;
};

} // namespace kivo
