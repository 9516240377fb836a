#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <cstdint>

namespace kivo {

/// Sprite frames shown one after another.
struct Animation {
    std::vector<Ref<SpriteFrame>> frames = {};
    /// Seconds per frame.
    float delay = 0;

    float duration() const { return delay * static_cast<float>(frames.size()); }
};

} // namespace kivo

/// `node->runAction(act::sequence({act::delay(1), act::fadeOut(0.5f), act::call([this] { vanish(); })}))`
namespace kivo::act {

ActionRef moveTo(float seconds, Point position);
ActionRef moveBy(float seconds, Point offset);
ActionRef place(Point position);
/// Sets the two axes, and so bypasses an override of `setScale`.
ActionRef scaleTo(float seconds, float scale);
ActionRef scaleTo(float seconds, float scaleX, float scaleY);
ActionRef rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
ActionRef rotateTo(float seconds, float degrees);

/// Fades need a Tintable node. Fading in starts from 0 and fading out from 255, whatever the opacity was.
ActionRef fadeTo(float seconds, std::uint8_t opacity);
ActionRef fadeIn(float seconds);
ActionRef fadeOut(float seconds);
ActionRef show();
ActionRef hide();

/// Needs a Sprite, which keeps the last frame.
ActionRef animate(Animation animation);
ActionRef animate(Animation animation, float totalSeconds);

ActionRef delay(float seconds);
/// Only the node that runs the action is sure to be alive for the call: capture anything else that may die as a Weak.
ActionRef call(std::function<void()> function);

ActionRef sequence(std::vector<ActionRef> steps);
/// All at once; ends with the longest.
ActionRef spawn(std::vector<ActionRef> actions);
ActionRef repeat(ActionRef action, int times);
ActionRef repeatForever(ActionRef action);
/// Starts fast and slows down: progress is t to the power 1 / rate.
ActionRef easeOut(ActionRef action, float rate);

/// Gives the action a tag and hands it back.
ActionRef tagged(int tag, ActionRef action);

} // namespace kivo::act
