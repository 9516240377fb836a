/*
 * Draws Kivo from a KivoPose, back to front: far foot, upper body, near foot. The upper body is
 * moved, leaned and squashed as one, with arms and lantern behind the skin and the face on top.
 * The feet stay outside that transform and follow only their own offsets. Skin, limbs and lantern
 * take their colours through lit(), so `light` drains them together, while the pupils keep theirs.
 * No state outlives a call.
 */
#include "art/Kivo.h"

#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

constexpr Color pupil = rgb(0x1d1238);
constexpr Color blush = rgb(0xff7f6b);
constexpr Color edge = rgb(0xb9560f); // Keeps Kivo readable against snow and pale skies.
// Both the lowest point of the body's outline and the pivot for squash and lean. The two must
// agree, or the belly would slide when Kivo squashes.
constexpr double bellyDrop = 9.5;

Color lit(Color color, const KivoPose& pose)
{
    // The weights add up to 0.65, so the grey is darker than the colour, and the factors below
    // tint it blue: 1, 1, 1 becomes 0.585, 0.65, 0.845 at `light` 0. Alpha is kept.
    const double grey = 0.2 * color.red + 0.3 * color.green + 0.15 * color.blue;
    return mix({grey * 0.9, grey, grey * 1.3, color.alpha}, color, pose.light);
}

void drawLimb(Canvas& canvas, const Path& limb, Color color, const KivoPose& pose)
{
    // Stroked before the fill, which covers the inner half and leaves an edge of about 0.55.
    canvas.stroke(limb, lit(edge, pose).faded(0.6), 1.1);
    canvas.fill(limb, lit(color, pose));
}

Path foot(Point at)
{
    // A foot with an offset of 0 has its sole exactly at kivoFootDrop. Lifting also tilts it: at y
    // = -4.5 it turns by -0.54 radians, which raises the toes.
    return Path::ellipse({}, 4.3, 2.6).rotated(at.y * 0.12).moved(at + Point{0, kivoFootDrop - 2.6});
}

Path arm(Point shoulder, double side, double lift)
{
    // The angle runs from 1.15 radians, pointing down, to -0.85, pointing up. A lift of 0 gives a
    // reach of about (2.5, 5.5) and a lift of 1 about (4, -4.5); `side` mirrors only x.
    const Point reach = polar(mix(1.15, -0.85, lift), 6);
    return Path::taper({shoulder, shoulder + Point{reach.x * side, reach.y}}, 4.8, 3.6);
}

/// A drop of light whose tip curls on into the lantern's stalk.
Path bodyShape()
{
    return Path()
        .moveTo({-1.5, -19})
        .curveTo({2, -15}, {14.5, -14.5}, {15, -1.5})
        .curveTo({15.2, 7}, {8.5, bellyDrop}, {0, bellyDrop})
        .curveTo({-8.5, bellyDrop}, {-15.2, 7}, {-15, -1.5})
        .curveTo({-14.6, -12.5}, {-5, -14}, {-1.5, -19})
        .close();
}

void drawLantern(Canvas& canvas, const KivoPose& pose)
{
    const double sway = pose.sway;
    // The bulb swings on a shallow curve: (-15, -21) at sway -1, (-9, -25) at 0 and (-3, -26) at
    // 1. The stalk's points move less the nearer they are to its root, which stays fixed inside
    // the body.
    const Point bulb{-9 + 6 * sway, -25 - 2.5 * sway + 1.5 * sway * sway};
    const Points stalk{{-1, -14}, {-1.6 + 0.6 * sway, -20.5}, {-4 + 2.8 * sway, -24.6 - 0.6 * sway}, bulb};
    drawLimb(canvas, Path::taper(stalk, 3.6, 1.1), palette::cream, pose);
    canvas.glow(bulb, 9, palette::gold.faded(0.85 * pose.light));
    canvas.fill(Path::circle(bulb, 3.1),
                Brush::radial(bulb, 3.1, {{0.45, lit(palette::white, pose)}, {1, lit(palette::gold, pose)}}));
}

void drawBody(Canvas& canvas, const KivoPose& pose)
{
    const Brush skin = Brush::sphere({0, -4}, 18, {2, -7},
                                     {{0, lit(palette::white, pose)},
                                      {0.5, lit(palette::cream, pose)},
                                      {0.82, lit(palette::gold.lighter(0.2), pose)},
                                      {1, lit(palette::amber, pose)}});
    // The outline fades out towards the tip, so no line separates the body from the stalk that
    // grows out of it.
    canvas.stroke(bodyShape(), Brush::vertical(-18, -10, {{0, edge.faded(0)}, {1, lit(edge, pose).faded(0.9)}}), 1.7);
    canvas.fill(bodyShape(), skin);
}

