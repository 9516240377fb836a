/*
 * Paints a small long-eared creature and a firefly at a phase t of their cycles. The body and the
 * eyes are separate pictures so that they can be coloured apart, and drawCreature lays one over
 * the other. Both go through applyIdleMotion with the same t, which is what keeps the eyes in
 * place on the moving body.
 */
#include "art/Creature.h"

#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

/// It breathes, gathers itself and gives one little hop.
void applyIdleMotion(Canvas& canvas, double t)
{
    // Keeps the fraction only, so any t works, also a negative one: -0.2 becomes 0.8.
    t -= std::floor(t);
    const double hop = bump(0.2, 0.44, t);
    // Crouch, stretch in the air, and squash on landing, in overlapping spans. After 0.58 all are
    // over, so the creature rests until the cycle starts again.
    const double squash = 0.16 * bump(0.06, 0.22, t) - 0.07 * hop + 0.14 * bump(0.42, 0.58, t);
    // Scaling happens between two shifts, so it is centred on the ground line and the feet don't
    // slide or sink. The change stays on the canvas, so callers must open a scope first.
    canvas.translate({0, creatureFootDrop - 4 * hop});
    // The height shrinks by what the width gains, which keeps the area: a squash of 0.16 gives
    // 1.16 by about 0.86.
    canvas.scale(1 + squash, 1 / (1 + squash));
    canvas.translate({0, -creatureFootDrop});
}

void drawEar(Canvas& canvas, Point root, double angle, Color fur)
{
    const auto ear = canvas.placed(root, 1, angle);
    canvas.fill(Path::leaf({0, 2}, {0, -18}, 8.5), Brush::vertical(-18, 2, {{0, fur}, {1, fur.darker(0.2)}}));
    canvas.fill(Path::leaf({0, -1}, {0, -13.5}, 3.6), fur.darker(0.42));
}

} // namespace

void drawCreatureBody(Canvas& canvas, double t, Color fur)
{
    const auto moving = canvas.scope();
    applyIdleMotion(canvas, t);

    canvas.glow({0, -2}, 24, fur.faded(0.3));
    // A doubled phase is still whole after one cycle, so this tail bobs twice and the loop has no
    // jump.
    canvas.fill(Path::circle({-12.5, 4.5 + 0.8 * wave(2 * t)}, 3.8), fur.darker(0.08));
    // The ears lag by different amounts, so they don't flap in step.
    drawEar(canvas, {-4.5, -10}, -0.45 - 0.2 * wave(t - 0.2), fur);
    drawEar(canvas, {4.5, -10}, 0.35 + 0.22 * wave(t - 0.28), fur);

    const Path body = Path::blob({{0, -13}, {9.5, -8.5}, {12.5, 2}, {8, 8.6}, {-8, 8.6}, {-12.5, 2}, {-9.5, -8.5}});
    canvas.fill(body, Brush::sphere({0, -2}, 15, {2, -6}, {{0.45, fur}, {1, fur.darker(0.36)}}));
    for (const double x : {-5, 6})
        canvas.fill(Path::ellipse({x, creatureFootDrop - 1.9}, 3.8, 2.1), fur.darker(0.14));
    // The two arcs meet at x = 1.6, as 0.2 + 1.4 = 3 - 1.4, almost midway between the eyes at -3
    // and 6.
    canvas.stroke(Path::arc({0.2, 2.6}, 1.4, 0, pi * 0.9).add(Path::arc({3, 2.6}, 1.4, pi * 0.1, pi)), fur.darker(0.8),
                  0.85);
}

void drawCreatureEyes(Canvas& canvas, double t)
{
    const auto moving = canvas.scope();
    applyIdleMotion(canvas, t);

    // The blink comes well after the landing. At its deepest 0.12 of the height is left, so the
    // eye becomes a thin line and doesn't vanish.
    const double openness = 1 - 0.88 * bump(0.74, 0.9, t - std::floor(t));
    for (const double x : {-3, 6}) {
        // Each eye has its own placement, so the scaling below flattens it around its own middle
        // and doesn't carry over to the next one.
        const auto eye = canvas.placed({x, -2.8});
        canvas.scale(1, openness);
        canvas.fill(Path::ellipse({}, 3.5, 3.9), palette::white);
        canvas.fill(Path::ellipse({0.5, 0.1}, 2.2, 2.6), palette::midnight);
        canvas.fill(Path::circle({1.2, -0.9}, 0.9), palette::white);
    }
}

void drawCreature(Canvas& canvas, double t, Color fur)
{
    drawCreatureBody(canvas, t, fur);
    drawCreatureEyes(canvas, t);
}

void drawFirefly(Canvas& canvas, double t)
{
    constexpr Color shell = rgb(0x6b3410);
    const double beat = wave(t + 0.1);
    canvas.glow({0, 2}, 30 + beat, palette::gold.faded(0.6));
    canvas.glow({0, 2}, 17, palette::gold.lighter(0.4));

    for (const double side : {-1, 1}) {
        const auto mirrored = canvas.placed({0, -4});
        // The shapes are written for the right side, and a factor of -1 mirrors them to the left.
        canvas.scale(side, 1);
        canvas.fill(Path::leaf({1, 0}, polar(0.2 + 0.3 * beat, 11.5), 5), palette::moonlight.faded(0.55));
        canvas.fill(Path::leaf({1, 0}, polar(-0.5 + 0.45 * beat, 15), 7), palette::white.faded(0.88));
        canvas.stroke(Path::spline({{0.8, -4}, {1.8, -7.5}, {4, -9}}), shell, 0.9);
    }

    // The lamp and head follow the wings in order to cover their roots.
    const Path lamp = Path::ellipse({0, 2.5}, 5.6, 6.8);
    canvas.stroke(lamp, palette::amber.darker(0.1).faded(0.8), 1.4);
    canvas.fill(lamp, Brush::radial({0, 3}, 7, {{0.4, palette::white}, {1, palette::gold}}));
    canvas.fill(Path::ellipse({0, -5.4}, 3.6, 3.1), shell);
    for (const double x : {-1.5, 1.5})
        canvas.fill(Path::circle({x, -5.8}, 0.85), palette::cream);
}

} // namespace kivo::content
