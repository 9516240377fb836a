/*
 * Draws the small and the giant flower from two tables of measurements, through one shared set of
 * routines. A single bloom value drives colours, leaf angles and petals, so any stage between shut
 * and open can be drawn. drawPlant layers branch leaves, stems, rosette, buds and crown in that
 * order, each hiding the joints beneath it. The beacon reuses the small flower at a bloom of 0,
 * while the meadow patch is separate and scatters its blades from a fixed random seed.
 */
#include "art/Flowers.h"

#include "art/Footprints.h"
#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

constexpr Color sleepingGreen = rgb(0x2f6577);
constexpr Color sleepingPetal = rgb(0x9aa6f2);

// One blossom, either on a branch or as the crown.
struct Bud {
    Point at; ///< Where the game puts the glow that counts its fireflies.
    // Scales the whole blossom, and its branch's leaf too.
    double radius;
};

struct Plant {
    Points stem; ///< From the ground up to the crown.
    // At the ground; the stem narrows to 0.4 of this at the crown, and the branches are sized from
    // it as well.
    double stemWidth;
    double leafLength;
    Bud crown;
    std::vector<Bud> buds;
};

const Plant flower{
    .stem = {{0, footprint::flower.aboveGround}, {-1.8, 16}, {1.6, -6}, {1.4, -26}},
    .stemWidth = 3.6,
    .leafLength = 21,
    .crown = {{1.4, -28}, 11.5},
    .buds = {{{-17.5, 7}, 7}, {{14.7, 14}, 6.5}, {{15.4, -7}, 7}, {{-14, -8.4}, 6.5}},
};

const Plant giantFlower{
    .stem = {{4, footprint::giantFlower.aboveGround}, {10, 70}, {-4, 5}, {3, -50}, {9, -92}},
    .stemWidth = 19,
    .leafLength = 76,
    .crown = {{9, -98}, 40},
    .buds =
        {{{-35.5, 107}, 14}, {{62.7, 60}, 19}, {{-66.6, 28}, 20}, {{-46, -22}, 23}, {{65.4, -20}, 20}, {{51, -42}, 12}},
};

/// Leaves the stem lower down and arches out to its bud.
Points branchTo(const Plant& plant, const Bud& bud)
{
    // The fork sits below the bud by 0.95 of its sideways distance, so branches climb at roughly
    // 45 degrees: the bud at {15.4, -7} aims for a fork near y = 7.6. The result is a fraction of
    // the stem's height but is used as a place along the spline, so the fork lands there only
    // roughly.
    const double height = ramp(plant.stem.front().y, plant.stem.back().y, bud.at.y + std::abs(bud.at.x) * 0.95);
    const Point fork = alongSpline(plant.stem, height);
    return {fork,
            {mix(fork.x, bud.at.x, 0.25), mix(fork.y, bud.at.y, 0.4)},
            {mix(fork.x, bud.at.x, 0.72), mix(fork.y, bud.at.y, 0.62)},
            bud.at};
}

// The branches come from branchTo(), as do the places of their leaves, so the two stay joined when
// a bud is moved.
Path stems(const Plant& plant)
{
    Path shape = Path::taper(plant.stem, plant.stemWidth, plant.stemWidth * 0.4);
    for (const Bud& bud : plant.buds)
        shape.add(Path::taper(branchTo(plant, bud), plant.stemWidth * 0.42, plant.stemWidth * 0.2));
    return shape;
}

void drawLeaf(Canvas& canvas, Point root, double tilt, double length, Color green)
{
    // Scaling by the length lets the leaf be drawn one unit tall, so its width, vein and gradient
    // keep their proportions at any size.
    const auto leaf = canvas.placed(root, length, tilt);
    // Its sign follows the tilt, which makes left and right leaves mirror each other.
    const double bend = -0.1 * tilt;
    canvas.fill(Path::leaf({}, {0, -1}, 0.3, bend),
                Brush::vertical(0, -1, {{0, green.darker(0.35)}, {1, mix(green, palette::mint, 0.45)}}));
    canvas.fill(Path::taper({{0, -0.05}, {bend * 0.75, -0.42}, {bend * 0.2, -0.9}}, 0.025, 0.004),
                palette::mint.faded(0.4));
}

