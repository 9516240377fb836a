/*
 * Drives a node's frame updates, timers and actions through the shared scheduler. Each becomes a
 * Task that the node keeps a reference to and hands to the scheduler when it is first started, so
 * ending one takes two steps: cancel the task, then drop the node's reference. Timers are looked
 * up by their method and action runs by their action, which keeps at most one task for each.
 */
#include "engine/core/Scheduler.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace kivo {

namespace {

class Update final : public Task {
public:
    Update(Node& node, int priority) : Task(node, Phase::Updates, priority) {}

    void run(float dt) override { node()->update(dt); }
};

} // namespace

class Node::Timer final : public Task {
public:
    Timer(Node& node, TimerMethod method) : Task(node, Phase::Timers), m_method(method) {}

    TimerMethod method() const { return m_method; }

    void set(float interval, bool repeats)
    {
        m_interval = interval;
        m_repeats = repeats;
    }

    void run(float dt) override
    {
        m_elapsed += dt;
        if (m_elapsed < m_interval)
            return;
        // A one-shot ends before its call, so that the call can start it anew.
        Node& owner = *node();
        // The timer takes itself off the node here, and the call below may already put a new one
        // for the same method in its place.
        if (!m_repeats)
            owner.unschedule(m_method);
        // The count goes back to zero before the method runs, and the overshoot is not carried
        // over. With an interval of 0.5 and steps of 0.3, the second step calls with 0.6 and
        // counting restarts from 0, not 0.1.
        m_method.call(owner, std::exchange(m_elapsed, 0.0f));
    }

private:
    TimerMethod m_method;
    float m_interval = 0;
    float m_elapsed = 0;
    bool m_repeats = false;
};

class Node::ActionRun final : public Task {
public:
    ActionRun(Node& node, ActionRef action) : Task(node, Phase::Actions), m_action(std::move(action)) {}

    Action* action() const { return m_action; }

    void run(float dt) override
    {
        const bool ended = m_action->step(*node(), dt).has_value();
        // An action that ends by itself also goes through stopAction, so it is interrupted too.
        // The node is asked for again because the step may have left the task without one.
        if (ended && node())
            node()->stopAction(m_action);
    }

    void stop()
    {
        m_action->interrupt();
        cancel();
    }

private:
    ActionRef m_action;
};

void TimerMethod::call(Node& node, float elapsed) const
{
    if (m_timed)
        (node.*m_timed)(elapsed);
    else
        (node.*m_plain)();
}

void Node::scheduleUpdate(int priority)
{
    // A second call keeps the first priority; to change it, unschedule first.
    if (m_update)
        return;
    m_update = makeRef<Update>(*this, priority);
    Scheduler::shared().add(m_update);
}

void Node::unscheduleUpdate()
{
    if (m_update)
        m_update->cancel();
    m_update = nullptr;
}

void Node::startTimer(TimerMethod method, float interval, bool repeats)
{
    // Starting a method that already has a timer changes only its interval and repetition. The
    // elapsed time stays, so a timer at 0.4 that is given an interval of 0.3 fires on its next
    // run.
    auto timer = std::ranges::find(m_timers, method, &Timer::method);
    if (timer == m_timers.end()) {
        timer = m_timers.insert(timer, makeRef<Timer>(*this, method));
        Scheduler::shared().add(*timer);
    }
    (*timer)->set(interval, repeats);
}

void Node::unschedule(TimerMethod method)
{
    const auto timer = std::ranges::find(m_timers, method, &Timer::method);
    if (timer == m_timers.end())
        return;
    (*timer)->cancel();
    m_timers.erase(timer);
}

void Node::unscheduleAll()
{
    unscheduleUpdate();
    for (const Ref<Timer>& timer : m_timers)
        timer->cancel();
    m_timers.clear();
}

void Node::runAction(const ActionRef& action)
{
    if (!action)
        return;
    // Running an action again restarts it, and the list never holds it twice.
    stopAction(action);
    m_actions.push_back(makeRef<ActionRun>(*this, action));
    Scheduler::shared().add(m_actions.back());
    action->start(*this);
}

void Node::stopAction(const Action* action)
{
    const auto run = std::ranges::find(m_actions, action, &ActionRun::action);
    if (run == m_actions.end())
        return;
    (*run)->stop();
    m_actions.erase(run);
}

void Node::stopAllActions()
{
    for (const Ref<ActionRun>& run : m_actions)
        run->stop();
    m_actions.clear();
}

Action* Node::getActionByTag(int tag) const
{
    const auto run =
        std::ranges::find(m_actions, tag, [](const Ref<ActionRun>& each) { return each->action()->getTag(); });
    return run == m_actions.end() ? nullptr : (*run)->action();
}

void Node::pauseTimersForHierarchy()
{
    pauseTimers();
    forEachChild(&Node::pauseTimersForHierarchy);
}

void Node::resumeTimersForHierarchy()
{
    forEachChild(&Node::resumeTimersForHierarchy);
    resumeTimers();
}

void Node::softPauseTimersForHierarchy()
{
    // A node that may not be soft-paused keeps running, yet its children are still asked.
    if (isSoftPausable())
        pauseTimers();
    forEachChild(&Node::softPauseTimersForHierarchy);
}

} // namespace kivo
