/*
 * Builds the film in which the gloom's heart swells and bursts, its shards flee through a portal,
 * and Kivo leaps in after them. The burst divides it: before it the swollen heart is drawn, after
 * it the portal, the shards and the sparks, all centred on the same point. Each picture follows
 * from the time alone, and random shapes are seeded afresh, so pictures can be drawn in any order.
 * The beats set most of the movements and chords, so they must stay in rising order.
 */
#include "art/BossEffects.h"
#include "art/Gloom.h"
#include "art/Kivo.h"
#include "art/Light.h"
#include "movies/Stage.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

// The beats, in seconds.
constexpr double heartBursts = 3;
constexpr double portalOpens = 3.6;
constexpr double shardsFlee = 4.6;
constexpr double kivoRuns = 5.6;
constexpr double kivoLeaps = 6.2;
constexpr double kivoIsGone = 7.5;
constexpr double theEnd = 8.5;

constexpr Point heart{420, 140};
constexpr double kivoSize = 1.6;
// Puts the feet, not the origin, at a height of 270.
constexpr Point kivoStart{130, 270 - kivoSize* kivoFootDrop};
constexpr Point kivoTakeOff{200, kivoStart.y};

/// It swells and shakes while the light that it was fed breaks through.
void drawSwollenHeart(Canvas& canvas, double time)
{
    const double strain = ramp(0, heartBursts, time);
    // Two separate lines through the noise make the sideways and vertical shaking independent. It
    // grows from nothing to about 5 units.
    const Point shudder = Point{noise({time * 22, 0}), noise({time * 22, 9})} * (5 * strain);
    const auto swollen = canvas.placed(heart + shudder, 0.75 + 0.25 * strain * strain);

    constexpr int cracks = 9;
    for (int ray = 0; ray < cracks; ++ray) {
        const double angle = ray * 2.4 + 0.1 * time;
        // The rays light up one after another. The last runs from 0.72 to 0.97 of the strain, so
        // all nine are at full strength just before the burst.
        const double strength = ramp(ray * 0.09, ray * 0.09 + 0.25, strain);
        canvas.fill(Path::polygon({{}, polar(angle - 0.07, 260), polar(angle + 0.07, 260)}),
                    Brush::radial({}, 260, {{0.2, palette::gold.faded(0.8 * strength)}, {1, palette::gold.faded(0)}}));
    }
    drawGloomHeart(canvas, time);

    // The same seed for every picture keeps the cracks still. New ones are added at the end, so
    // they don't disturb the shapes of those before.
    Random random(6);
    Path crazing;
    // At half strain the limit is 4.5, which gives five cracks.
    for (int crack = 0; crack < cracks * strain; ++crack)
        crazing.add(Path::polyline(jagged(polar(crack * 2.4, 72), polar(crack * 2.4 + 0.3, 22), random)));
    strokeGlowing(canvas, crazing, palette::gold, 1.8);
    canvas.glow({}, 150 * smoothRamp(0.75, 1, strain), palette::cream);
}

void drawShards(Canvas& canvas, double time)
{
    // Fast at first, then slowing: halfway through the second the shards are already 87.5% of the
    // way out.
    const double flung = 1 - std::pow(1 - ramp(heartBursts, heartBursts + 1, time), 3);
    for (int shard = 0; shard < 4; ++shard) {
        // Each shard leaves 0.2 seconds after the one before. The last is gone at 6.2, just as
        // Kivo leaps.
        const double swallowed = smoothRamp(shardsFlee + 0.2 * shard, shardsFlee + 0.2 * shard + 1, time);
        // The radius shrinks back to the centre, where the portal is, while the added angle bends
        // the path into a spiral.
        const Point at = heart + polar(tau * shard / 4 + 0.5 * time + 2 * swallowed, 105 * flung * (1 - swallowed));
        const auto tumbling = canvas.placed(at, 1.1 * (1 - swallowed), tau * flung + 0.2 * wave(time));
        drawGloomCrystal(canvas);
    }
}

