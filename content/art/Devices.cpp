/*
 * Paints the objects that the player meets in a level: magnet, arrow, cannon, exit, checkpoint and
 * grate. Small helpers supply what these share: shapes repeated around a circle, tapering swirls,
 * glowing fills and metal gradients. Each drawing works around a centred origin with y growing
 * downwards, and stacks its parts from back to front. Magnet and exit are split over several
 * pictures, whose radii are matched to fit together when laid over each other.
 */
#include "art/Devices.h"

#include "art/Footprints.h"
#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

constexpr Color brass = rgb(0xd9a34a);

Path repeatedAround(const Path& shape, int count)
{
    Path ring;
    for (int i = 0; i < count; ++i)
        ring.add(shape.rotated(tau * i / count));
    return ring;
}

/// A stroke that spirals outwards and thins as it goes.
Path swirl(double fromRadius, double toRadius, double sweep, double startWidth, double endWidth)
{
    Points spine;
    // Seven points, from i = 0 to 6, so both ends are reached. Equal radii give a plain arc, and a
    // negative sweep turns the other way.
    for (int i = 0; i <= 6; ++i)
        spine.push_back(polar(sweep * i / 6, mix(fromRadius, toRadius, i / 6.0)));
    return Path::taper(spine, startWidth, endWidth);
}

/// The shadow under the glow keeps a pale tint visible on snow.
void fillLuminous(Canvas& canvas, const Path& shape, Color tint)
{
    canvas.softFill(shape, tint.darker(0.55).faded(0.8), 1.2);
    canvas.softFill(shape, tint.faded(0.7), 3.2);
    canvas.fill(shape, tint);
}

Brush ironAcross(double left, double right)
{
    // The bright band sits at 0.22 and not in the middle, so a flat shape looks like a round bar
    // lit from the left. brassAcross does the same at 0.25.
    return Brush::linear({left, 0}, {right, 0},
                         {{0, palette::dusk}, {0.22, palette::haze}, {0.5, palette::dusk}, {1, palette::midnight}});
}

Brush brassAcross(double left, double right)
{
    return Brush::linear({left, 0}, {right, 0},
                         {{0, brass}, {0.25, palette::cream}, {0.55, brass}, {1, brass.darker(0.5)}});
}

void drawCheckpointLantern(Canvas& canvas, bool isLit)
{
    const Path glass = Path::blob({{0, -7}, {5, -4.5}, {6, 2}, {3.4, 7}, {-3.4, 7}, {-6, 2}, {-5, -4.5}});
    if (isLit) {
        canvas.glow({}, 24, palette::mint.faded(0.7));
        canvas.fill(glass, Brush::radial({0, 1}, 8, {{0.25, palette::white}, {1, palette::mint.darker(0.1)}}));
    } else {
        fillRimLit(canvas, glass, palette::indigo.faded(0.9), {palette::haze, {0.8, 0.5}});
        // Even an unlit lantern keeps a faint spark, a small part of the lit glow's radius of 24.
        canvas.glow({0, 2.5}, 3.6, palette::mint.faded(0.6));
    }
    // The frame is drawn after the glass, so its ribs, cap and foot cover the rim; unlit, the
    // brass is dulled towards dusk.
    const Color frame = isLit ? brass : mix(brass, palette::dusk, 0.55);
    canvas.stroke(Path::ellipse({}, 2.8, 7), frame.faded(0.7), 0.45);
    canvas.stroke(Path::circle({0, -10.6}, 1.2), frame, 0.7);
    canvas.fill(Path().moveTo({-6, -5.2}).quadTo({-2, -7}, {0, -10}).quadTo({2, -7}, {6, -5.2}).close(), frame);
    canvas.fill(Path::roundedRectangle({-3.8, 6.3, 7.6, 1.7}, 0.8), frame);
}

} // namespace

