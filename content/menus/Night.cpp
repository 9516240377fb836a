/*
 * Builds the scenery of the landmarks, posters and widgets, from the sky down to the grass. A
 * Ridge gives the height of the ground: landUnder() turns it into an outline to fill, and callers
 * ask the same ridge where to root their figures. Whatever is scattered takes its places from a
 * Random with a fixed or given seed, so a picture comes out the same each time. roundTree() uses
 * its caller's Random and so moves that sequence on.
 */
#include "menus/Night.h"

#include "art/Creature.h"
#include "art/Flowers.h"
#include "art/Footprints.h"
#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content::menus {

using namespace palette;

Ridge rollingRidge(double level, double height, double wavelength, std::uint64_t seed)
{
    // Captures by value, because the ridge is called long after these parameters are gone. The
    // fixed 0.5 takes one line through two-dimensional noise.
    return [=](double x) { return level + height * fractalNoise({x / wavelength, 0.5}, 2, seed); };
}

Path landUnder(const Ridge& ridge, Box area)
{
    constexpr double step = 4;
    Path land;
    // The outline starts one step before the area and ends beyond its right side, so that its
    // upright edges stay out of the picture. For an area from 0 to 1200 it runs from -4 to 1204.
    for (double x = area.x - step; x <= area.right() + step; x += step)
        land.lineTo({x, ridge(x)});
    return land.lineTo({area.right() + step, area.bottom()}).lineTo({area.x - step, area.bottom()}).close();
}

void drawStars(Canvas& canvas, Box area, int count, std::uint64_t seed)
{
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const Point at = random.inBox(area);
        // The cube makes faint stars common: 0.5 becomes 0.125. A sparkle needs a number above
        // about 0.965, so roughly one star in thirty gets one.
        const double brightness = std::pow(random.unit(), 3);
        const Color color = mix(moonlight, random.chance(0.25) ? gold : haze, 0.4);
        if (brightness > 0.9)
            drawSparkle(canvas, at, 5, color);
        else
            canvas.fill(Path::circle(at, 0.55 + brightness), color.faded(0.35 + 0.65 * brightness));
    }
}

void drawNebula(Canvas& canvas, Color color, std::uint64_t seed, const std::function<double(Point)>& density)
{
    // The noise is worked out on this small canvas, whatever the size of the target, and stretched
    // at the end; wisps are soft enough to bear it.
    Canvas cloud(480, 270);
    cloud.shade([&](Point pixel) {
        const Point at = pixel / 110;
        // Two further noises shift the point at which the main one is read, which curls the wisps.
        // Their own seeds keep the shifts independent of the pattern they bend.
        const Point swirl{noise(at, seed + 1), noise(at, seed + 2)};
        const double wisps = smoothRamp(-0.5, 0.8, fractalNoise(at + swirl * 0.6, 5, seed));
        return color.faded(wisps * density({pixel.x / cloud.width(), pixel.y / cloud.height()}));
    });
    canvas.drawStretched(cloud, canvas.bounds());
}

void drawMoon(Canvas& canvas, Point centre, double radius)
{
    // Scaling by the radius makes the moon's radius 1, so all lengths below are fractions of it.
    const auto scope = canvas.placed(centre, radius);
    const Path disc = Path::circle({}, 1);
    canvas.glow({}, 2.8, haze.faded(0.55));
    canvas.glow({}, 1.5, moonlight.faded(0.6));
    canvas.fill(disc, Brush::sphere({}, 1, {0.3, -0.4}, {{0, moonlight}, {1, mix(moonlight, haze, 0.6)}}));

    // Spots have their centres anywhere in the disc and radii up to 0.19, so without the clip
    // those near the edge would spill into the sky.
    canvas.clip(disc);
    Random random(12);
    for (int i = 0; i < 16; ++i) {
        const Point at = random.inDisc(1);
        canvas.fill(Path::circle(at, random.between(0.04, 0.19)), haze.faded(0.16));
    }
}

Path roundTree(Point foot, double height, Random& random)
{
    // The crown's centre lies 68% of the height above the foot and a little to one side. Eight
    // circles on a flattened ring around it make the outline lumpy.
    const Point crown = foot + Point{random.around(0.07), -0.68} * height;
    Path tree = Path::circle(crown, height * 0.22);
    for (int i = 0; i < 8; ++i) {
        const Point out = polar(tau * i / 8, height * 0.2);
        tree.add(Path::circle(crown + Point{out.x * 1.15, out.y * 0.8}, height * random.between(0.1, 0.16)));
    }
    // The trunk narrows from 12.8% of the height at its base to 4% in the crown. It reaches 8%
    // below the foot, so that no gap shows on sloping ground.
    const double half = height * 0.04;
    return tree.add(Path::polygon({foot + Point{-1.6 * half, 2 * half}, crown - Point{half / 2, 0},
                                   crown + Point{half / 2, 0}, foot + Point{1.6 * half, 2 * half}}));
}

Path pineTree(Point foot, double height)
{
    Path tree = Path::rectangle({-0.025, -0.3, 0.05, 0.38});
    for (int tier = 0; tier < 4; ++tier) {
        // Each tier starts above the hem of the one before, so they overlap: the first spans -1 to
        // -0.74, and the second starts at -0.83. Lower tiers are longer and wider.
        const double top = -1 + 0.17 * tier;
        const double hem = top + 0.26 + 0.035 * tier;
        const double half = 0.11 + 0.05 * tier;
        tree.moveTo({0, top}).quadTo({half * 0.3, hem - 0.1}, {half, hem}).quadTo({0, hem + 0.05}, {-half, hem});
        tree.quadTo({-half * 0.3, hem - 0.1}, {0, top}).close();
    }
    // The tree is built 1 high with its foot at the origin. It must be scaled before it is moved,
    // or the foot's position would be scaled too.
    return tree.scaled(height).moved(foot);
}

