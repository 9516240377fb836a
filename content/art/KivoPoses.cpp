/*
 * Turns a time `t` into Kivo's poses and plays its two deaths. The pose functions only compute
 * values, mostly from waves shifted against each other so that lantern, arms and body don't move
 * in step. The drowning and dying functions build a pose, pass it to drawKivo inside a fading or
 * shrinking scope, then add effects outside that scope so that these outlast Kivo.
 */
#include "art/Kivo.h"
#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

/// A foot pushes backwards along the ground, then swings forwards through the air.
Point stride(double t)
{
    // The lift runs a quarter cycle ahead of the swing, so it is above zero while the foot travels
    // forwards. The max() keeps the foot on the ground for the other half.
    return {6.5 * wave(t), -4.5 * std::max(0.0, wave(t + 0.25))};
}

void drawBubbles(Canvas& canvas, double t)
{
    // Reseeded on each call, and every bubble takes its random numbers in the same order, so it
    // keeps its start, place and size from frame to frame. The latest start of 0.5 still leaves a
    // full life of 0.5.
    Random random(5);
    for (int i = 0; i < 8; ++i) {
        const double start = random.between(0.05, 0.5);
        const double age = ramp(start, start + 0.5, t);
        const Point at{random.around(13) + 2 * wave(age + i * 0.3), mix(10, -24, age)};
        const Path bubble = Path::circle(at, random.between(1.4, 3.4));
        canvas.fill(bubble, palette::moonlight.faded(0.25 * bump(0, 1, age)));
        canvas.stroke(bubble, palette::moonlight.faded(bump(0, 1, age)), 0.9);
    }
}

void drawSplash(Canvas& canvas, double t)
{
    for (const double spread : {-34, -23, -12, 14, 25, 36}) {
        const double height = 44 - std::abs(spread) * 0.6;
        // A parabola that leaves y = 6 and returns there at u = 1. The drop with spread -12 has a
        // height of 36.8 and peaks at 6 - 27.6 = -21.6; wider drops stay lower.
        const auto flight = [&](double u) { return Point{spread * (0.25 + u), 6 - height * 3 * u * (1 - u)}; };
        canvas.fill(Path::taper({flight(t - 0.12), flight(t)}, 0.5, 3.6), palette::moonlight.faded(bump(0, 1, t)));
    }
}

} // namespace

KivoPose standingPose(double t)
{
    // The waves repeat by themselves but the blink doesn't, so `t` is brought into 0 to 1 first:
    // 2.8 becomes 0.8, in the middle of the blink.
    t -= std::floor(t);
    return {.squash = 0.05 * wave(t),
            .lean = 0.025 * wave(t + 0.3),
            .sway = 0.4 * wave(t - 0.2),
            .armLift = 0.12 - 0.12 * wave(t - 0.1),
            .blink = bump(0.72, 0.88, t)};
}

KivoPose runningPose(double t)
{
    // Bounce and squash use 2 * t, one for each footfall. The feet are half a cycle apart, and the
    // shifts of 3 bring them closer together under the body.
    return {.offset = {0, -1.8 - 1.6 * wave(2 * t + 0.25)},
            .squash = -0.07 * wave(2 * t + 0.2),
            .lean = 0.15 + 0.04 * wave(t),
            .sway = -0.65 + 0.35 * wave(2 * t),
            .armLift = 0.4 + 0.3 * wave(t),
            .gaze = {0.6, 0},
            .nearFoot = stride(t) + Point{3, 0},
            .farFoot = stride(t + 0.5) - Point{3, 0}};
}

KivoPose fallingPose(double t)
{
    return {.mood = Mood::Amazed,
            .offset = {0, -0.5},
            .squash = -0.07 + 0.015 * wave(t),
            .lean = 0.06,
            .sway = -0.4 + 0.25 * wave(t),
            .armLift = 0.8 + 0.2 * wave(t + 0.25),
            .gaze = {0.3, 0.2},
            .nearFoot = {-1.5, 1.2 + wave(t)},
            .farFoot = {1, 0.4 - wave(t)}};
}

KivoPose heldPose(double t)
{
    return {.mood = Mood::Joyful,
            .offset = {0, 2},
            .squash = 0.06 * wave(t),
            .lean = 0.1 * wave(t + 0.25),
            .sway = 0.8 * wave(t),
            .armLift = 0.85 + 0.15 * wave(t),
            .nearFoot = {-2.5, 1.5 + wave(t)},
            .farFoot = {2, 1.5 - wave(t)}};
}

KivoPose jumpingPose(double t)
{
    const double crouch = bump(0, 0.45, t);
    const double spring = smoothRamp(0.3, 0.6, t);
    // The spring sets in at 0.3, before the crouch ends at 0.45, so one flows into the other. At
    // `t` = 1 squash, lean and sway are -0.07, 0.06 and -0.4, the values around which fallingPose
    // moves, so a fall can follow without a jump.
    return {.mood = t < 0.4 ? Mood::Content : Mood::Amazed,
            .squash = 0.3 * crouch - 0.07 * spring - 0.08 * bump(0.35, 1, t),
            .lean = 0.06 * t,
            .sway = 0.6 * crouch - 0.4 * spring - 0.5 * bump(0.35, 1, t),
            .armLift = spring,
            .blink = crouch,
            .nearFoot = {-1.5 * spring, 1.5 * spring},
            .farFoot = {spring, spring}};
}

void drawKivoDrowning(Canvas& canvas, double t)
{
    // Three falling cycles make Kivo flail; mood, lean and light are then replaced.
    KivoPose pose = fallingPose(3 * t);
    pose.mood = t < 0.25 ? Mood::Amazed : Mood::Hurt;
    pose.lean = 0.2 * wave(2 * t);
    pose.light = 1 - smoothRamp(0.1, 0.7, t);
    canvas.layer(1 - smoothRamp(0.45, 0.95, t), [&] {
        const auto sinking = canvas.placed({0, 20 * t}, 1 - 0.3 * t);
        drawKivo(canvas, pose);
    });
    // The splash is over by 0.6, while Kivo fades from 0.45 to 0.95.
    drawSplash(canvas, ramp(0, 0.6, t));
    drawBubbles(canvas, t);
}

void drawKivoDying(Canvas& canvas, double t)
{
    constexpr double burstsAt = 0.48;
    // The shock dies away by 0.25 while the slump builds from 0.15 to 0.38, so the shaking melts
    // into the collapse.
    const double shock = 1 - ramp(0, 0.25, t);
    const double slump = smoothRamp(0.15, 0.38, t);
    const KivoPose pose{.mood = t < 0.25 ? Mood::Hurt : Mood::Worried,
                        .squash = 0.16 * shock * wave(t * 9) + 0.22 * slump,
                        .lean = -0.25 * shock,
                        .sway = shock - 1.3 * slump,
                        .armLift = shock,
                        .blink = slump,
                        .light = 1 - 0.85 * slump};
    {
        // Kivo shrinks to nothing between 0.42 and 0.54, under a flash that lasts from 0.41 to
        // 0.64. The sparkles start at 0.48, as drawBurst paints nothing for a `t` of 0.
        const auto shrinking = canvas.placed({}, 1 - smoothRamp(burstsAt - 0.06, burstsAt + 0.06, t));
        drawKivo(canvas, pose);
    }
    canvas.glow({0, -2}, 33, palette::cream.faded(bump(burstsAt - 0.07, burstsAt + 0.16, t)));
    drawBurst(canvas, ramp(burstsAt, 1, t), 36, palette::gold, 15);
}

} // namespace kivo::content
