/*
 * Computes each picture from the time alone and keeps no state between frames. The still scenery
 * is painted once, when the film is made; the draw function then shows the dark scene before
 * `backHome` and the meadow from there on, with veil, captions and fade on top. In the meadow,
 * `lightAt` steers both the flowers and the neighbours. The beats time the picture and the score
 * together, so moving one shifts both.
 */
#include "art/BossEffects.h"
#include "art/Kivo.h"
#include "art/Light.h"
#include "movies/Stage.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

// The beats, in seconds.
constexpr double kivoShines = 1.8;
constexpr double backHome = 3.8;
constexpr double kivoLands = 6;
constexpr double theEnd = 11;

constexpr Point middle = Film::stage.centre();

void drawInsideTheDark(Canvas& canvas, const Canvas& portal, double time)
{
    const double shine = smoothRamp(kivoShines, backHome, time);
    canvas.paint(palette::black);
    {
        // The portal turns about the origin, which this scope puts at `middle`; the braces end the
        // scope so that the fireflies don't turn with it.
        const auto whirling = canvas.placed(middle, 1, 0.9 * time);
        canvas.drawStretched(portal, {-330, -330, 660, 660}, 0.7 * (1 - shine));
    }
    for (int firefly = 0; firefly < swarmSize; ++firefly) {
        // Each firefly sets out 0.06 s after the one before: number 0 travels from 0.3 to 1.8 s,
        // number 15 from 1.2 to 2.7 s.
        const double gathered = smoothRamp(0.3 + 0.06 * firefly, kivoShines + 0.06 * firefly, time);
        drawSwarmFirefly(canvas, firefly, middle + polar(tau * firefly / swarmSize + time, mix(400, 84, gathered)),
                         time, 1.3);
    }
    canvas.glow(middle, 420 * shine, palette::amber);
    canvas.glow(middle, 260 * shine, palette::cream);

    KivoPose pose = time < kivoShines ? fallingPose(time) : heldPose(1.5 * time);
    pose.mood = time < kivoShines ? Mood::Worried : Mood::Joyful;
    pose.light = mix(0.2, 1, smoothRamp(kivoShines - 0.3, kivoShines + 0.3, time));
    const auto hero = canvas.placed(middle + Point{0, 8}, 2.3, 0.3 * wave(0.3 * time) * (1 - shine));
    drawKivo(canvas, pose);
}

/// The light spreads outwards from where Kivo lands.
double lightAt(double x, double time)
{
    // The front moves at 220 units a second: a point 110 units from the middle starts to light up
    // at 6.5 s and is done at 7.2 s.
    const double arrives = kivoLands + std::abs(x - middle.x) / 220;
    return smoothRamp(arrives, arrives + 0.7, time);
}

void drawHomecoming(Canvas& canvas, double time)
{
    constexpr double size = 1.6;
    // The clamp keeps him from hopping until 0.8 s after the landing, and the absolute value turns
    // every swing into an upward one.
    const double hop = std::abs(wave(0.8 * std::max(0.0, time - kivoLands - 0.8)));
    const double floor = meadowGround(middle.x) + 2 - kivoFootDrop * size;
    // The fall begins 0.6 s before this scene is first shown, so he is already moving at the cut.
    const double y = mix(90, floor, smoothRamp(backHome - 0.6, kivoLands + 0.1, time)) - 20 * hop;

    KivoPose pose = time < kivoLands ? heldPose(time) : standingPose(time);
    pose.mood = Mood::Joyful;
    pose.squash += 0.25 * bump(kivoLands, kivoLands + 0.4, time) - 0.08 * hop;
    pose.armLift = std::max(pose.armLift, hop);

    const auto hero = canvas.placed({middle.x, y}, size);
    // Drawn in the scope of `hero`, so the radius of 70 covers 112 units of the stage.
    canvas.glow({}, 70, palette::gold.faded(0.45));
    drawBurst(canvas, ramp(kivoLands, kivoLands + 1.4, time), 70, palette::gold, 16);
    drawKivo(canvas, pose);
}

void drawWakingMeadow(Canvas& canvas, double time)
{
    drawMeadowFlowers(canvas, [=](double x) { return lightAt(x, time); });
    for (const Neighbour& neighbour : neighbours)
        drawNeighbour(canvas, neighbour, time, 1 - lightAt(neighbour.x, time));
    for (int firefly = 0; firefly < swarmSize; ++firefly) {
        const double returned = smoothRamp(backHome - 0.5, kivoLands + 1, time);
        const Point ring = Point{middle.x, 100} + polar(tau * firefly / swarmSize + pi / 2, 60);
        drawSwarmFirefly(canvas, firefly, mix(ring, hoverPoint(firefly, time), returned), time);
    }
    drawHomecoming(canvas, time);
}

} // namespace

Film lightReturns()
{
    // A `Canvas` can be moved but not copied; the shared pointer keeps the lambda copyable.
    const auto draw = [gloom = meadow(Hour::Gloom), dawn = meadow(Hour::Dawn),
                       portal = std::make_shared<const Canvas>(darkPortal(660))](Canvas& canvas, double time) {
        if (time < backHome) {
            drawInsideTheDark(canvas, *portal, time);
        } else {
            gloom.draw(canvas);
            dawn.draw(canvas, smoothRamp(kivoLands - 0.3, kivoLands + 2, time));
            drawWakingMeadow(canvas, time);
        }
        // The second ramp has its bounds reversed and so falls: the veil thickens from 3.1 s, is
        // full at the cut at 3.8 s and is gone at 4.6 s.
        veil(canvas, palette::cream.faded(smoothRamp(backHome - 0.7, backHome, time) *
                                          smoothRamp(backHome + 0.8, backHome, time)));
        drawCaption(canvas, "Even in the deepest dark, Kivo was not alone.", 0.3, 3.4, time);
        drawCaption(canvas, "And so the light came home.", kivoLands + 0.5, theEnd, time);
        fadeEnds(canvas, time, theEnd);
    };
    // Chords must stay in order of time, because `playScore` ends each one where the next starts.
    const Score score{.chords = {{0, {45, 57, 60, 64}, 2},
                                 {kivoShines, {41, 57, 60, 65, 69}, 6},
                                 {backHome, {43, 59, 62, 67, 72}, 4},
                                 {kivoLands, {48, 60, 64, 67, 72}, 6},
                                 {7.6, {41, 60, 65, 69, 72}, 5},
                                 {9, {36, 55, 64, 67, 72}, 3}},
                      .thunderclaps = {backHome - 0.1}};
    return {theEnd, draw, score};
}

} // namespace kivo::content
