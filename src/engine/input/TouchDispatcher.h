#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace kivo {

class Layer;

/// Hands the host's touches to layers: first the targeted listeners, then the standard ones, each kind by priority
/// (lower first) and then in order of signing up. Listeners may come and go inside their handlers.
class TouchDispatcher final {
public:
    static TouchDispatcher& shared();

    void addStandardListener(Layer& layer, int priority = 0);
    void addTargetedListener(Layer& layer, int priority, bool swallowsTouches);
    /// The touches that it has claimed are cancelled for it.
    void removeListener(Layer& layer);

    void dispatch(TouchPhase phase, std::span<const TouchPoint> points);
    /// Cancels every finger that is down.
    void cancelAll();

private:
    struct Listener {
        Weak<Layer> layer;
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        std::vector<Ref<Touch>> claimed = {};
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void add(Listener listener);
    Ref<Touch> track(TouchPhase phase, const TouchPoint& point);
    static bool offer(Listener& listener, TouchPhase phase, Touch& touch);
    bool isSwallowed(const Touch& touch) const;

    Listeners m_listeners;
    std::vector<Ref<Touch>> m_fingers;
    /// These stay hidden from standard listeners even if whoever swallowed them has left.
    std::vector<Weak<Touch>> m_swallowed;
};

} // namespace kivo