void drawBranchLeaves(Canvas& canvas, const Plant& plant, Color green, double bloom)
{
    for (const Bud& bud : plant.buds) {
        const double side = bud.at.x < 0 ? -1 : 1;
        const Points branch = branchTo(plant, bud);
        // Upright is 0 and level about 1.57, so the leaves droop at 1.95 while asleep and lift to
        // 1.75 in bloom.
        drawLeaf(canvas, alongSpline(branch, 0.45), side * (1.95 - 0.2 * bloom), bud.radius * 1.45, green);
    }
    drawLeaf(canvas, alongSpline(plant.stem, 0.8), -0.9, plant.leafLength * 0.5, green);
}

void drawRosette(Canvas& canvas, const Plant& plant, Color green, double bloom)
{
    const Point root = plant.stem.front() + Point{0, plant.stemWidth * 0.45};
    // Steep leaves go first and flat ones last, so the longer, brighter outer leaves overlap the
    // short, dark ones behind. With a leafLength of 21, a tilt of 0.4 gives about 13.5 units and
    // one of -1.28 about 20.
    for (const double tilt : {-0.45, 0.4, -0.85, 0.8, -1.28, 1.25}) {
        const double spread = std::abs(tilt);
        drawLeaf(canvas, root, tilt * (1.08 - 0.1 * bloom), plant.leafLength * (0.5 + 0.36 * spread),
                 green.darker(0.4 - 0.3 * spread));
    }
}

void drawBlossom(Canvas& canvas, const Bud& bud, double tilt, double bloom)
{
    const auto blossom = canvas.placed(bud.at, bud.radius, tilt);
    canvas.glow({}, 1.55, palette::gold.faded(0.65 * bloom));

    // These back petals are turned by half a step to show in the gaps between the front ones. They
    // grow from nothing, so a shut bud has none.
    for (int petal = 0; petal < 7; ++petal) {
        canvas.fill(Path::leaf({}, polar((petal + 0.5) * tau / 7 - pi / 2, 0.92 * bloom), 0.5 * bloom),
                    Brush::radial({}, 1, {{0.4, palette::amber.darker(0.15)}, {0.9, palette::gold}}));
    }

    // Shut, the petals fold over one another into a bud; open, they fan out round the heart.
    const Point base{0, mix(0.6, 0, bloom)};
    const Color inner = mix(palette::dusk, palette::amber, bloom);
    const Color outer = mix(sleepingPetal.lighter(0.25), palette::cream, bloom);
    // Outermost first, so the middle petal ends up on top of the folded bud. The angle between
    // neighbours opens from 0.15 to a seventh of a turn, which closes the ring evenly at full
    // bloom.
    for (const int petal : {-3, 3, -2, 2, -1, 1, 0}) {
        const double angle = petal * mix(0.15, tau / 7, bloom) - pi / 2;
        const Point tip = base + polar(angle, mix(1.42 - 0.09 * std::abs(petal), 1, bloom));
        // Shades the outer petals of a shut bud, by up to 0.51 for the outermost pair, and fades
        // away as they open into one flat ring.
        const double depth = 0.17 * std::abs(petal) * (1 - bloom);
        canvas.fill(
            Path::leaf(base, tip, mix(0.7, 0.56, bloom)),
            Brush::linear(base, tip,
                          {{0.1, mix(inner, palette::indigo, depth)}, {0.75, mix(outer, palette::indigo, depth)}}));
    }
    canvas.glow({}, 0.62 * bloom, palette::gold);
    canvas.fill(Path::circle({}, 0.17 * bloom), palette::white);
    for (int stamen = 0; stamen < 12; ++stamen)
        canvas.fill(Path::circle(polar(tau * stamen / 12, 0.29 * bloom), 0.04 * bloom), palette::white);
}

