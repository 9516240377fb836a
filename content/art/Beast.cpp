/*
 * Paints one frame of a running beast that faces right, with y growing downwards. drawBeast takes
 * a phase t and derives from it the heave of the body, the gape of the mouth and the phase of each
 * leg. The parts are laid from back to front: halo, far legs, torso with scars, near legs, then
 * the head. Many shapes leave their roots open and count on the next part to cover them, so the
 * order matters.
 */
#include "art/Enemies.h"
#include "art/Gloom.h"
#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
// The snout, the lower jaw and the tusk follow the lines along which the beast hurts.
namespace {

constexpr double ground = 138;
constexpr Color fire = rgb(0xff4f7e);
constexpr Color bone = rgb(0xe9dcf5);

void drawLeg(Canvas& canvas, Point hip, double cycle, double kneeBend, bool isNear)
{
    // The lift runs a quarter cycle ahead of the swing, so the paw is in the air while it moves
    // forward. Cutting it off at 0 keeps the paw on the ground for the way back.
    const double lift = std::max(0.0, wave(cycle + 0.25));
    // With no lift the paw's centre is at 138 - 13 = 125, and at full lift it is at 83. The height
    // depends on the ground and not on the hip, so a planted paw stays put while the body heaves.
    const Point paw{hip.x + 62 * wave(cycle), ground - 13 - 42 * lift};
    // The sign of kneeBend picks the side to which the knee gives way, and lifting bends it
    // further: -16 shifts it by -9.6 when planted and by -25.6 at full lift.
    const Point knee = mix(hip, paw, 0.55) + Point{kneeBend * (0.6 + lift), 0};
    const Path leg = Path::taper({hip, knee, paw}, 84, 28).add(Path::ellipse(paw + Point{10, 1}, 27, 14));

    Path claws;
    for (const double toe : {0, 11, 22})
        claws.add(thorn(paw + Point{8 + toe, 3 - toe * 0.2}, paw + Point{25 + toe, 15}, 10, 3));

    const Color hide = mix(palette::gloom, palette::violet, 0.16);
    if (isNear) {
        // A near leg lies on top of the torso, so its upper end fades in over 60 units and shows
        // no seam at the shoulder. A far leg needs no fade, because the torso is painted over its
        // top.
        const Brush fromShoulder = Brush::vertical(hip.y - 30, hip.y + 30, {{0, hide.faded(0)}, {1, hide}});
        canvas.softStroke(Path::spline({mix(hip, knee, 0.6), knee, paw}).moved({12, 0}), palette::violet.faded(0.5), 22,
                          6);
        canvas.fill(leg, fromShoulder);
    } else {
        canvas.fill(leg, palette::gloom.darker(0.3));
    }
    canvas.fill(claws, bone.darker(isNear ? 0.1 : 0.55));
}

Path torso(double t)
{
    const Points back{{70, -80}, {0, -112}, {-80, -108}, {-160, -72}, {-222, -30}};
    Path shape = Path::blob({{-20, -120},
                             {70, -85},
                             {100, 10},
                             {60, 78},
                             {-40, 82},
                             {-130, 58},
                             {-210, 56},
                             {-240, 0},
                             {-190, -62},
                             {-110, -104}});
    constexpr int spikes = 11;
    for (int i = 0; i < spikes; ++i) {
        // The 1.0 keeps this from being an integer division; it runs from 0 at the neck to 1 at
        // the rump.
        const double along = i / (spikes - 1.0);
        // Moving the root 14 units down sinks the foot of the spike into the body.
        const Point root = alongSpline(back, along) + Point{0, 14};
        // Odd spikes are 20 units shorter, which makes the ridge uneven.
        const double length = 56 + 52 * bump(-0.1, 0.9, along) - (i % 2) * 20;
        // The angle turns from up and back at the neck, -2.1, to almost flat at the rump, -2.8.
        // Subtracting `along` from t makes the sway travel down the back.
        shape.add(thorn(root, root + polar(-2.1 - 0.7 * along + 0.1 * wave(t - along), length), 48, -10));
    }
    // The first point is fixed to the body. Towards the tip the swing grows from 8 to 18 and comes
    // later, which gives a whipping motion.
    const Points tail{{-215, -5},
                      {-255, -8 + 8 * wave(t - 0.2)},
                      {-282, -34 + 14 * wave(t - 0.35)},
                      {-304, -74 + 18 * wave(t - 0.5)}};
    return shape.add(Path::taper(tail, 52, 2));
}

void drawScars(Canvas& canvas, double t)
{
    for (int i = 0; i < 4; ++i) {
        const Point top{-38.0 - 38 * i, -78.0 + i * i * 4};
        const Path scar = Path::leaf(top, top + Point{-6, 74.0 - 9 * i}, 8, 14);
        // The opacity swings between 0.4 and 1, and each scar lags 0.15 of a cycle behind the one
        // before it, so the glow runs backwards along the flank.
        const Color color = palette::orchid.faded(0.7 + 0.3 * wave(t - i * 0.15));
        canvas.softFill(scar, color, 7);
        canvas.fill(scar, color);
    }
}

/// A row of teeth along a gum, pointing down for a `length` above 0.
Path teeth(Point from, Point to, int count, double length)
{
    Path row;
    for (int i = 0; i < count; ++i) {
        // This needs a count of at least 2, since a single tooth would divide 0 by 0. Every second
        // tooth has 0.7 of the length, so 28 alternates with 19.6.
        const Point root = mix(from, to, i / (count - 1.0));
        row.add(thorn(root, root + Point{-2, length * (i % 2 == 0 ? 1 : 0.7)}, 15));
    }
    return row;
}

void drawLowerJaw(Canvas& canvas, double gape)
{
    // The points below are relative to this hinge. The jaw turns by 0.07 and the skull by -0.05
    // for the same gape, so the two move apart and close together.
    const auto hinge = canvas.placed({60, 25}, 1, 0.07 * gape);
    // Teeth and tusk come before the jaw, which then hides their roots.
    canvas.fill(teeth({52, 22}, {138, 24}, 6, -26), bone.darker(0.12));
    canvas.fill(thorn({176, 26}, {152, -42}, 30, -16), Brush::vertical(-40, 30, {{0, bone}, {1, bone.darker(0.35)}}));
    Path jaw = Path::blob({{0, -8}, {70, 17}, {150, 18}, {200, 16}, {196, 40}, {120, 56}, {30, 58}, {-20, 30}});
    for (const double x : {50, 85, 120})
        jaw.add(thorn({x, 44}, {x - 36, 78}, 34, 5));
    fillRimLit(canvas, jaw, mix(palette::gloom, palette::violet, 0.14), {fire.faded(0.8), {-2, 5}});
}

void drawSkull(Canvas& canvas, double gape)
{
    const auto hinge = canvas.placed({50, -10}, 1, -0.05 * gape);
    canvas.fill(teeth({58, 2}, {138, 0}, 6, 28), bone);
    Path skull =
        Path::blob({{10, -86}, {70, -68}, {126, -42}, {152, -16}, {140, 5}, {80, 4}, {30, 22}, {-30, 10}, {-40, -50}});
    skull.add(thorn({8, -66}, {-46, -140}, 50, -14)).add(thorn({124, -30}, {136, -72}, 26, -6));
    fillGloom(canvas, skull, 5);
    canvas.fill(Path::leaf({126, -20}, {142, -13}, 7), fire);
    drawGloomEye(canvas, {56, -40}, 44, 1, fire);
    drawGloomEye(canvas, {18, -54}, 19, 1, fire);
}

} // namespace

