/*
 * Paints a level's backdrop into a single picture: a gradient that reaches a little past the
 * stage, then whichever extras the sky asks for, each over the ones before it. One random
 * sequence, started from the seed, runs through stars, rays, orb and clouds in that order, so a
 * change in how many numbers one of them draws also alters those painted after it. The aurora
 * takes the seed straight into its noise and leaves that sequence alone.
 */
#include "levels/scenery/Sky.h"

#include "paint/Palette.h"
#include "paint/Random.h"

namespace kivo::content::levels {
namespace {

void addStars(Picture& picture, Area stage, Random& random)
{
    for (int i = 0; i < stage.width() * 1.6; ++i) {
        const Point at{random.between(stage.left, stage.right), random.between(20, stage.top)};
        const Color light = palette::white.faded(ramp(18, 36, at.y) * random.between(0.4, 1));
        picture.fill(Path::circle(at, random.between(0.07, 0.15)), light);
        if (random.chance(0.08))
            picture.fill(Path::star(at, 4, 0.7, 0.12), light);
    }
}

void addAurora(Picture& picture, Area stage, Color color, std::uint64_t seed)
{
    constexpr double step = 0.5;
    for (const double height : {27.0, 33.0}) {
        for (double x = stage.left; x < stage.right; x += step) {
            // The slow noise (x / 26) sways the hem, the quick one (x / 3) frays the top. Passing
            // the height as second coordinate gives the two curtains different shapes.
            const double hem = height + 6 * noise({x / 26, height}, seed);
            const double top = hem + 11 + 4 * noise({x / 3, height}, seed);
            const double strength = 0.12 + 0.1 * noise({x / 13, height + 9}, seed);
            // Strokes are 2 wide but 0.5 apart, so about four overlap everywhere and their
            // strengths add up.
            picture.stroke(
                Path::line({x, hem}, {x + 2, top}),
                Brush::vertical(hem - 1, top,
                                {{0, color.faded(0)}, {0.14, color.faded(strength)}, {1, palette::violet.faded(0)}}),
                step * 4);
        }
    }
}

void addRays(Picture& picture, Point source, Color light, Random& random)
{
    constexpr double reach = 62;
    const Brush fading = Brush::radial(source, reach, {{0, light.faded(0.2)}, {1, light.faded(0)}});
    for (double angle = 0; angle < tau; angle += random.between(0.25, 0.5)) {
        const double spread = random.between(0.04, 0.1);
        // The narrow wedge lies within the wide one, so the middle of a ray is painted twice and
        // looks brighter.
        for (const double half : {spread, spread / 2})
            picture.fill(
                Path::polygon({source, source + polar(angle - half, reach), source + polar(angle + half, reach)}),
                fading);
    }
}

void addOrb(Picture& picture, const Sky& sky, Point at, Random& random)
{
    const double radius = sky.orbRadius;
    picture.glow(at, 18 + radius * 3, sky.light.faded(0.4));
    picture.glow(at, radius * 2.4, sky.light.faded(0.75));
    picture.fill(Path::circle(at, radius), sky.light);
    if (sky.orb == Sky::Orb::Moon) {
        for (int i = 0; i < 9; ++i) {
            // A crater stays on the disc: at most 0.72 + 0.24 = 0.96 of the radius from the
            // middle.
            const Point crater = at + random.inDisc(radius * 0.72);
            picture.fill(Path::circle(crater, radius * random.between(0.07, 0.24)),
                         sky.gradient.back().color.faded(0.08));
        }
    }
    if (sky.orb == Sky::Orb::Eclipse) {
        picture.stroke(Path::circle(at, radius * 1.7), sky.light.faded(0.8), 0.2);
        // The darker disc is smaller and shifted down and left, which leaves a rim of light that
        // is thickest at the upper right.
        picture.fill(Path::circle(at + Point{-0.15, -0.1}, radius * 0.9),
                     rising(at.y - radius, rgb(0xb9aedc), at.y + radius, rgb(0x74689f)));
    }
}

void addClouds(Picture& picture, Area stage, Color color, Random& random)
{
    for (double x = stage.left; x < stage.right; x += random.between(12, 26)) {
        const double base = random.between(27, stage.top - 5);
        const double half = random.between(6, 13);
        Path cloud = Path::ellipse({x, base + 0.4}, half * 1.35, 0.55);
        for (double along = -half; along < half; along += random.between(1.2, 2.4)) {
            const double radius = 0.5 + bump(-half, half, along) * half * random.between(0.08, 0.19);
            cloud.add(Path::ellipse({x + along, base + radius * 0.85}, radius * 1.6, radius));
        }
        // The puffs share one path and one fill, so the translucent colour does not build up where
        // they overlap.
        picture.fill(cloud, rising(base - 0.5, color.faded(0.25), base + half * 0.3, color));
    }
}

} // namespace

Picture paintSky(const Sky& sky, Area stage, std::uint64_t seed)
{
    Random random(seed);
    // Rays and orb share this point, and the orb is painted later to cover where the rays meet.
    const Point source = Point{stage.centre().x, viewHeight / 2} + sky.orbAt;

    Picture picture;
    picture.fill(Path::polygon(stage.grown(2).corners()), Brush::vertical(stage.bottom, stage.top, sky.gradient));
    if (sky.hasStars)
        addStars(picture, stage, random);
    if (sky.aurora)
        addAurora(picture, stage, *sky.aurora, seed);
    if (sky.hasRays)
        addRays(picture, source, sky.light, random);
    if (sky.orb != Sky::Orb::None)
        addOrb(picture, sky, source, random);
    if (sky.clouds)
        addClouds(picture, stage, *sky.clouds, random);
    return picture;
}

} // namespace kivo::content::levels