void drawMagnetRing(Canvas& canvas, MagnetRing ring, Color tint)
{
    switch (ring) {
    case MagnetRing::Core:
        // Deep enough to set the pale blue magnet off against a bright sky, yet a red one still glows in the dark.
        canvas.fill(
            Path::circle({}, 63),
            Brush::radial({}, 63, {{0.7, tint.darker(0.6).faded(0.65)}, {0.84, tint.faded(0.7)}, {1, tint.faded(0)}}));
        // The core's arms end at 27, the field's arc lies at 37 and the orbit at 51, so the marks
        // of the three pictures don't touch. Core and field also wind in opposite directions.
        fillLuminous(canvas, repeatedAround(swirl(15, 27, -1.9, 7, 1.5), 3).add(Path::circle({}, 10)), tint);
        break;
    case MagnetRing::Field: fillLuminous(canvas, repeatedAround(swirl(37, 37, 1.15, 6, 1.5), 4), tint); break;
    case MagnetRing::Orbit:
        canvas.fill(Path::circle({}, 51), Brush::radial({}, 51, {{0.6, tint.faded(0.04)}, {1, tint.faded(0.24)}}));
        canvas.softStroke(Path::circle({}, 51), tint.faded(0.6), 4, 2.5);
        canvas.stroke(Path::circle({}, 51), tint, 3);
        // Six beads on the line with a radius of 51 make it visible when the otherwise plain ring
        // turns.
        fillLuminous(canvas, repeatedAround(Path::circle({51, 0}, 3), 6), tint);
        break;
    }
}

void drawArrow(Canvas& canvas)
{
    const Path head = Path::polygon({{74, -17}, {97, 0}, {74, 17}, {80, 0}});
    Path arrow = head;
    for (int dot = 0; dot < 3; ++dot)
        arrow.add(Path::circle({39.0 + 14 * dot, 0}, 2.6 + 0.9 * dot));
    canvas.softStroke(arrow, palette::amber.darker(0.25), 5, 2);
    canvas.stroke(head, palette::cream, 3);
    canvas.fill(arrow, palette::cream);
}

void drawCannon(Canvas& canvas)
{
    canvas.glow({}, 105, palette::haze.faded(0.35));
    // With y downwards these angles point to the lower right, straight down and to the lower left.
    // The legs start at 36, inside the pod's radius of 60, which covers their roots.
    for (const double angle : {0.55, pi / 2, pi - 0.55})
        canvas.fill(Path::leaf(polar(angle, 36), polar(angle, 84), 38), brassAcross(-90, 110));

    // The foot of the barrel at y = -36 is also inside the pod, so the pod must be painted after
    // it.
    const Path barrel = Path()
                            .moveTo({-38, -36})
                            .quadTo({-24, -72}, {-38, -100})
                            .lineTo({38, -100})
                            .quadTo({24, -72}, {38, -36})
                            .close();
    canvas.fill(barrel, ironAcross(-36, 36));
    canvas.fill(Path::roundedRectangle({-44, -111, 88, 15}, 7), brassAcross(-44, 44));
    canvas.fill(Path::roundedRectangle({-33, -76, 66, 7}, 3), brassAcross(-33, 33));

    const Brush pod =
        Brush::sphere({}, 60, {-20, -24}, {{0, palette::haze}, {0.55, palette::dusk}, {1, palette::midnight}});
    fillRimLit(canvas, Path::circle({}, 60), pod, {palette::moonlight.faded(0.8), {2, 3}});
    // The rivets sit at 48, between the brass ring, which ends at 38, and the pod's edge at 60.
    canvas.fill(repeatedAround(Path::circle({48, 0}, 2.8), 10), brass.lighter(0.25));

    canvas.fill(Path::circle({}, 34), Brush::radial({}, 34, {{0, palette::teal}, {1, palette::ink}}));
    canvas.stroke(Path::circle({}, 35), brassAcross(-38, 38), 6);
    for (const double y : {-4, 12})
        strokeGlowing(canvas, Path::polyline({{-13, y + 2}, {0, y - 10}, {13, y + 2}}), palette::gold, 4);
}

void drawCannonLight(Canvas& canvas)
{
    // Clear at both ends and strongest at 0.6 of the way, which is y = -30, so the beam has no
    // hard edge at the top or bottom.
    const Brush fading = Brush::vertical(
        -90, 10, {{0, palette::white.faded(0)}, {0.6, palette::white.faded(0.6)}, {1, palette::white.faded(0)}});
    canvas.softFill(Path::polygon({{-42, -90}, {42, -90}, {18, 10}, {-18, 10}}), fading, 6);
    canvas.glow({0, 48}, 44, palette::white.faded(0.4));
}

void drawExitWell(Canvas& canvas)
{
    canvas.glow({}, 110, palette::gold.faded(0.9));
    canvas.fill(
        Path::circle({}, 68),
        Brush::radial({}, 68, {{0, palette::cream}, {0.4, palette::mint}, {0.8, palette::teal}, {1, palette::pine}}));
    canvas.softFill(repeatedAround(swirl(8, 64, 2.8, 10, 2), 5), palette::cream.faded(0.85), 1.3);
    // Comes last, so that it washes out the inner ends of the swirls.
    canvas.glow({}, 44, palette::white);
}

