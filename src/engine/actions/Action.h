#pragma once

#include "engine/core/Ref.h"

#include <optional>

namespace kivo {

class Node;

/// A change to a node over time. It can be kept and run again, on one node at a time.
class Action : public Object {
public:
    /// Rewinds. Start values are read from the target when the first step is taken.
    virtual void start(Node& target) = 0;
    /// Advances; once the action has ended, gives the part of `dt` that it did not need.
    virtual std::optional<float> step(Node& target, float dt) = 0;
    /// In seconds.
    virtual float getDuration() const = 0;
    /// Makes a step that is under way, further up the call stack, return without going on.
    virtual void interrupt() {}

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    int m_tag = -1;
};

using ActionRef = Ref<Action>;

} // namespace kivo