void drawBeast(Canvas& canvas, double t)
{
    const Point heave{0, -9 * wave(t + 0.1)};
    const double gape = wave(t - 0.1);
    canvas.softFill(torso(t).moved(heave), palette::violet.faded(0.7), 14);

    drawLeg(canvas, Point{30, 30} + heave, t + 0.14, -16, false);
    drawLeg(canvas, Point{-160, 15} + heave, t + 0.64, 22, false);
    {
        // The block ends the tilt before the near legs are drawn. They take the heave through
        // their hips alone, as tilting them would swing the paws off the ground.
        const auto heaving = canvas.placed(heave, 1, 0.03 * wave(t + 0.35));
        fillGloom(canvas, torso(t), 6);
        drawScars(canvas, t);
    }
    drawLeg(canvas, Point{-180, 15} + heave, t + 0.5, 22, true);
    drawLeg(canvas, Point{-5, 25} + heave, t, -16, true);

    // The head follows only 0.6 of the body's heave and stays in force to the end of the function.
    // The fire is painted first, so that it shows between the jaws and not over them.
    const auto head = canvas.placed(heave * 0.6);
    canvas.softFill(Path::ellipse({125, 20}, 70, 30),
                    Brush::linear({70, 0}, {200, 0}, {{0, fire.lighter(0.4)}, {0.4, fire}, {1, fire.faded(0)}}), 6);
    drawLowerJaw(canvas, gape);
    drawSkull(canvas, gape);
}

} // namespace kivo::content