void drawPlant(Canvas& canvas, const Plant& plant, double bloom)
{
    const Color green = mix(sleepingGreen, palette::teal.lighter(0.08), bloom);
    const Color rim = mix(palette::haze, palette::mint, bloom);
    drawBranchLeaves(canvas, plant, green, bloom);
    // The power below 1 keeps the rim from growing as fast as the stem: the giant stem is about
    // 5.3 times as thick, but its rim is shifted only about 3.8 times as far.
    fillRimLit(canvas, stems(plant), green, {rim.faded(0.85), Point{0.2, 0.12} * std::pow(plant.stemWidth, 0.8)});
    drawRosette(canvas, plant, green, bloom);
    for (const Bud& bud : plant.buds)
        drawBlossom(canvas, bud, bud.at.x < 0 ? -0.6 : 0.6, bloom);
    drawBlossom(canvas, plant.crown, 0, bloom);
}

} // namespace

void drawFlower(Canvas& canvas, double bloom)
{
    drawPlant(canvas, flower, bloom);
}

void drawGiantFlower(Canvas& canvas, double bloom)
{
    drawPlant(canvas, giantFlower, bloom);
}

void drawFlowerBeacon(Canvas& canvas)
{
    canvas.softFill(stems(flower), palette::mint.faded(0.4), 1.4);
    canvas.layer(0.55, [&] { drawPlant(canvas, flower, 0); });
    // At a bloom of 0 the blossoms' own glows have no size, so the light on the buds has to be
    // added here.
    for (const Bud& bud : flower.buds)
        canvas.glow(bud.at, bud.radius * 1.4, palette::moonlight.faded(0.5));
    canvas.glow(flower.crown.at, flower.crown.radius * 1.2, palette::moonlight.faded(0.55));
}

void drawMeadowPatch(Canvas& canvas, double growth, Color blossoms)
{
    constexpr double ground = 31;
    constexpr int blades = 46;
    Random random(21);
    // 19 shares no factor with 46, so the blades fill each of the 46 places once, in the order 0,
    // 19, 38, 11 and so on. If either number changes, they must still share none, or places repeat
    // and others stay bare.
    for (int blade = 0; blade < blades; ++blade) {
        // Strewn evenly, but not in order, so that the blades overlap both ways.
        const double x = mix(-50, 50, blade * 19 % blades / (blades - 1.0)) + random.around(1);
        // Blades at the middle start first and the outermost at about 0.46, so even those are
        // fully grown before growth reaches 1.
        const double delay = std::abs(x) / 110;
        const double grown = smoothRamp(delay, delay + 0.5, growth);
        const double height = random.between(12, 36) * (1 - std::abs(x) / 90) * grown;
        const Point root{x, ground + random.between(0, 3)};
        const Point tip = root + Point{(x * 0.14 + random.around(6)) * grown, -height};
        const Color green = mix(palette::teal, palette::mint, random.between(0.1, 0.9));
        // Skipping only after the random numbers are drawn keeps the sequence the same for the
        // blades that follow; otherwise they would jump about as the patch grows.
        if (grown == 0)
            continue;

        // The middle point has only 0.3 of the lean at 0.55 of the height, so a blade rises first
        // and bends over near its tip.
        const Points spine{root, mix(root, tip, 0.55) - Point{(tip.x - x) * 0.25, 0}, tip};
        canvas.fill(Path::taper(spine, 3 * grown, 0.4),
                    Brush::linear(root, tip, {{0, palette::teal.faded(0)}, {0.15, palette::teal}, {1, green}}));
        if (blade % 5 == 0) {
            const double open = smoothRamp(0.6, 1, grown);
            canvas.glow(tip, 8 * open, blossoms.faded(0.7));
            canvas.fill(Path::star(tip, 5, 3.6 * open, 1.9 * open), blossoms.lighter(0.6));
        }
    }
}

} // namespace kivo::content
