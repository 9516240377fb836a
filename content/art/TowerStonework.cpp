/*
 * Draws the stone pictures of one background set and registers each as a PNG recipe; the drawing
 * waits until the recipe runs. drawMasonry cuts an area into courses and hands each stone to
 * drawStone, which drawDebris calls directly for its chunks. One Random with a fixed seed passes
 * by reference through these calls, so changing the order of the steps that draw from it changes
 * the picture.
 */
#include "art/Light.h"
#include "art/Pictures.h"
#include "art/Sheets.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

constexpr Color stone = rgb(0x4a4f7c);
constexpr double pixelsPerPoint = 2;

// Each corner strays by up to `wear` on its own, so the outline is an uneven quadrilateral. The
// face is filled last and hides the inner half of the rim: of its width of 3, about 1.5 shows
// around the stone. The highlight, raised by 0.7, lies just above the top edge.
void drawStone(Canvas& canvas, Box box, double wear, Random& random)
{
    const auto corner = [&](double x, double y) { return Point{x, y} + random.inDisc(wear); };
    const Path block = Path::polygon({corner(box.x, box.y), corner(box.right(), box.y),
                                      corner(box.right(), box.bottom()), corner(box.x, box.bottom())});
    const Color color = stone.darker(random.between(0, 0.3));
    const Brush face = Brush::vertical(box.y, box.bottom(), {{0, color.lighter(0.08)}, {1, color.darker(0.3)}});
    canvas.stroke(block, face, 3);
    canvas.stroke(Path::line(block.points()[0], block.points()[1]).moved({0, -0.7}), palette::haze.faded(0.55), 1.4);
    canvas.fill(block, face);
}

/// Courses of stones that fill `area`; `wear` knocks them out of true.
void drawMasonry(Canvas& canvas, Box area, double wear, Random& random)
{
    // Rounding down stretches the courses until they fill the height: 171 gives 7 courses of about
    // 24.4.
    const int courses = static_cast<int>(area.height / 24);
    const double courseHeight = area.height / courses;
    for (int course = 0; course < courses; ++course) {
        for (double x = area.x; x < area.right();) {
            double width = random.between(28, 52);
            // A rest narrower than 20 joins this stone, so no sliver remains and no stone sticks
            // out: with 52 to go, a width of 35 would leave 17, so it becomes 52.
            if (area.right() - x - width < 20)
                width = area.right() - x;
            drawStone(canvas, Box{x, area.y + course * courseHeight, width, courseHeight}.inset(2.4), wear, random);
            x += width;
        }
    }
}

/// Light leaking through the cracks says that this wall can be broken. The stones fill the part of the picture that
/// blocks Kivo: three quarters of its width from `leftShare` on, and nine tenths of its height.
Canvas crumblingWall(int width, int height, double leftShare, std::uint64_t seed)
{
    Canvas canvas(width * pixelsPerPoint, height * pixelsPerPoint);
    const auto inPoints = canvas.placed({}, pixelsPerPoint);
    const Box area{width * leftShare, 0, width * 0.75, height * 0.9};
    Random random(seed);

    canvas.fill(Path::roundedRectangle(area.inset(3), 4),
                Brush::radial(area.centre(), area.height * 0.42, {{0, palette::amber}, {1, palette::ink}}));
    drawMasonry(canvas, area.inset(1), 2, random);

    constexpr int cracks = 7;
    // Set after the stones are laid, so that it holds back only the glow and the jagged cracks.
    canvas.clip(Path::rectangle(area.inset(2)));
    canvas.glow(area.centre(), 60, palette::amber.faded(0.35));
    for (int crack = 0; crack < cracks; ++crack) {
        // The reach is a share of the wall's size, so the cracks spread in an ellipse and even 0.5
        // ends no further out than the wall's edge.
        const Point reach = polar(tau * crack / cracks + 0.3, random.between(0.32, 0.5));
        const Point end = area.centre() + Point{reach.x * area.width, reach.y * area.height};
        const Points line = jagged(area.centre(), end, random);
        canvas.stroke(Path::polyline(line), palette::ink, 2.6);
        // The last five points stay dark, so the light ends before the crack does. The line needs
        // at least that many points.
        strokeGlowing(canvas, Path::polyline({line.begin(), line.end() - 5}), palette::amber, 1.1);
    }
    return canvas;
}

/// A sliding pillar whose top is one stretch of a ramp.
Canvas slidingStep(double scale)
{
    constexpr Box area{0, 0, 92, 171};
    constexpr Point lowCorner{0, area.height * 0.22};
    Canvas canvas(static_cast<int>(area.width * scale), static_cast<int>(area.height * scale));
    const auto inPoints = canvas.placed({}, scale);
    canvas.clip(Path::polygon({lowCorner, {area.width, 0}, {area.width, area.height}, {0, area.height}}));

    // Stones are laid out before scaling, so both sizes of the pillar show the same ones.
    Random random(31);
    canvas.paint(palette::ink);
    drawMasonry(canvas, area, 0.5, random);
    const Path top = Path::line(lowCorner, {area.width, 0});
    // The clip follows the slope and cuts off the upper half of these strokes, leaving bands about
    // 9.5, 8 and 1.5 deep.
    canvas.stroke(top, palette::ink, 19);
    canvas.stroke(top, stone.lighter(0.15), 16);
    canvas.stroke(top, palette::moonlight.faded(0.8), 3);

    const auto rune = canvas.placed({area.width / 2, 92});
    canvas.fill(Path::circle({}, 21), palette::midnight);
    strokeGlowing(canvas, Path::circle({}, 20), palette::orchid, 1.4);
    for (const double y : {-8, 2})
        strokeGlowing(canvas, Path::polyline({{-8, y}, {0, y + 8}, {8, y}}), palette::orchid, 2);
    return canvas;
}

/// A stone tumbles and falls into three.
void drawDebris(Canvas& canvas, double t)
{
    // Seeded anew for each frame, so the chunks keep their shapes and shades throughout the
    // animation.
    Random random(2);
    canvas.rotate(2.4 * t);
    for (int chunk = 0; chunk < 3; ++chunk) {
        const Point away = polar(tau * chunk / 3, 7 + 17 * t);
        const auto tumbling = canvas.placed(away, 1 - 0.45 * t, chunk * t * 2);
        drawStone(canvas, {-12, -9, 24, 18}, 4, random);
    }
}

} // namespace

void addTowerStonework(Recipes& recipes)
{
    const auto add = [&](const std::string& name, std::function<Canvas()> draw) {
        recipes.addPicture("Content_Level9_Texture_Background_" + name + ".png", std::move(draw));
    };
    add("zone_friable01", [] { return crumblingWall(222, 250, 0, 1); });
    add("zone_friable02", [] { return crumblingWall(195, 254, 0.25, 2); });
    add("zone_friable03", [] { return crumblingWall(175, 275, 0.25, 3); });
    add("platforme_mobile", [] { return slidingStep(2); });
    add("platforme_mobile-hd", [] { return slidingStep(3); });
    add("debris", [] { return onceSheet({85, 85, 3, 3, 9}, drawDebris); });
}

} // namespace kivo::content
