/*
 * Makes the basic actions from one template, Tween, which reads a start value on its first step
 * and then applies a state worked out from that value and the progress. The factories supply the
 * reader and the function to apply. overTime leaves out the start value, and atOnce also sets the
 * duration to 0, so that an instant action does its work in one step and passes its time on to
 * whatever follows.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace kivo::act {

namespace {

/// Reads a start value from the node with `Read`, then calls `Apply` with it and the progress, which ends on exactly 1.
template <class Read, class Apply>
class Tween final : public Action {
public:
    // A negative duration counts as 0.
    Tween(float seconds, Read read, Apply apply)
        : m_duration(seconds > 0 ? seconds : 0), m_read(std::move(read)), m_apply(std::move(apply))
    {
    }

    float getDuration() const override { return m_duration; }

    void start(Node& /*target*/) override
    {
        m_elapsed = 0;
        // Makes the next step read the start value afresh, so a repeated moveBy goes on from where
        // the node is by then.
        m_from.reset();
    }

    std::optional<float> step(Node& target, float dt) override
    {
        if (!m_from)
            m_from = m_read(target);
        m_elapsed += dt;
        // After 0.4 s of a 0.5 s tween, a dt of 0.2 applies a progress of 1 and returns 0.1. With
        // a duration of 0 the overshoot is dt itself, so the division is not reached.
        const float overshoot = m_elapsed - m_duration;
        m_apply(target, *m_from, overshoot >= 0 ? 1 : m_elapsed / m_duration);
        return overshoot >= 0 ? std::optional(overshoot) : std::nullopt;
    }

private:
    float m_duration;
    float m_elapsed = 0;
    Read m_read;
    Apply m_apply;
    // Empty until the first step after a start.
    std::optional<std::invoke_result_t<Read, Node&>> m_from;
};

template <class Read, class Apply>
ActionRef tween(float seconds, Read read, Apply apply)
{
    return makeRef<Tween<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

/// A tween that needs no start value.
template <class Apply>
ActionRef overTime(float seconds, Apply apply)
{
    // Tween has to store something as a start value, so the reader returns a dummy that the
    // wrapper ignores.
    return tween(
        seconds, [](Node&) { return true; },
        [apply = std::move(apply)](Node& node, bool, float progress) { apply(node, progress); });
}

template <class Apply>
ActionRef atOnce(Apply apply)
{
    return overTime(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

Point mix(Point from, Point to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

void mixOpacity(Node& node, std::uint8_t from, std::uint8_t to, float progress)
{
    // A node that is not Tintable is left alone. The cast cuts off fractions, so half way from 255
    // to 0 gives 127.
    if (auto* tintable = dynamic_cast<Tintable*>(&node))
        tintable->setOpacity(static_cast<std::uint8_t>(std::lerp(float(from), float(to), progress)));
}

const auto positionOf = [](Node& node) { return node.getPosition(); };
const auto rotationOf = [](Node& node) { return node.getRotation(); };
const auto scaleOf = [](Node& node) { return Point{node.getScaleX(), node.getScaleY()}; };
// Null for a node that is not a Sprite; animate checks for that.
const auto spriteOf = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
const auto opacityOf = [](Node& node) {
    const auto* tintable = dynamic_cast<Tintable*>(&node);
    return tintable ? tintable->getOpacity() : OPAQUE;
};

} // namespace

ActionRef moveTo(float seconds, Point position)
{
    return tween(seconds, positionOf,
                 [=](Node& node, Point from, float t) { node.setPosition(mix(from, position, t)); });
}

ActionRef moveBy(float seconds, Point offset)
{
    // Each step sets start plus offset, not a change since the last step. A move made by other
    // code meanwhile is overwritten, and two of these running at once do not add up.
    return tween(seconds, positionOf, [=](Node& node, Point from, float t) { node.setPosition(from + offset * t); });
}

ActionRef place(Point position)
{
    return atOnce([=](Node& node) { node.setPosition(position); });
}

ActionRef scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

ActionRef scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, scaleOf, [=](Node& node, Point from, float t) {
        const Point scale = mix(from, {scaleX, scaleY}, t);
        node.setScaleXY(scale.x, scale.y);
    });
}

ActionRef rotateBy(float seconds, float degrees)
{
    return tween(seconds, rotationOf, [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionRef rotateTo(float seconds, float degrees)
{
    return tween(seconds, rotationOf, [=](Node& node, float from, float t) {
        // The remainder is the signed shorter way, from -180 to 180. Going from 350 to 10 it is
        // 20, so the angle runs from -10, which looks the same as 350, up to 10. The last step
        // lands on exactly the angle asked for.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

ActionRef fadeTo(float seconds, std::uint8_t opacity)
{
    return tween(seconds, opacityOf,
                 [=](Node& node, std::uint8_t from, float t) { mixOpacity(node, from, opacity, t); });
}

ActionRef fadeIn(float seconds)
{
    return overTime(seconds, [](Node& node, float t) { mixOpacity(node, 0, OPAQUE, t); });
}

ActionRef fadeOut(float seconds)
{
    return overTime(seconds, [](Node& node, float t) { mixOpacity(node, OPAQUE, 0, t); });
}

ActionRef show()
{
    return atOnce([](Node& node) { node.setVisible(true); });
}

ActionRef hide()
{
    return atOnce([](Node& node) { node.setVisible(false); });
}

ActionRef animate(Animation animation)
{
    // Read before the move below takes the frames, on which the duration depends.
    const float seconds = animation.duration();
    return animate(std::move(animation), seconds);
}

ActionRef animate(Animation animation, float totalSeconds)
{
    return tween(totalSeconds, spriteOf, [frames = std::move(animation.frames)](Node&, Sprite* sprite, float t) {
        // Without frames, the size minus 1 below would wrap round to a huge index.
        if (!sprite || frames.empty())
            return;
        // With 4 frames, a progress of 0.5 shows index 2. A progress of 1 gives 4, one past the
        // end, so it is held at 3.
        const auto index = static_cast<std::size_t>(t * static_cast<float>(frames.size()));
        sprite->setDisplayFrame(frames[std::min(index, frames.size() - 1)]);
    });
}

ActionRef delay(float seconds)
{
    // Applies nothing; only the time it takes matters.
    return overTime(seconds, [](Node&, float) {});
}

ActionRef call(std::function<void()> function)
{
    return atOnce([function = std::move(function)](Node&) {
        // Calling an empty std::function would throw.
        if (function)
            function();
    });
}

ActionRef tagged(int tag, ActionRef action)
{
    // Changes the action itself, not a copy, so it must not be null.
    action->setTag(tag);
    return action;
}

} // namespace kivo::act
