/*
 * Builds the film in which the gloom arrives, strikes and scatters the fireflies, and Kivo sets
 * off after them. Every picture is worked out from the time alone, with nothing carried over from
 * the one before. The beats below time the movements and the chords alike, so moving one shifts
 * both, while some captions have times of their own. darknessAt ties the scene together: flowers,
 * neighbours and Kivo's light all dim by it.
 */
#include "art/Gloom.h"
#include "art/Kivo.h"
#include "art/Light.h"
#include "movies/Stage.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

// The beats, in seconds.
constexpr double gloomAppears = 1.8;
constexpr double lightningStrikes = 3.6;
constexpr double gloomLeaves = 5.4;
constexpr double kivoShines = 6.6;
constexpr double kivoSetsOff = 7.8;
constexpr double theEnd = 10;

constexpr Point heartOverhead{320, 92};

/// The dark spreads outwards from the strike.
double darknessAt(double x, double time)
{
    // The front moves 280 units a second: at x = 40 it arrives one second after the strike, at
    // 4.6, and the dark is complete at 5.2.
    const double arrives = lightningStrikes + std::abs(x - heartOverhead.x) / 280;
    return smoothRamp(arrives, arrives + 0.6, time);
}

void drawHeart(Canvas& canvas, double time)
{
    const double descent = smoothRamp(gloomAppears, lightningStrikes - 0.3, time);
    const double flight = smoothRamp(gloomLeaves, gloomLeaves + 1.5, time);
    // Relies on the ramps being exactly 0 and 1 outside their spans. It also skips the heart once
    // it has shrunk to nothing.
    if (descent == 0 || flight == 1)
        return;
    // The inner mix lowers the heart from above the stage and the outer one carries it off. The
    // descent is over before the flight starts, so they never compete.
    const Point at = mix(mix({320, -90}, heartOverhead, descent), {500, 140}, flight);
    const auto heart = canvas.placed(at + Point{0, 3 * wave(time * 0.6)}, 0.66 * (1 - flight));
    drawGloomHeart(canvas, time);
}

void drawStrike(Canvas& canvas, double time)
{
    if (time < lightningStrikes || time > lightningStrikes + 0.5)
        return;
    // The seed changes ten times a second, so a bolt keeps its shape for about three pictures and
    // then jumps. Adding x makes the two bolts differ.
    for (const double x : {184, 468})
        drawLightning(canvas, heartOverhead, {x, 205}, palette::orchid, 2, static_cast<std::uint64_t>(x + time * 10));
}

void drawScatteringSwarm(Canvas& canvas, double time)
{
    // Zero until the strike, so the fireflies just hover. Then they speed up: 170 units out after
    // one second, 680 after two, which is wider than the stage.
    const double panic = std::pow(std::max(0.0, time - lightningStrikes), 2);
    for (int firefly = 0; firefly < swarmSize; ++firefly) {
        const Point hover = hoverPoint(firefly, time);
        drawSwarmFirefly(canvas, firefly, hover + (hover - Point{325, 235}).unit() * (170 * panic), time);
    }
}

KivoPose kivoAt(double time)
{
    if (time > kivoSetsOff)
        return runningPose(2.2 * time);

    KivoPose pose = standingPose(0.65 * time);
    // A ramp with its ends swapped falls instead of rising. Dread grows from 2.2 to 2.7, holds,
    // and fades between 5.4 and 6.6 as the heart leaves.
    const double dread =
        smoothRamp(gloomAppears + 0.4, gloomAppears + 0.9, time) * smoothRamp(kivoShines, gloomLeaves, time);
    pose.gaze = {-0.8 * dread, -1.2 * dread};
    // Drops to a quarter once the dark is complete, and is back at 1 by 0.3 seconds after
    // kivoShines.
    pose.light = 1 - 0.75 * darknessAt(320, time) * smoothRamp(kivoShines + 0.3, kivoShines, time);
    pose.squash += 0.22 * bump(lightningStrikes, lightningStrikes + 0.8, time);
    pose.armLift += 0.8 * bump(kivoShines, kivoSetsOff, time);
    // The first match wins, so the limits must stay in rising order.
    pose.mood = time < gloomAppears + 0.4       ? Mood::Joyful
                : time < lightningStrikes       ? Mood::Amazed
                : time < lightningStrikes + 0.8 ? Mood::Hurt
                : time < kivoShines             ? Mood::Worried
                                                : Mood::Content;
    return pose;
}

void drawHero(Canvas& canvas, double time)
{
    constexpr double size = 1.6;
    // Runs at 170 units a second and reaches 694 at the end, past the stage's edge at 640.
    const double x = 320 + 170 * std::max(0.0, time - kivoSetsOff);
    double leap = 0;
    // A hop over each neighbour, starting 52 units before it and highest right above it.
    for (const Neighbour& neighbour : neighbours)
        leap += 46 * bump(neighbour.x - 52, neighbour.x + 52, x);

    // The origin is raised by the scaled foot drop so that the feet meet the ground; the 2 sinks
    // them in slightly.
    const auto hero = canvas.placed({x, meadowGround(x) + 2 - kivoFootDrop * size - leap}, size);
    canvas.glow({}, 62 * smoothRamp(kivoShines, kivoShines + 0.5, time), palette::gold.faded(0.4));
    drawKivo(canvas, leap > 4 ? fallingPose(4 * time) : kivoAt(time));
    drawBurst(canvas, ramp(kivoShines, kivoShines + 1.1, time), 46, palette::gold, 12);
}

} // namespace

Film gloomFalls()
{
    // Both meadows are made once, here, and kept by the function; making them for every picture
    // would repeat the work.
    const auto draw = [twilight = meadow(Hour::Twilight), gloom = meadow(Hour::Gloom)](Canvas& canvas, double time) {
        twilight.draw(canvas);
        gloom.draw(canvas, smoothRamp(gloomAppears, lightningStrikes + 0.8, time));
        drawStrike(canvas, time);
        drawHeart(canvas, time);
        drawMeadowFlowers(canvas, [=](double x) { return 1 - darknessAt(x, time); });
        // The neighbours dim 0.4 seconds after the flowers around them.
        for (const Neighbour& neighbour : neighbours)
            drawNeighbour(canvas, neighbour, time, darknessAt(neighbour.x, time - 0.4));
        drawScatteringSwarm(canvas, time);
        drawHero(canvas, time);

        // Lies over the whole scene but under the captions, which stay readable through the flash.
        veil(canvas, palette::orchid.faded(0.4 * bump(lightningStrikes - 0.03, lightningStrikes + 0.25, time)));
        drawCaption(canvas, "Once, fireflies kept the flowers alight.", 0.3, 3.3, time);
        drawCaption(canvas, "Then the gloom scattered them all.", 3.6, 6.4, time);
        drawCaption(canvas, "One small light set out to bring them home.", kivoShines, theEnd, time);
        fadeEnds(canvas, time, theEnd);
    };
    const Score score{.chords = {{0, {48, 60, 64, 67, 74}, 4},
                                 {gloomAppears, {45, 57, 60, 64}, 2},
                                 {lightningStrikes, {38, 50, 53, 56}, 0},
                                 {gloomLeaves, {40, 52, 56, 59}, 0},
                                 {kivoShines, {41, 57, 60, 65}, 3},
                                 {kivoSetsOff, {43, 59, 62, 67, 71}, 6}},
                      .thunderclaps = {lightningStrikes}};
    return {theEnd, draw, score};
}

} // namespace kivo::content