void drawOpenEye(Canvas& canvas, double openness)
{
    const auto lids = canvas.scope();
    canvas.scale(1, openness);
    canvas.fill(Path::ellipse({}, 2.8, 4.1), Brush::vertical(-1, 4.5, {{0, pupil}, {1, palette::dusk}}));
    canvas.fill(Path::circle({0.8, -1.6}, 1.25), palette::white);
    canvas.fill(Path::circle({-0.8, 1.8}, 0.55), palette::white.faded(0.8));
}

/// `side` is -1 for the left eye and 1 for the right.
void drawEye(Canvas& canvas, const KivoPose& pose, double side)
{
    const auto eye = canvas.placed({4.9 * side, 0}, pose.mood == Mood::Amazed ? 1.12 : 1);
    // The order matters: Hurt and Joyful have eye shapes of their own and ignore `blink`. For
    // other moods a blink above 0.7 becomes a plain lid line, so drawOpenEye isn't squeezed below
    // 0.3 of its height.
    if (pose.mood == Mood::Hurt)
        canvas.stroke(Path::polyline({{2.2 * side, -2.4}, {-2 * side, 0}, {2.2 * side, 2.2}}), pupil, 1.5);
    else if (pose.mood == Mood::Joyful)
        canvas.stroke(Path::arc({0, 1.2}, 2.7, pi * 1.05, pi * 1.95), pupil, 1.6);
    else if (pose.blink > 0.7)
        canvas.stroke(Path::arc({0, -1}, 2.9, pi * 0.15, pi * 0.85), pupil, 1.4);
    else
        drawOpenEye(canvas, 1 - pose.blink);

    // The end near the nose is the higher one, and `side` mirrors it. The brow is added over open
    // and shut eyes alike.
    if (pose.mood == Mood::Worried)
        canvas.stroke(Path::line({-1.4 * side, -6.3}, {2.4 * side, -4.9}), pupil, 0.9);
}

void drawMouth(Canvas& canvas, Mood mood)
{
    const auto mouth = canvas.placed({0, 5.2});
    // Angles grow clockwise on screen because y points down, so an arc between 0 and pi sags into
    // a smile and one between pi and 2 pi arches into a frown.
    switch (mood) {
    case Mood::Content: canvas.stroke(Path::arc({0, -1.2}, 2.1, pi * 0.18, pi * 0.82), pupil, 1); break;
    case Mood::Worried: canvas.stroke(Path::arc({0, 2.2}, 2.1, pi * 1.22, pi * 1.78), pupil, 1); break;
    case Mood::Amazed:
    case Mood::Hurt: canvas.fill(Path::ellipse({0, 0.6}, 1.5, 1.9), pupil); break;
    case Mood::Joyful:
        // The clip cuts both the dark paint and the tongue to a half disc. Without it, paint()
        // would not stop at the mouth.
        canvas.clip(Path::arc({0, -1}, 3, 0, pi).close());
        canvas.paint(pupil);
        canvas.fill(Path::circle({0, 2.6}, 2.1), blush);
        break;
    }
}

void drawFace(Canvas& canvas, const KivoPose& pose)
{
    // The centre lies right of the body's middle because Kivo faces right. Gaze shifts the whole
    // face, not just the pupils: 0.6 moves it by 1.08 units.
    const auto face = canvas.placed(Point{3, -3.4} + pose.gaze * 1.8);
    for (const double side : {-1, 1}) {
        canvas.glow({8 * side, 4.6}, 4, blush.faded(0.65 * pose.light));
        drawEye(canvas, pose, side);
    }
    drawMouth(canvas, pose.mood);
}

void drawUpperBody(Canvas& canvas, const KivoPose& pose)
{
    // Squash and lean pivot on the belly, so that Kivo keeps its footing.
    const auto body = canvas.placed(pose.offset + Point{0, bellyDrop}, 1, pose.lean);
    // Height is divided by what width is multiplied with, which keeps the area: a squash of 0.3
    // gives 1.3 by 0.77. The squash has to stay above -1.
    canvas.scale(1 + pose.squash, 1 / (1 + pose.squash));
    canvas.translate({0, -bellyDrop});

    canvas.glow({0, -3}, 27, palette::gold.faded(0.45 * pose.light));
    // Arms and lantern come before the body, which hides their roots.
    drawLimb(canvas, arm({12.5, 0.5}, 1, pose.armLift), palette::gold, pose);
    drawLimb(canvas, arm({-12.8, 0.5}, -1, pose.armLift), palette::gold, pose);
    drawLantern(canvas, pose);
    drawBody(canvas, pose);
    drawFace(canvas, pose);
}

} // namespace

void drawKivo(Canvas& canvas, const KivoPose& pose)
{
    // Drawn first so that the body overlaps it; the near foot comes last and lies in front.
    drawLimb(canvas, foot(Point{6, 0} + pose.farFoot), palette::amber.darker(0.08), pose);
    drawUpperBody(canvas, pose);
    drawLimb(canvas, foot(Point{-4.5, 0} + pose.nearFoot), mix(palette::amber, palette::gold, 0.35), pose);
}

} // namespace kivo::content