void drawWoodedHill(Canvas& canvas, const Ridge& ridge, Box area, Color color, Color mist, double treeHeight)
{
    const double crest = ridge(area.centre().x);
    // Hill and trees share this brush, so the trees merge into the slope they stand on.
    const Brush brush = Brush::vertical(crest - 10, crest + 150, {{0, color}, {1, mist}});
    canvas.fill(landUnder(ridge, area), brush);

    Random random(static_cast<std::uint64_t>(treeHeight));
    // Trees stand 0.25 to 0.7 of treeHeight apart, 5 to 14 units for a height of 20. The height
    // must be above zero, or x would not advance.
    for (double x = area.x; x < area.right(); x += treeHeight * random.between(0.25, 0.7)) {
        // This noise changes slowly, over about three tree heights, so neighbours mostly agree and
        // form groves with clearings between them.
        const bool inGrove = noise({x / (treeHeight * 3), treeHeight}) > -0.05;
        const double height = treeHeight * random.between(0.6, 1.15);
        const Point foot{x, ridge(x)};
        if (inGrove)
            canvas.fill(random.chance(0.5) ? pineTree(foot, height) : roundTree(foot, height, random), brush);
    }
}

void drawLawn(Canvas& canvas, const Ridge& ridge, Box area)
{
    const Color turf = mix(ink, pine, 0.55);
    Random random(5);
    // Tall, paler blades come first and short ones in the colour of the turf over them. The land
    // is filled last and covers the roots, which start 4 units below the ridge.
    for (const auto& [color, tallest] : {std::pair{mix(pine, teal, 0.4), 22.0}, std::pair{turf, 14.0}}) {
        for (double x = area.x; x < area.right(); x += random.between(1, 5)) {
            const Point root{x, ridge(x) + 4};
            const Point lean{random.around(6), -random.between(6, tallest)};
            canvas.fill(Path::leaf(root, root + lean, 2.6, lean.x / 4), color);
        }
    }
    const Path land = landUnder(ridge, area);
    canvas.fill(land, Brush::vertical(land.bounds().y, area.bottom(), {{0, turf}, {1, ink}}));
}

void standFlower(Canvas& canvas, Point foot, double size, double bloom)
{
    // Raises the drawing's origin by its height above ground, enlarged by `size`, so that the base
    // of the flower meets `foot`.
    const auto scope = canvas.placed(foot - Point{0, footprint::flower.aboveGround * size}, size);
    drawFlower(canvas, bloom);
}

void standCreature(Canvas& canvas, Point foot, double size, Color fur, double facing)
{
    const auto scope = canvas.placed(foot - Point{0, creatureFootDrop * size}, size);
    // A facing of -1 mirrors the creature. Coming after placed(), it does so about the creature's
    // own axis and leaves the position alone.
    canvas.scale(facing, 1);
    drawCreature(canvas, 0, fur);
}

void drawSwarm(Canvas& canvas, const Points& route, int count, double firstSize, double lastSize)
{
    // The count is the seed as well, so another count rearranges the whole swarm.
    Random random(count);
    const int sparks = count * 16;
    for (int i = 0; i < sparks; ++i) {
        const double t = random.unit();
        const double size = mix(firstSize, lastSize, t);
        const Point at = alongSpline(route, t) + random.inDisc(22 * size);
        const double radius = random.between(0.4, 1.5) * size;
        canvas.glow(at, radius * 6, gold.faded(0.25));
        canvas.fill(Path::circle(at, radius), cream.faded(random.between(0.3, 0.9)));
    }
    for (int i = 0; i < count; ++i) {
        // Fireflies sit in the middle of equal parts of the route: five of them at 0.1, 0.3, 0.5,
        // 0.7 and 0.9, before each strays a little.
        const double t = (i + 0.5) / count;
        const double size = mix(firstSize, lastSize, t);
        const Point at = alongSpline(route, t) + random.inDisc(14 * size);
        const auto scope = canvas.placed(at, size, random.around(0.4));
        drawFirefly(canvas, random.unit());
    }
}

Canvas ditheredTo565(Canvas picture)
{
    // A repeating pattern packs far smaller than noise.
    static constexpr int order[4][4]{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // shade() overwrites the picture and passes just the position, so the colours are read from a
    // copy taken beforehand.
    const std::vector<std::uint32_t> pixels(picture.pixels().begin(), picture.pixels().end());
    picture.shade([&](Point at) {
        const auto x = static_cast<std::size_t>(at.x);
        const auto y = static_cast<std::size_t>(at.y);
        const Color color = rgb(pixels[y * picture.width() + x]);
        // The thresholds run from 1/32 to 31/32. A channel at 10.3 steps is rounded up to 11 in
        // the five of sixteen cells whose threshold is at least 0.7, so the average stays close.
        // Full brightness gives 31 + 31/32, which still rounds down to 31.
        const double threshold = (order[y % 4][x % 4] + 0.5) / 16;
        const auto stepped = [&](double value, double steps) { return std::floor(value * steps + threshold) / steps; };
        return Color{stepped(color.red, 31), stepped(color.green, 63), stepped(color.blue, 31)};
    });
    return picture;
}

} // namespace kivo::content::menus
