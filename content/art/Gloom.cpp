/*
 * Paints the dark look shared by whatever the gloom has taken: hide, slanting eyes, curved spikes
 * and the storm's heart, which is built from the eyes and spikes. The drawing functions paint
 * straight onto the given canvas, while thorn returns an outline to fill or join to others.
 * Nothing is kept between calls, so callers animate by passing new values.
 */
#include "art/Gloom.h"

#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {

void fillGloom(Canvas& canvas, const Path& shape, double rim, double flash)
{
    const Box box = shape.bounds();
    const Color top = mix(palette::gloom, palette::violet, 0.62);
    const Brush hide = Brush::vertical(box.y, box.bottom(),
                                       {{0, top.lighter(flash)},
                                        {0.6, mix(palette::gloom, top, 0.35).lighter(flash)},
                                        {1, palette::gloom.lighter(flash)}});
    // The reach points down and slightly left, so the lit band stays on the upper and right edges.
    fillRimLit(canvas, shape, hide, {palette::orchid.lighter(flash).faded(0.9), {-0.35 * rim, rim}});
}

void drawGloomEye(Canvas& canvas, Point centre, double size, double side, Color fire, double openness)
{
    const auto eye = canvas.placed(centre, size);
    canvas.glow({}, 1.25, fire.faded(0.65));
    // A side of -1 mirrors the slit. The floor of 0.15 keeps a shut eye visible as a thin line;
    // the glow, drawn before this scaling, keeps its size.
    canvas.scale(side, std::max(openness, 0.15));
    const Path slit = Path().moveTo({-0.5, -0.36}).lineTo({0.5, 0.16}).curveTo({0.1, 0.52}, {-0.6, 0.4}, {-0.5, -0.36});
    canvas.fill(slit, Brush::radial({-0.05, 0.05}, 0.6, {{0.3, palette::white}, {1, fire.lighter(0.25)}}));
}

Path thorn(Point root, Point tip, double width, double bend)
{
    const Point side = (tip - root).unit().perpendicular();
    // The curve goes only halfway to its control point: a bend of 9 shifts the spike's middle by
    // about 4.5.
    const Point middle = mix(root, tip, 0.5) - side * bend;
    return Path()
        .moveTo(root - side * (width / 2))
        .quadTo(middle - side * (width * 0.22), tip)
        .quadTo(middle + side * (width * 0.22), root + side * (width / 2))
        .close();
}

void drawGloomHeart(Canvas& canvas, double t)
{
    canvas.glow({}, 128, palette::violet);

    constexpr int rays = 19;
    // The fixed seed gives each ray the same base length in every frame, so only `t` moves it.
    Random random(9);
    Path corona = Path::circle({}, 66);
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = tau * ray / rays + 0.3 * t;
        const double length = random.between(88, 110) + 6 * wave(t + ray * 0.37);
        // Roots at radius 56 lie inside the disc of 66, so no gap opens between them.
        corona.add(thorn(polar(angle, 56), polar(angle + 0.3, length), 30, 9));
    }
    canvas.softFill(corona.scaled(1.04), palette::orchid, 3.5);
    canvas.fill(corona, Brush::radial({}, 110, {{0.35, palette::black}, {0.6, palette::gloom}, {1, palette::violet}}));

    // Side 1 sits at x = -25, which turns the low end of both slits towards the nose.
    for (const double side : {-1, 1})
        drawGloomEye(canvas, {-25 * side, -8}, 32, side, palette::orchid);
    const Path grin = Path::polygon({{-32, 20},
                                     {-21, 28},
                                     {-14, 23},
                                     {-7, 31},
                                     {0, 25},
                                     {7, 31},
                                     {14, 23},
                                     {21, 28},
                                     {32, 20},
                                     {22, 38},
                                     {14, 33},
                                     {7, 42},
                                     {0, 36},
                                     {-7, 42},
                                     {-14, 33},
                                     {-22, 38}});
    canvas.softFill(grin, palette::violet, 5);
    canvas.fill(grin, palette::orchid);
}

} // namespace kivo::content
