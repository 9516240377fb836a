/*
 * Draws the nine landmarks of the level map, one function for each, and lists them with their
 * turns and colours in one table that landmarks() hands out. Each function draws around the origin
 * with y growing downwards, so a figure's body has negative y and its feet lie near zero. Later
 * shapes cover earlier ones, so the order of calls runs from back to front. Trees, flowers and
 * swarms come from the scenery shared with other menu pictures; larger figures are shrunk or
 * enlarged to fit by a scope that moves and scales the canvas until it ends.
 */
#include "menus/Landmarks.h"

#include "art/Devices.h"
#include "art/Enemies.h"
#include "art/Flowers.h"
#include "art/Footprints.h"
#include "art/Kivo.h"
#include "art/Light.h"
#include "menus/Night.h"
#include "paint/Palette.h"

namespace kivo::content::menus {
namespace {

using namespace palette;

constexpr Color sand = rgb(0xe0a070);
constexpr Color ice = rgb(0xbfe9ff);

// The fixed rim offset gives all shapes that pass through here their light from the same side.
void fillShape(Canvas& canvas, const Path& shape, Color body, Color rim)
{
    fillRimLit(canvas, shape, body, {rim, {-1.3, 1.3}});
}

void drawTree(Canvas& canvas, Point foot, double height, Color leaves)
{
    // The seed is the height without its fraction, so a tree of a given height has the same crown
    // each time the picture is drawn.
    Random random(static_cast<std::uint64_t>(height));
    fillShape(canvas, roundTree(foot, height, random), leaves, mint.faded(0.7));
}

void drawMushroom(Canvas& canvas, Point foot, double size)
{
    // From here to the end of the function, coordinates are in the mushroom's own units around its
    // foot.
    const auto scope = canvas.placed(foot, size);
    canvas.glow({0, -12}, 26, mint.faded(0.55));
    canvas.stroke(Path::line({0, 2}, {0, -10}), moonlight, 3);
    // With y downwards, the arc from pi to tau is the upper half of the circle, and close() gives
    // it a flat underside. Centre -9 and radius 9 put the cap between -18 and -9, just the span of
    // the brush.
    canvas.fill(Path::arc({0, -9}, 9, pi, tau).close(), Brush::vertical(-18, -9, {{0, white}, {1, mint}}));
}

/// A peak or a crystal, with its right face in the light.
void drawShard(Canvas& canvas, Point foot, double width, double height, Color color)
{
    // The tip leans right by 6% of the width. The glacier's middle peak, 104 wide and 140 high,
    // has it at about (6, -140), which is where glacier() sets its sparkle.
    const Point tip = foot + Point{width * 0.06, -height};
    const Point left = foot + Point{-width / 2, 8};
    const Point right = foot + Point{width / 2, 8};
    const auto shaded = [&](Color top) {
        return Brush::vertical(tip.y, foot.y, {{0, top}, {1, mix(top, indigo, 0.65)}});
    };
    // Pushes a point 60% up the left edge outwards and upwards, so that this side has a bend
    // instead of a straight slope.
    const Point shoulder{-width * 0.06, -height * 0.06};
    // The dull colour fills the whole outline first. The bright face then covers its right part,
    // sharing the tip and the right corner, so the left side stays in shade.
    canvas.fill(Path::polygon({left, mix(left, tip, 0.6) + shoulder, tip, right}), shaded(mix(color, dusk, 0.5)));
    canvas.fill(
        Path::polygon({foot + Point{width * 0.1, 8}, mix(foot, tip, 0.55) + Point{-width * 0.06, 0}, tip, right}),
        shaded(color));
}

void meadow(Canvas& canvas)
{
    drawTree(canvas, {-48, 6}, 118, mix(pine, teal, 0.35));
    standFlower(canvas, {52, 6}, 0.85);
    // The drawing's origin lies above its feet. Raising it by the foot drop, enlarged by the same
    // 1.5 as the drawing, brings the feet to y = 0; a change of one 1.5 needs the other two.
    const auto scope = canvas.placed({0, -kivoFootDrop * 1.5}, 1.5);
    drawKivo(canvas, {.mood = Mood::Joyful, .armLift = 0.7});
}

void nightForest(Canvas& canvas)
{
    // The first pair gives the list its element type, so the others can be bare braces. The
    // tallest tree comes last and overlaps its neighbours.
    for (const auto& [x, height] : {std::pair{-48.0, 98.0}, {42.0, 108.0}, {-6.0, 142.0}})
        fillShape(canvas, pineTree({x, 5}, height), mix(pine, midnight, 0.3), mint.faded(0.6));
    drawMushroom(canvas, {-27, 2}, 1.1);
    drawMushroom(canvas, {22, 2}, 1.5);
    drawSwarm(canvas, {{-60, -105}, {-35, -125}, {45, -128}}, 2, 0.45, 0.45);
}

void marsh(Canvas& canvas)
{
    const Color willow = mix(pine, ink, 0.3);
    Random random(3);
    canvas.fill(Path::taper({{-22, 6}, {-28, -40}, {-10, -92}}, 13, 5), pine);
    // Seventeen fronds spring from the top of the trunk, their ends 6.2 apart from x = -57.6 to
    // 41.6. The middle one arches highest, at -112, and the outermost bend at about -102.
    for (int i = -8; i <= 8; ++i) {
        const Point end{-8 + i * 6.2, -random.between(28, 62)};
        const Path frond =
            Path::taper({{-10, -92}, {-9 + i * 3.6, -112 + std::abs(i) * 1.2}, {end.x - i * 0.4, -84}, end}, 6, 1.6);
        canvas.fill(frond, Brush::vertical(-115, -30, {{0, willow}, {1, mix(pine, teal, 0.3)}}));
    }
    canvas.softFill(Path::ellipse({8, -4}, 56, 9), mint.faded(0.6), 4); // Mist over the water.
    for (const double x : {40.0, 48.0, 56.0}) {
        // Braces evaluate their parts from left to right, so the two random numbers come in a
        // fixed order and the reeds stay the same.
        const Point head{x + random.between(0, 7), -random.between(22, 38)};
        canvas.stroke(Path::line({x, 8}, head), pine, 1.6);
        canvas.stroke(Path::line(head, head + Point{1, -8}), sand.darker(0.3), 4);
    }
}

void chase(Canvas& canvas)
{
    constexpr double size = 0.27;
    // Puts what lies 138 units below the beast's own origin at y = 3: the origin goes to 3 - 138 *
    // 0.27, about -34.
    const auto scope = canvas.placed({0, 3 - 138 * size}, size);
    drawBeast(canvas, 0.2);
}

void desert(Canvas& canvas)
{
    canvas.glow({34, -92}, 60, gold.faded(0.5));
    canvas.fill(Path::circle({34, -92}, 20), cream.faded(0.9));
    fillShape(canvas, Path::blob({{-20, 14}, {36, -32}, {92, 22}}), sand.darker(0.4), sand);
    fillShape(canvas, Path::blob({{-92, 22}, {-34, -20}, {40, 14}}), sand.darker(0.25), cream);
    // One brush in the landmark's coordinates colours trunk and arms, so the shading runs on
    // across them: the trunk at x = -18 is about halfway from pine to teal, the right arm's end at
    // 4 nearly teal.
    const Brush green = Brush::linear({-44, 0}, {10, 0}, {{0, pine}, {1, teal}});
    canvas.stroke(Path::line({-18, -6}, {-18, -94}), green, 14);
    canvas.stroke(Path::spline({{-18, -40}, {-38, -47}, {-41, -72}}), green, 9.5);
    canvas.stroke(Path::spline({{-18, -54}, {1, -60}, {4, -80}}), green, 9.5);
}

void canyon(Canvas& canvas)
{
    const Color rock = rgb(0x7c3f4a);
    const Path mesa = Path::polygon({{-48, 20},
                                     {-36, -18},
                                     {-29, -24},
                                     {-33, -52},
                                     {-27, -58},
                                     {-34, -76},
                                     {-28, -84},
                                     {30, -82},
                                     {34, -74},
                                     {22, -56},
                                     {26, -30},
                                     {20, -22},
                                     {34, 16}});
    // The negative x scale mirrors the mesa for the right wall, which is also lower: its top comes
    // to -84 * 0.72 + 2, about -58. A gap stays open between the walls.
    for (const Path& shape : {mesa.moved({-52, 0}), mesa.scaled(-0.9, 0.72).moved({52, 2})}) {
        fillShape(canvas, shape, rock, sand);
        // Ends the clip with each pass; otherwise the second wall would be cut to the outline of
        // the first.
        const auto scope = canvas.scope();
        canvas.clip(shape);
        // The bands run across both walls at the same heights and are cut by the clip. The one at
        // -78 passes above the lower right wall, so it shows on the left alone.
        for (const double y : {-78.0, -52.0, -24.0})
            canvas.stroke(Path::line({-90, y}, {90, y + 6}), sand.faded(0.25), 5);
    }
    const auto scope = canvas.placed({8, -118}, 0.46);
    for (const MagnetRing ring : {MagnetRing::Field, MagnetRing::Orbit, MagnetRing::Core})
        drawMagnetRing(canvas, ring, polarBlue);
}

void cavern(Canvas& canvas)
{
    fillShape(canvas, Path::blob({{-80, 18}, {-72, -60}, {-34, -124}, {24, -130}, {68, -72}, {82, 18}, {0, 8}}), indigo,
              haze);
    canvas.fill(Path::blob({{-52, 8}, {-48, -58}, {-2, -108}, {48, -60}, {54, 8}, {0, 6}}), ink);
    drawShard(canvas, {-62, 6}, 20, 40, mint);
    drawShard(canvas, {64, 6}, 18, 32, mint);
    constexpr double size = 0.36;
    // The flower's height above ground is in its own units, so it is multiplied by the size before
    // it serves as an offset out here. The foot lands at y = 2.
    const auto scope = canvas.placed({0, 2 - footprint::giantFlower.aboveGround * size}, size);
    drawGiantFlower(canvas, 1);
}

void glacier(Canvas& canvas)
{
    drawShard(canvas, {-46, 4}, 80, 84, ice);
    drawShard(canvas, {48, 4}, 76, 96, ice);
    drawShard(canvas, {0, 0}, 104, 140, white);
    canvas.fill(Path::arc({-4, 6}, 17, pi, tau).close(), midnight);
    drawSparkle(canvas, {6, -140}, 9, white);
}

void stormTower(Canvas& canvas)
{
    const Color stone = mix(gloom, indigo, 0.5);
    fillShape(canvas, Path::polygon({{-30, 8}, {-17, -104}, {17, -104}, {30, 8}}), stone, haze);
    // Three blocks 12 wide with gaps of 6 fill the same span as the ledge, -24 to 24. Their lower
    // ends at -112 vanish behind the ledge, which is drawn next and starts at -116.
    for (const double x : {-24.0, -6.0, 12.0})
        canvas.fill(Path::rectangle({x, -126, 12, 14}), stone);
    fillShape(canvas, Path::roundedRectangle({-24, -116, 48, 15}, 2), stone, haze);
    for (const Point window : {Point{-4, -84}, Point{5, -56}, Point{-6, -28}}) {
        canvas.glow(window, 16, orchid.faded(0.6));
        canvas.stroke(Path::line(window - Point{0, 3}, window + Point{0, 3}), orchid, 5);
    }
    drawLightning(canvas, {-44, -146}, {-62, -50}, orchid, 1.3, 4);
    drawLightning(canvas, {42, -148}, {58, -74}, orchid, 1.3, 9);
    for (int i = -3; i <= 3; ++i) {
        // Even puffs, the middle one included, sit 5 units higher than odd ones, and the radius
        // shrinks from 19 to 12.4 at the ends. The cloud is drawn last because it hides the upper
        // ends of the two bolts.
        const Point puff{i * 17.0, -152 - 5.0 * (i % 2 == 0)};
        fillRimLit(canvas, Path::circle(puff, 19 - 2.2 * std::abs(i)), gloom, {violet, {0, -2}});
    }
}

// The position in the table is the level: the first entry belongs to level 1. The turns fall from
// level to level all the way round, which is why 360 follows 36 where 0 would mean the same place.
constexpr Landmark all[]{
    {205, rgb(0x4fc9b8), rgb(0x2f9d78), meadow},     {150, rgb(0x4a70d8), rgb(0x1a6168), nightForest},
    {124, rgb(0x52b8b0), rgb(0x1b7775), marsh},      {86, rgb(0xc9609c), rgb(0x53305f), chase},
    {36, rgb(0xf0a468), rgb(0xb97f55), desert},      {360, rgb(0xe07a6c), rgb(0x8c4a48), canyon},
    {325, rgb(0x6a68d8), rgb(0x39428c), cavern},     {274, rgb(0x7fc4f0), rgb(0xa9d6f2), glacier},
    {240, rgb(0x9a5ce6), rgb(0x443478), stormTower},
};

} // namespace

std::span<const Landmark> landmarks()
{
    // The span refers to a constant array that lives as long as the program, so callers may keep
    // it.
    return all;
}

} // namespace kivo::content::menus