void drawPortal(Canvas& canvas, const Canvas& portal, double time)
{
    // The product of a rising and a falling ramp: open from 4.6 to 7.4, then closing until the
    // end.
    const double open = smoothRamp(portalOpens, portalOpens + 1, time) * smoothRamp(theEnd, kivoIsGone - 0.1, time);
    const auto whirling = canvas.placed(heart, open, 1.8 * time);
    canvas.drawStretched(portal, {-135, -135, 270, 270});
}

void drawHero(Canvas& canvas, double time)
{
    const double flight = ramp(kivoLeaps, kivoIsGone, time);
    const Point ground = mix(kivoStart, kivoTakeOff, ramp(kivoRuns, kivoLeaps, time));
    // Half of a hump twice as long as the flight serves as an eased path from 0 to 1. The second
    // hump adds an arc, 70 units high halfway.
    const Point at = mix(ground, heart, bump(0, 2, flight)) - Point{0, 70 * bump(0, 1, flight)};

    KivoPose pose = time > kivoLeaps  ? fallingPose(4 * time)
                    : time > kivoRuns ? runningPose(2.2 * time)
                                      : standingPose(0.65 * time);
    // Only the standing pose reacts to the blast; once Kivo runs, the pose is left as it is.
    if (time < kivoRuns) {
        const double blast = bump(heartBursts, heartBursts + 0.9, time);
        pose.gaze = {0.8, -0.8};
        pose.lean -= 0.3 * blast;
        pose.sway -= blast;
        pose.mood = blast > 0.01 ? Mood::Hurt : time < shardsFlee ? Mood::Amazed : Mood::Content;
    }
    // Shrinking and spinning come late: halfway through the flight the size is still 1.4 of 1.6
    // and the turn 0.3 radians. At the end nothing is left.
    const auto hero = canvas.placed(at, kivoSize * (1 - flight * flight * flight), 5 * std::pow(flight, 4));
    canvas.glow({}, 55, palette::gold.faded(0.35));
    drawKivo(canvas, pose);
}

} // namespace

Film gloomFlees()
{
    // The portal is painted once and shared, so copies of this function don't copy its pixels.
    const auto draw = [tower = towerTop(), portal = std::make_shared<const Canvas>(darkPortal(540))](Canvas& canvas,
                                                                                                     double time) {
        tower.draw(canvas);
        if (time < heartBursts) {
            drawSwollenHeart(canvas, time);
        } else {
            // The portal goes first, so that the shards and Kivo pass in front of it.
            drawPortal(canvas, *portal, time);
            drawShards(canvas, time);
            const auto burst = canvas.placed(heart);
            drawBurst(canvas, ramp(heartBursts, heartBursts + 1.8, time), 190, palette::gold, 28);
        }
        drawHero(canvas, time);

        // The flash is opaque exactly at the burst and hides the switch from the swollen heart to
        // the shards. It builds up in 0.15 seconds and clears in 0.5.
        veil(canvas, palette::cream.faded(ramp(heartBursts - 0.15, heartBursts, time) *
                                          ramp(heartBursts + 0.5, heartBursts, time)));
        drawCaption(canvas, "It was more light than the gloom could hold.", 0.3, 3.9, time);
        drawCaption(canvas, "Its last splinters fled, and Kivo followed.", shardsFlee - 0.2, theEnd, time);
        fadeEnds(canvas, time, theEnd);
    };
    // The second chord comes halfway through the swelling, with quicker chimes.
    const Score score{.chords = {{0, {38, 50, 53, 57}, 3},
                                 {1.5, {39, 51, 55, 58}, 8},
                                 {heartBursts, {46, 58, 62, 65, 70}, 5},
                                 {shardsFlee, {43, 55, 58, 62}, 3},
                                 {kivoLeaps, {45, 57, 61, 64, 69}, 7}},
                      .thunderclaps = {heartBursts, kivoIsGone}};
    return {theEnd, draw, score};
}

} // namespace kivo::content
