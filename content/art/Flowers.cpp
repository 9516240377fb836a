#include "art/Flowers.h"

#include "art/Footprints.h"
#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

constexpr Color sleepingGreen = rgb(0x2f6577);
constexpr Color sleepingPetal = rgb(0x8f9cd6);

struct Bud {
    Point at; ///< Where the game puts the glow that counts its fireflies.
    double radius;
};

struct Plant {
    Points stem; ///< From the ground up to the crown.
    double stemWidth;
    double leafLength;
    Bud crown;
    std::vector<Bud> buds;
};

const Plant flower{
    .stem = {{0, footprint::flower.aboveGround + 1}, {-1.8, 16}, {1.6, -6}, {1.4, -26}},
    .stemWidth = 3.6,
    .leafLength = 21,
    .crown = {{1.4, -28}, 11.5},
    .buds = {{{-17.5, 7}, 7}, {{14.7, 14}, 6.5}, {{15.4, -7}, 7}, {{-14, -8.4}, 6.5}},
};

const Plant giantFlower{
    .stem = {{4, footprint::giantFlower.aboveGround + 3}, {10, 70}, {-4, 5}, {3, -50}, {9, -92}},
    .stemWidth = 19,
    .leafLength = 76,
    .crown = {{9, -98}, 40},
    .buds =
        {{{-35.5, 107}, 14}, {{62.7, 60}, 19}, {{-66.6, 28}, 20}, {{-46, -22}, 23}, {{65.4, -20}, 20}, {{51, -42}, 12}},
};

/// Leaves the stem lower down and arches out to its bud.
Points branchTo(const Plant& plant, const Bud& bud)
{
    const double height = ramp(plant.stem.front().y, plant.stem.back().y, bud.at.y + std::abs(bud.at.x) * 0.95);
    const Point fork = alongSpline(plant.stem, height);
    return {fork,
            {mix(fork.x, bud.at.x, 0.25), mix(fork.y, bud.at.y, 0.4)},
            {mix(fork.x, bud.at.x, 0.72), mix(fork.y, bud.at.y, 0.62)},
            bud.at};
}

Path stems(const Plant& plant)
{
    Path shape = Path::taper(plant.stem, plant.stemWidth, plant.stemWidth * 0.4);
    for (const Bud& bud : plant.buds)
        shape.add(Path::taper(branchTo(plant, bud), plant.stemWidth * 0.42, plant.stemWidth * 0.2));
    return shape;
}

void drawLeaves(Canvas& canvas, const Plant& plant, Color green, double bloom)
{
    const Point root = plant.stem.front();
    for (const double tilt : {-0.8, 0.72, -1.3, 1.26}) {
        const double length = plant.leafLength * (0.5 + 0.36 * std::abs(tilt));
        const Point tip = root + polar(tilt * (1.08 - 0.1 * bloom) - pi / 2, length);
        const Color shade = green.darker(std::abs(tilt) < 1 ? 0.3 : 0);
        canvas.fill(Path::leaf(root, tip, length * 0.3, -tilt * length * 0.1),
                    Brush::linear(root, tip, {{0, shade.darker(0.35)}, {1, mix(shade, palette::mint, 0.45)}}));
    }
}

void drawBlossom(Canvas& canvas, const Bud& bud, double tilt, double bloom)
{
    const auto blossom = canvas.placed(bud.at, bud.radius, tilt);
    canvas.glow({}, 1.55, palette::gold.faded(0.65 * bloom));

    // Shut, the petals fold over one another into a bud; open, they fan out round the heart.
    const Point base{0, mix(0.6, 0, bloom)};
    const Color inner = mix(sleepingPetal.darker(0.45), palette::amber, bloom);
    const Color outer = mix(sleepingPetal.lighter(0.25), palette::cream, bloom);
    for (const int petal : {-3, 3, -2, 2, -1, 1, 0}) {
        const double angle = petal * mix(0.15, tau / 7, bloom) - pi / 2;
        const Point tip = base + polar(angle, mix(1.42 - 0.09 * std::abs(petal), 1, bloom));
        const double depth = 0.12 * std::abs(petal) * (1 - bloom);
        canvas.fill(Path::leaf(base, tip, mix(0.7, 0.56, bloom)),
                    Brush::linear(base, tip, {{0.1, inner.darker(depth)}, {0.75, outer.darker(depth)}}));
    }
    canvas.glow({}, 0.62 * bloom, palette::gold);
    canvas.fill(Path::circle({}, 0.22 * bloom), palette::white);
}

void drawPlant(Canvas& canvas, const Plant& plant, double bloom)
{
    const Color green = mix(sleepingGreen, palette::teal.lighter(0.08), bloom);
    const Color rim = mix(palette::haze, palette::mint, bloom);
    fillRimLit(canvas, stems(plant), green, {rim.faded(0.85), Point{0.2, 0.12} * std::pow(plant.stemWidth, 0.8)});
    drawLeaves(canvas, plant, green, bloom);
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
    for (const Bud& bud : flower.buds)
        canvas.glow(bud.at, bud.radius * 1.4, palette::moonlight.faded(0.5));
    canvas.glow(flower.crown.at, flower.crown.radius * 1.2, palette::moonlight.faded(0.55));
}

void drawMeadowPatch(Canvas& canvas, double growth, Color blossoms)
{
    constexpr double ground = 31;
    constexpr int blades = 46;
    Random random(21);
    for (int blade = 0; blade < blades; ++blade) {
        const double x = random.around(50);
        const double delay = std::abs(x) / 110;
        const double grown = smoothRamp(delay, delay + 0.5, growth);
        const double height = random.between(12, 36) * (1 - std::abs(x) / 90) * grown;
        const Point root{x, ground + random.between(0, 3)};
        const Point tip = root + Point{(x * 0.14 + random.around(6)) * grown, -height};
        const Color green = mix(palette::teal, palette::mint, random.between(0.1, 0.9));
        if (grown == 0)
            continue;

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