void drawExitWreath(Canvas& canvas)
{
    const Brush gilt = Brush::radial({}, 100, {{0.7, palette::amber}, {0.95, palette::cream}});
    const Path petals = repeatedAround(Path::ellipse({80, 0}, 19, 14), 10);
    // The layer confines the erasing to the petals and leaves. Without it, the hole would also be
    // cut into whatever the canvas already holds.
    canvas.layer(1, [&] {
        canvas.softFill(petals, palette::gold.faded(0.7), 4);
        // A turn of tau / 20 is half the step between ten petals, so the leaves show in the gaps.
        canvas.fill(repeatedAround(Path::leaf({66, 0}, {102, 0}, 20), 10).rotated(tau / 20),
                    palette::teal.lighter(0.2));
        canvas.fill(petals, gilt);
        canvas.blend(Blend::Erase);
        canvas.fill(Path::circle({}, 68), palette::black);
    });
    // Nine units wide at a radius of 70, this covers 65.5 to 74.5 and so hides the cut edge at 68.
    canvas.stroke(Path::circle({}, 70), palette::amber.darker(0.25), 9);
    strokeGlowing(canvas, Path::circle({}, 70), palette::gold, 4);
}

void drawExitStars(Canvas& canvas)
{
    for (int i = 0; i < 10; ++i)
        drawSparkle(canvas, polar(tau * i / 10, i % 2 == 0 ? 52 : 94), i % 2 == 0 ? 7 : 9, palette::cream);
}

void drawCheckpoint(Canvas& canvas, bool isLit)
{
    // The ground height comes from the shared footprint, so the post and stones stand where that
    // constant says the floor is.
    constexpr double ground = footprint::checkpoint.aboveGround;
    const Rim rim{isLit ? palette::mint : palette::haze, {-0.6, 0.7}};

    const Points crook{{-13, ground}, {-15, 4}, {-14.5, -12}, {-9, -22}, {-2, -22}, {0.5, -17}, {0, -14}};
    Path post = Path::taper(crook, 4.4, 1.1);
    post.add(Path::leaf({-15, 0}, {-25, -7}, 4.5, -1.5)).add(Path::leaf({-13, -16}, {-20, -24}, 4, -1));
    fillRimLit(canvas, post, mix(palette::pine, palette::teal, isLit ? 0.7 : 0.4), rim);

    const auto stone = [&](double x, double width, double height) {
        // The stones reach one unit below the ground line, so no gap shows beneath them, and they
        // are painted after the post to hide its foot.
        const Points outline{{x - width, ground + 1},
                             {x - width * 0.6, ground - height * 0.8},
                             {x + width * 0.4, ground - height},
                             {x + width, ground + 1}};
        fillRimLit(canvas, Path::blob(outline), palette::indigo, rim);
    };
    stone(-20, 6, 4);
    stone(-11, 8, 6);
    stone(-1, 4.5, 2.6);

    // The lantern's ring is centred 10.6 above its middle, so here it is at -13.2 with a radius of
    // 1.2. The tip of the crook at -14 therefore ends inside it; move one and the other must
    // follow.
    const auto hanging = canvas.placed({0, -2.6});
    drawCheckpointLantern(canvas, isLit);
}

void drawGrate(Canvas& canvas)
{
    canvas.fill(Path::rectangle({-6, -33, 12, 66}), palette::ink.faded(0.55));
    for (int cell = 0; cell < 6; ++cell) {
        // The six centres run from -27.5 to 27.5. Each diamond is 11 high, so they touch and
        // together fill the backing from -33 to 33.
        const double y = -27.5 + 11 * cell;
        canvas.stroke(Path::polygon({{0, y - 5.5}, {4.6, y}, {0, y + 5.5}, {-4.6, y}}), palette::haze.darker(0.15),
                      0.9);
        canvas.glow({0, y}, 3.4, palette::orchid);
        canvas.fill(Path::circle({0, y}, 0.9), palette::white);
    }
    // The rails span -6.4 to -4 and 4 to 6.4, symmetrical about the middle.
    for (const double x : {-6.4, 4.0})
        canvas.fill(Path::rectangle({x, -33, 2.4, 66}), ironAcross(x, x + 3));
    // The caps come last and cover the ends of the rails; 31.2 + 3.5 = 34.7 mirrors the upper one.
    for (const double y : {-34.7, 31.2})
        canvas.fill(Path::roundedRectangle({-6.8, y, 13.6, 3.5}, 1), brassAcross(-7, 7));
}

} // namespace kivo::content
