#pragma once

#include "paint/Canvas.h"

namespace kivo::content {

enum class Mood { Content, Joyful, Amazed, Worried, Hurt };

/// Everything about Kivo that moves. The defaults stand still, facing right.
struct KivoPose {
    Mood mood = Mood::Content;
    Point offset{};     ///< Of the body; the feet stay behind.
    double squash = 0;  ///< Above 0 wide and flat, below 0 tall and thin.
    double lean = 0;    ///< Forwards, in radians.
    double sway = 0;    ///< Of the lantern: -1 streams behind, 1 tips forwards.
    double armLift = 0; ///< 0 hanging, 1 thrown up.
    double blink = 0;   ///< 1 is shut.
    Point gaze{};       ///< Up to 1 each way.
    Point nearFoot{};
    Point farFoot{};
    double light = 1; ///< 0 is grey and cold.
};

/// From Kivo's origin down to the soles of its feet.
inline constexpr double kivoFootDrop = 11.5;

/// Kivo about the origin, 32 units wide; its lantern reaches 32 units up.
void drawKivo(Canvas& canvas, const KivoPose& pose = {});

// Cycles that repeat whenever `t` grows by one.
KivoPose standingPose(double t);
KivoPose runningPose(double t);
KivoPose fallingPose(double t);
KivoPose heldPose(double t);

// These play once, as `t` runs from 0 to 1.
KivoPose jumpingPose(double t);
void drawKivoDrowning(Canvas& canvas, double t);
void drawKivoDying(Canvas& canvas, double t);

} // namespace kivo::content
