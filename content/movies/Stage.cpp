/*
 * Paints the scenery and the figures that the films share. A `Backdrop` runs its painter once into
 * a picture at full pixel size, and `draw` then only copies that picture, while flowers,
 * neighbours, fireflies and captions are drawn anew from the time they are given. `meadowGround`
 * is the common footing: the painted ground, trees, grass, flowers and neighbours all take their
 * height from it. Randomness comes from fixed seeds, so repeated calls give the same layout.
 */
#include "movies/Stage.h"

#include "art/Creature.h"
#include "art/Enemies.h"
#include "art/Flowers.h"
#include "art/Footprints.h"
#include "art/Light.h"
#include "paint/Palette.h"
#include "paint/Text.h"

namespace kivo::content {
namespace {

constexpr Box stage = Film::stage;

struct Sky {
    Color zenith;
    Color middle;
    Color horizon;
    Color land;
    Color rim;
    // Scales the opacity of the stars; 1 shows them at full strength.
    double starlight;
};

Sky skyAt(Hour hour)
{
    switch (hour) {
    case Hour::Twilight: break;
    case Hour::Gloom: return {palette::black, palette::gloom, rgb(0x3b1d66), rgb(0x06040f), palette::violet, 0.15};
    case Hour::Dawn: return {rgb(0x34479e), rgb(0xa887c4), rgb(0xffd9a0), rgb(0x0f3f4c), palette::gold, 0.25};
    }
    return {palette::midnight, rgb(0x2d4690), rgb(0x6fc4c4), rgb(0x071c2a), palette::mint, 1};
}

void paintSky(Canvas& canvas, const Sky& sky)
{
    canvas.paint(Brush::vertical(0, 240, {{0, sky.zenith}, {0.55, sky.middle}, {1, sky.horizon}}));
    canvas.glow({320, 225}, 260, sky.horizon.lighter(0.2).faded(0.5));
    // The seeds here and in the hills and foreground don't depend on the hour, so two meadows
    // match in shape and one can be faded in over the other with only the colours changing.
    Random random(1);
    for (int star = 0; star < 130; ++star) {
        const Point at = random.inBox({0, 0, stage.width, 190});
        // Stars thin out towards the horizon: at y 95 half of the starlight is left, at 190 none.
        canvas.glow(at, random.between(0.8, 2.2), palette::white.faded(sky.starlight * (1 - at.y / 190)));
    }
}

/// Everything below a skyline.
Path landBelow(const std::function<double(double)>& skyline)
{
    Path land;
    // The outline runs 8 units past the stage on the sides and the bottom, so that its edges stay
    // out of sight.
    for (double x = -8; x <= stage.width + 8; x += 2)
        land.lineTo({x, skyline(x)});
    return land.lineTo({stage.width + 8, stage.height + 8}).lineTo({-8, stage.height + 8}).close();
}

/// A round clump with a fringe of leaves; a small one is too far away to show any.
Path foliage(Point centre, double radius, Random& random)
{
    Path clump = Path::circle(centre, radius);
    // Only the big foreground trees get leaves: at a height of 270 their clumps measure 16 to 32,
    // while trees on the hills are at most 68 high and their clumps stay below 9.
    const int leaves = radius > 10 ? static_cast<int>(radius * 1.2) : 0;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        const double angle = tau * leaf / leaves;
        // The stalk starts 2 units inside the circle, so no gap opens between leaf and clump.
        const Point stalk = centre + polar(angle, radius - 2);
        clump.add(Path::leaf(stalk, stalk + polar(angle + random.around(0.7), 10) + Point{0, 2}, 4.6));
    }
    return clump;
}

Path tree(Point foot, double height, Random& random)
{
    const Point crown = foot + Point{random.around(height * 0.08), -height * 0.72};
    Path shape = Path::taper({foot + Point{0, 4}, mix(foot, crown, 0.5) + Point{height * 0.03, 0}, crown},
                             height * 0.09, height * 0.04);
    for (int clump = 0; clump < 26; ++clump) {
        const Point offset = random.inDisc(height * 0.27);
        shape.add(foliage(crown + Point{offset.x, offset.y * 0.65}, height * random.between(0.06, 0.12), random));
    }
    return shape;
}

void paintHills(Canvas& canvas, const Sky& sky)
{
    Random random(2);
    for (int layer = 0; layer < 3; ++layer) {
        // Layers go from far to near, each lower and flatter than the last: bases 205, 230 and
        // 255, noise scaled by 42, 30 and 18.
        const double base = 205 + 25 * layer;
        const auto skyline = [&](double x) {
            return base + (42 - 12 * layer) * fractalNoise({x / 130, 0}, 3, 7 * layer + 4);
        };
        Path hills = landBelow(skyline);
        // The farthest layer gets no trees, the next 5 and the nearest 10. Each tree falls at
        // random within its own equal slice of the width, which prevents large bare stretches.
        for (int i = 0; i < 5 * layer; ++i) {
            const double x = stage.width * (i + random.unit()) / (5 * layer);
            hills.add(tree({x, skyline(x)}, random.between(20, 34) * layer, random));
        }
        const Color color = mix(mix(sky.middle, sky.horizon, 0.25), sky.land, 0.15 + 0.25 * layer);
        canvas.fill(hills, Brush::vertical(base - 25, base + 55, {{0, color}, {1, mix(color, sky.horizon, 0.35)}}));
    }
}

void paintForeground(Canvas& canvas, const Sky& sky)
{
    Random random(3);
    // Trees and grass join the ground in one path, so the rim light follows their common outline
    // and not the seams between them.
    Path ground = landBelow(meadowGround);
    for (const double x : {8, 636})
        ground.add(tree({x, meadowGround(x)}, 270, random));
    for (int blade = 0; blade < 260; ++blade) {
        const double x = random.between(0, stage.width);
        const Point root{x, meadowGround(x) + 2};
        ground.add(Path::leaf(root, root + Point{random.around(4), -random.between(4, 11)}, 1.5));
    }
    fillRimLit(canvas, ground, sky.land, {sky.rim.faded(0.45), {0, 1.4}});
}

void paintClouds(Canvas& canvas, double base, Color color, Random& random)
{
    // The caller passes the same generator for each bank, so the banks differ from one another.
    Path bank = Path::rectangle({-20, base, stage.width + 40, stage.height});
    for (double x = -20; x < stage.width + 20; x += random.between(18, 40))
        bank.add(Path::circle({x, base + random.around(12)}, random.between(16, 38)));
    canvas.softFill(bank, Brush::vertical(base - 40, base + 40, {{0, mix(color, palette::violet, 0.35)}, {1, color}}),
                    1.5);
}

void paintTower(Canvas& canvas)
{
    Path tower =
        Path::polygon({{50, 270}, {250, 270}, {250, 296}, {226, 312}, {232, 370}, {68, 370}, {74, 312}, {50, 296}});
    // The battlements reach down to 280, past the top of the wall at 270, so they merge with it.
    for (const double x : {50, 228})
        tower.add(Path::roundedRectangle({x, 250, 22, 30}, 2));
    fillRimLit(canvas, tower, palette::ink, {palette::orchid.faded(0.7), {-1.5, 1.8}});
    for (const double x : {105, 145, 185})
        canvas.fill(Path::roundedRectangle({x, 284, 10, 20}, 5), palette::violet.faded(0.45));
}

} // namespace

