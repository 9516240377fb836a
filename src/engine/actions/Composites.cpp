/*
 * Builds actions out of other actions: in turn, side by side, repeated or with bent time. A step
 * hands time down to the parts and hands back what they did not use, where nullopt means still
 * running. A part may call code that stops or restarts the whole, so Sequence and Spawn compare
 * the interruption count before and after each part's step and return at once if it changed. An
 * action must be started before it is stepped, since start() resets the progress.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

namespace kivo::act {

namespace {

/// An action made of others. Any of them may call out to code that stops or restarts the whole.
class Composite : public Action {
public:
    // Null parts are dropped here, so the loops over parts() need no check.
    explicit Composite(std::vector<ActionRef> parts) : m_parts(std::move(parts)) { std::erase(m_parts, nullptr); }

    void interrupt() final
    {
        // A count, unlike a flag, never needs resetting: each step under way compares it with the
        // value it saw on entry. The parts are told too, as one of them may be in the middle of
        // its own step.
        ++m_interruptions;
        for (const ActionRef& part : m_parts)
            part->interrupt();
    }

protected:
    const std::vector<ActionRef>& parts() const { return m_parts; }
    unsigned interruptions() const { return m_interruptions; }

private:
    std::vector<ActionRef> m_parts;
    unsigned m_interruptions = 0;
};

/// Runs its parts in turn, a number of times over. Time that one leaves goes to the next, so none is ever skipped.
class Sequence final : public Composite {
public:
    static constexpr int FOREVER = -1;

    Sequence(std::vector<ActionRef> steps, int rounds) : Composite(std::move(steps)), m_rounds(rounds) {}

    float getDuration() const override
    {
        if (m_rounds == FOREVER)
            return std::numeric_limits<float>::infinity();
        // Steps of 1 s and 0.5 s, run three times, give 4.5 s.
        float round = 0;
        for (const ActionRef& part : parts())
            round += part->getDuration();
        return round * static_cast<float>(m_rounds);
    }

    void start(Node& target) override
    {
        // Without parts there are no rounds: step() then returns all its time at once, and moveOn
        // never divides by a size of 0.
        m_roundsLeft = parts().empty() ? 0 : m_rounds;
        m_current = 0;
        if (m_roundsLeft != 0)
            parts().front()->start(target);
    }

    std::optional<float> step(Node& target, float dt) override
    {
        const unsigned interruptionsBefore = interruptions();
        float dtAtRoundStart = dt;
        // With two steps of 0.1 s and a dt of 0.25, the first leaves 0.15 and the second 0.05,
        // which goes back to the caller.
        while (m_roundsLeft != 0) {
            const std::optional<float> left = parts()[m_current]->step(target, dt);
            // After an interruption the position may already belong to a new start, so it must not
            // be moved on.
            if (!left || interruptions() != interruptionsBefore)
                return std::nullopt;
            dt = *left;
            // The exchange stores the time left now and yields what was left when the round began.
            // A round of 0.1 s in a tick of 0.25 compares 0.25 with 0.15 and goes on; one made
            // only of instant steps compares 0.25 with 0.25 and stops, where it would otherwise
            // loop without end.
            if (moveOn(target) && m_roundsLeft == FOREVER && std::exchange(dtAtRoundStart, dt) <= dt)
                return std::nullopt; // An endless round that takes no time runs once a tick.
        }
        return dt;
    }

private:
    /// True if that began a new round.
    bool moveOn(Node& target)
    {
        // Passing the last part wraps to 0 and uses up a round. FOREVER is negative, so it is not
        // counted down.
        m_current = (m_current + 1) % parts().size();
        if (m_current == 0 && m_roundsLeft > 0)
            --m_roundsLeft;
        if (m_roundsLeft != 0)
            parts()[m_current]->start(target);
        return m_current == 0;
    }

    int m_rounds;
    int m_roundsLeft = 0;
    std::size_t m_current = 0;
};

// Gives the same dt to every part that has not ended, and ends in the step that finds none still
// running.
class Spawn final : public Composite {
public:
    using Composite::Composite;

    float getDuration() const override
    {
        float longest = 0;
        for (const ActionRef& part : parts())
            longest = std::max(longest, part->getDuration());
        return longest;
    }

    void start(Node& target) override
    {
        m_ended.assign(parts().size(), false);
        for (const ActionRef& part : parts())
            part->start(target);
    }

    std::optional<float> step(Node& target, float dt) override
    {
        const unsigned interruptionsBefore = interruptions();
        // This stays the answer if there is nothing to step, so an empty spawn takes no time.
        std::optional<float> leastLeft = dt;
        for (std::size_t i = 0; i < parts().size(); ++i) {
            if (m_ended[i])
                continue;
            const std::optional<float> left = parts()[i]->step(target, dt);
            if (interruptions() != interruptionsBefore)
                return std::nullopt;
            // If two parts need 0.1 and 0.2 of a dt of 0.3, they leave 0.2 and 0.1, and the
            // smaller, 0.1, is returned.
            m_ended[i] = left.has_value();
            leastLeft = std::min(leastLeft, left); // "Still running" sorts below any time.
        }
        return leastLeft;
    }

private:
    std::vector<bool> m_ended;
};

/// Bends the time that its one part sees.
class EaseOut final : public Composite {
public:
    // A rate of 2 gives an exponent of 0.5: after a quarter of the time the part is half way. The
    // rate must not be 0.
    EaseOut(const ActionRef& action, float rate) : Composite({action}), m_exponent(1 / rate) {}

    float getDuration() const override { return inner().getDuration(); }

    void start(Node& target) override
    {
        m_elapsed = 0;
        m_innerElapsed = 0;
        inner().start(target);
    }

    std::optional<float> step(Node& target, float dt) override
    {
        const float duration = getDuration();
        m_elapsed += dt;
        // This also catches a duration of 0, which the division below could not take.
        if (m_elapsed >= duration) {
            const float overshoot = m_elapsed - duration;
            inner().step(target, duration); // More than enough, whatever the rounding so far.
            // The part's own leftover is too large after that generous step, so the overshoot is
            // worked out here.
            return overshoot;
        }
        const float eased = duration * std::pow(m_elapsed / duration, m_exponent);
        // The part takes time in steps, so it gets only the growth since last time. With 1 s and a
        // rate of 2, reaching 0.25 s gives it 0.5, and reaching 0.5625 s gives it 0.25 more.
        inner().step(target, eased - std::exchange(m_innerElapsed, eased));
        return std::nullopt;
    }

private:
    Action& inner() const { return *parts().front(); }

    float m_exponent;
    float m_elapsed = 0;
    float m_innerElapsed = 0;
};

} // namespace

ActionRef sequence(std::vector<ActionRef> steps)
{
    return makeRef<Sequence>(std::move(steps), 1);
}

ActionRef spawn(std::vector<ActionRef> actions)
{
    return makeRef<Spawn>(std::move(actions));
}

ActionRef repeat(ActionRef action, int times)
{
    // Negative counts become 0, since -1 would mean FOREVER.
    return makeRef<Sequence>(std::vector{std::move(action)}, std::max(times, 0));
}

ActionRef repeatForever(ActionRef action)
{
    return makeRef<Sequence>(std::vector{std::move(action)}, Sequence::FOREVER);
}

ActionRef easeOut(ActionRef action, float rate)
{
    return makeRef<EaseOut>(std::move(action), rate);
}

} // namespace kivo::act