Backdrop::Backdrop(const std::function<void(Canvas&)>& paint)
{
    Canvas picture(static_cast<int>(stage.width) * Film::pixelsPerUnit,
                   static_cast<int>(stage.height) * Film::pixelsPerUnit);
    // Painters work in stage units; this scale maps them to the pixels of the picture.
    picture.scale(Film::pixelsPerUnit);
    paint(picture);
    m_picture = std::make_shared<const Canvas>(std::move(picture));
}

void Backdrop::draw(Canvas& canvas, double opacity) const
{
    // Undoes the enlargement of the picture, so that it covers the stage once in stage units. The
    // scope must stay alive until the picture is drawn.
    const auto inPixels = canvas.placed({}, 1.0 / Film::pixelsPerUnit);
    canvas.draw(*m_picture, {}, opacity);
}

Backdrop meadow(Hour hour)
{
    return Backdrop([sky = skyAt(hour)](Canvas& canvas) {
        paintSky(canvas, sky);
        paintHills(canvas, sky);
        paintForeground(canvas, sky);
    });
}

Backdrop towerTop()
{
    return Backdrop([](Canvas& canvas) {
        paintSky(canvas, {palette::ink, palette::gloom, rgb(0x4a2c86), palette::ink, palette::violet, 0.5});
        Random random(4);
        paintClouds(canvas, 262, palette::indigo, random);
        paintClouds(canvas, 305, palette::midnight, random);
        paintClouds(canvas, 345, palette::gloom, random);
        paintTower(canvas);
    });
}

double meadowGround(double x)
{
    // Runs from -1 at the left edge through 0 in the middle to 1 at the right. As y grows
    // downwards, 286 in the middle and 300 at the edges make a gentle rise.
    const double out = x / stage.centre().x - 1;
    return 286 + 14 * out * out;
}

void drawMeadowFlowers(Canvas& canvas, const std::function<double(double x)>& bloomAt)
{
    for (const auto& [x, size] : {std::pair{76.0, 0.95}, {184, 1.25}, {468, 1.35}, {574, 0.9}}) {
        // The part above ground grows with the size, so it is scaled before it is taken off; the
        // foot of each flower then stays on the ground.
        const auto planted = canvas.placed({x, meadowGround(x) - footprint::flower.aboveGround * size}, size);
        canvas.glow({0, -8}, 62, palette::gold.faded(0.3 * bloomAt(x)));
        drawFlower(canvas, bloomAt(x));
    }
}

void drawNeighbour(Canvas& canvas, const Neighbour& neighbour, double time, double curse)
{
    // The offset by x keeps neighbours out of step: those at 128 and 238 are 1.43 cycles apart.
    const double cycle = time * 0.7 + neighbour.x * 0.013;
    const auto standing = canvas.placed({neighbour.x, meadowGround(neighbour.x) + 1});
    canvas.scale(neighbour.facing, 1);
    // The fur is fully violet just as the curse reaches 0.5, where the walker takes over with a
    // squash of 0.3 that eases to 0 at full curse. The glow is drawn over both.
    if (curse < 0.5) {
        const auto small = canvas.placed({0, -creatureFootDrop * 1.1}, 1.1);
        drawCreature(canvas, cycle, mix(neighbour.fur, palette::violet, 2 * curse));
    } else {
        const auto small = canvas.placed({0, -enemyFootDrop * 0.65}, 0.65);
        drawWalker(canvas, {.cycle = cycle, .squash = 0.6 * (1 - curse)});
    }
    canvas.glow({0, -16}, 48 * bump(0, 1, curse), palette::orchid);
}

Point hoverPoint(int firefly, double time)
{
    // Seeding with the index gives a firefly the same home and phase on every frame without
    // storing them. The order of the draws matters: another one in between would move the whole
    // swarm.
    Random random(firefly);
    const Point home{mix(70, 570, firefly / (swarmSize - 1.0)), random.between(110, 215)};
    const double phase = random.unit();
    return home + Point{12 * wave(0.21 * time + phase), 8 * wave(0.37 * time + 3 * phase)};
}

void drawSwarmFirefly(Canvas& canvas, int firefly, Point at, double time, double size)
{
    const auto flying = canvas.placed(at, size * (0.42 + 0.08 * (firefly % 3)));
    drawFirefly(canvas, 6 * time + 0.3 * firefly);
}

void drawCaption(Canvas& canvas, std::string_view text, double from, double until, double time)
{
    // Both ramps last 0.35 s: a caption from 0.3 to 3.4 s is full from 0.65 to 3.05 s.
    const double opacity = ramp(from, from + 0.35, time) * ramp(until, until - 0.35, time);
    if (opacity == 0)
        return;
    const Path line = textPath(text, {stage.centre().x, 338}, {.size = 17, .tracking = 0.03});
    // The outline goes first, so that the fill covers its inner half and the letters keep their
    // shape.
    canvas.stroke(line, palette::ink.faded(0.7 * opacity), 3);
    canvas.fill(line, palette::cream.faded(opacity));
}

void veil(Canvas& canvas, Color color)
{
    if (color.alpha > 0.002)
        canvas.paint(color);
}

void fadeEnds(Canvas& canvas, double time, double seconds)
{
    // For a film of 11 s the picture clears by 0.5 s, darkens from 10.3 s and is black from 10.95
    // s, a little early so that the last frame is black.
    veil(canvas, palette::black.faded(1 - smoothRamp(0, 0.5, time) * smoothRamp(seconds - 0.05, seconds - 0.7, time)));
}

} // namespace kivo::content
