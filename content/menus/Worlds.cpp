/*
 * Paints the six pictures of the world map and the universe map, and hands the painting functions
 * to the recipes under their file names. The planets start from worldCanvas, so they are drawn in
 * one set of units whatever their size in pixels. The home world is layered from the back: sky,
 * landmarks, then the ground over their feet. The map adds the trail of levels on top, and the
 * small planet adds a blossom instead. The landmarks supply the angles and the blended colours of
 * that world.
 */
#include "art/Light.h"
#include "menus/Landmarks.h"
#include "menus/Night.h"
#include "menus/Pictures.h"
#include "paint/Palette.h"
#include "paint/Text.h"

#include <string>

namespace kivo::content::menus {
namespace {

using namespace palette;

// A world is drawn about the origin, in the units of the map, whose picture is 1024 of them wide.
constexpr double pictureRadius = 512;
// The other planets' globes use this radius too, which leaves 212 units up to the picture's edge
// for trees, crystals and rings.
constexpr double groundRadius = 300;
/// The line of the levels' numbers.
constexpr double trailRadius = 256;

Canvas worldCanvas(int size)
{
    Canvas canvas(size, size);
    // The centre is in pixels, so this move has to come before the scaling. A size of 1664 then
    // gives 1.625 pixels to a unit, and 768 gives 0.75.
    canvas.translate(canvas.centre());
    canvas.scale(size / (2 * pictureRadius));
    return canvas;
}

void drawAtmosphere(Canvas& canvas, Color color)
{
    // The stops are fractions of the radius: the full colour ends at 0.55 * 512 = 282 units,
    // hidden under a globe of 300, and the glow reaches nothing right at the picture's edge.
    canvas.fill(
        Path::circle({}, pictureRadius),
        Brush::radial({}, pictureRadius,
                      {{0.55, color}, {0.68, color.faded(0.55)}, {0.84, color.faded(0.17)}, {1, color.faded(0)}}));
}

// The first world

/// Clockwise from the top of the picture, in radians.
double bearingOf(const Landmark& landmark)
{
    // The turn is in degrees and counts anticlockwise, so 90 becomes -pi / 2. The result may be
    // negative, and users must allow for wrapping.
    return -landmark.turn * pi / 180;
}

/// The landmarks' colours, blended round the world.
Color colorAt(double bearing, Color Landmark::*which)
{
    Color blend = clear;
    double total = 0;
    // A running average: each landmark is mixed in by its share of the weight so far. The first
    // has a share of 1 and replaces the clear start; a second of equal weight gets a half.
    for (const Landmark& landmark : landmarks()) {
        // The remainder takes the short way round, so bearings 6.2 and 0 are only 0.08 apart. The
        // weight falls to about 0.37 at 0.3 radians from the landmark.
        const double weight = std::exp(-std::pow(std::remainder(bearing - bearingOf(landmark), tau) / 0.3, 2));
        total += weight;
        blend = total > 0 ? mix(blend, landmark.*which, weight / total) : blend;
    }
    return blend;
}

/// Covers the picture with the colour that `shader` gives for a bearing and a distance from the centre.
void shadeRound(Canvas& canvas, const std::function<Color(double bearing, double radius)>& shader)
{
    // The shader runs once for each of these 512 by 512 pixels, however large the target is, and
    // the result is stretched over it. One pixel covers two units, hence the doubling below.
    Canvas shading(512, 512);
    shading.shade([&](Point pixel) {
        const Point at = (pixel - shading.centre()) * 2;
        // Angles start at the right and bearings at the top, a quarter turn apart.
        return shader(at.angle() + pi / 2, at.length());
    });
    canvas.drawStretched(shading, {-pictureRadius, -pictureRadius, 2 * pictureRadius, 2 * pictureRadius});
}

Path roughCircle(double radius, double roughness, double hills, std::uint64_t seed)
{
    Points outline;
    for (int i = 0; i < 240; ++i) {
        const double angle = tau * i / 240;
        // The noise is sampled along a circle, so the outline closes without a step. A larger
        // `hills` makes that circle longer and the bumps more numerous.
        outline.push_back(polar(angle, radius + roughness * fractalNoise(polar(angle, hills), 2, seed)));
    }
    return Path::blob(outline);
}

/// The game dims the whole square of the map, which would show as an edge unless the sky ends within its circle.
void drawHomeSky(Canvas& canvas)
{
    shadeRound(canvas, [](double bearing, double radius) {
        // Runs from 0 at the ground to 1 at 508 units. The sky stays opaque up to 0.15, about 331
        // units, and is gone at 1.
        const double height = ramp(groundRadius, pictureRadius - 4, radius);
        return mix(colorAt(bearing, &Landmark::sky), indigo, smoothRamp(0, 0.9, height))
            .faded(smoothRamp(1, 0.15, height));
    });
    canvas.fill(roughCircle(groundRadius + 44, 30, 4, 6), indigo.faded(0.3));
    canvas.fill(roughCircle(groundRadius + 20, 20, 5, 7), indigo.faded(0.5));

    Random random(14);
    // Steps average 0.07 radians, which puts about 90 plants round the world.
    for (double bearing = 0; bearing < tau; bearing += random.between(0.03, 0.11)) {
        const Color ground = colorAt(bearing, &Landmark::ground);
        const double height = random.between(24, 52);
        const Point foot{0, -groundRadius};
        // Trees grow only where green clearly leads red; other ground gets low mounds. Only trees
        // draw the extra random numbers, so changing a landmark's ground colour also changes the
        // plants after it.
        const bool isGreen = ground.green > ground.red * 1.6 && ground.green > ground.blue * 0.8;
        const Path shape = !isGreen             ? Path::ellipse(foot, height * 0.3, height * 0.2)
                           : random.chance(0.5) ? pineTree(foot, height)
                                                : roundTree(foot, height, random);
        canvas.fill(shape.rotated(bearing), mix(ground, midnight, 0.6));
    }
}

void drawHomeGround(Canvas& canvas)
{
    // Ends the clip with this function; otherwise the trail, drawn next on the map, would be cut
    // off at the ground.
    const auto scope = canvas.scope();
    const Path globe = roughCircle(groundRadius, 3, 7, 1);
    canvas.clip(globe);
    shadeRound(canvas, [](double bearing, double radius) {
        // The ramp runs backwards: the landmarks' colours are pure at the rim and nine tenths
        // midnight from 190 units inwards.
        return mix(colorAt(bearing, &Landmark::ground), midnight, 0.9 * smoothRamp(groundRadius + 10, 190, radius));
    });
    // The layers shrink from 284 to 124 units and lie on top of each other, so the ink adds up to
    // about 75% in the middle.
    for (int layer = 0; layer < 5; ++layer)
        canvas.fill(roughCircle(284 - 40 * layer, 9 + 2 * layer, 3.5 - 0.5 * layer, 30 + layer), ink.faded(0.24));
    canvas.stroke(globe, moonlight.faded(0.3), 3);

    // Seeds of light in the soil; the middle stays clear for the level's caption.
    Random random(2);
    for (int i = 0; i < 110; ++i) {
        const double angle = random.between(0, tau);
        const Point at = polar(angle, random.between(140, 232));
        const double radius = random.between(0.6, 1.7);
        canvas.glow(at, radius * 6, teal.faded(0.35));
        canvas.fill(Path::circle(at, radius), mint.faded(0.45));
    }
}

void drawHomeWorld(Canvas& canvas)
{
    drawHomeSky(canvas);
    for (const Landmark& landmark : landmarks()) {
        // Turns the landmark's spot to the top, so each one can draw itself upright with its foot
        // at the origin.
        const auto scope = canvas.placed({}, 1, bearingOf(landmark));
        canvas.translate({0, -groundRadius});
        landmark.draw(canvas);
    }
    drawHomeGround(canvas);
}

void drawTrail(Canvas& canvas)
{
    const double first = bearingOf(landmarks().front()) - pi / 2;
    // The full turn makes the dots run clockwise from the first landmark to the last. With turns
    // of 0 and 40 they would cover 320 degrees and leave the gap between the two open.
    const double last = bearingOf(landmarks().back()) - pi / 2 + tau;
    for (double angle = first; angle < last; angle += 0.042)
        canvas.fill(Path::circle(polar(angle, trailRadius), 1.9), gold.faded(0.8));

    // Levels are numbered by the order of the landmarks, so reordering that list renumbers the
    // map.
    int level = 0;
    for (const Landmark& landmark : landmarks()) {
        const auto scope = canvas.placed({}, 1, bearingOf(landmark));
        canvas.translate({0, -trailRadius});
        canvas.glow({}, 48, amber.faded(0.55));
        canvas.fill(Path::circle({}, 22), Brush::vertical(-22, 22, {{0, indigo}, {1, ink}}));
        canvas.stroke(Path::circle({}, 22), Brush::vertical(-22, 22, {{0, cream}, {0.35, gold}, {1, amber}}), 2.4);
        canvas.fill(textPath(std::to_string(++level), {0, 28 * capHeight / 2}, {.size = 28}), cream);
    }
}

Canvas map()
{
    Canvas canvas = worldCanvas(1664);
    drawHomeWorld(canvas);
    drawTrail(canvas);
    return canvas;
}

/// It turns without covering the window's corners, so it is stars on the black that shows there.
Canvas mapSky()
{
    Canvas canvas(1440, 1440);
    canvas.paint(black);
    canvas.scale(1440.0 / 1200);
    drawStars(canvas, Box{0, 0, 1200, 1200}.inset(12), 1100, 17);
    return ditheredTo565(std::move(canvas));
}

// The ring

Canvas homePlanet()
{
    Canvas canvas = worldCanvas(1024);
    // Brings the first landmark to the top. The turn stays in force for the petals.
    canvas.rotate(-bearingOf(landmarks().front()));
    drawHomeWorld(canvas);

    // Seen from afar, the world is lit from within by one great blossom.
    canvas.glow({}, 250, amber.faded(0.5));
    for (const auto& [length, color] : {std::pair{135.0, amber}, {104.0, gold}, {66.0, cream}}) {
        // Half the spacing of ten petals, so each smaller ring shows between the petals of the one
        // beneath.
        canvas.rotate(tau / 20);
        for (int petal = 0; petal < 10; ++petal)
            canvas.fill(Path::leaf({}, polar(tau * petal / 10, length), length * 0.36),
                        Brush::radial({}, length, {{0.3, color.darker(0.2)}, {1, color.lighter(0.25)}}));
    }
    canvas.glow({}, 70, white);
    return canvas;
}

/// A banded ball, lit from the upper left.
void drawGlobe(Canvas& canvas, Color light, Color dark, std::uint64_t seed)
{
    const auto scope = canvas.scope();
    const Path globe = Path::circle({}, groundRadius);
    canvas.clip(globe);
    canvas.paint(light);
    // The tilt also applies to the shading below: its centre at (-70, -130) lands near (-105,
    // -104) in the picture.
    canvas.rotate(-0.3);
    for (int band = 0; band < 9; ++band) {
        const Ridge edge = rollingRidge(-250 + 66 * band, 30, 150, seed + band);
        // Lifts the band by 41 units at 300 from the middle, so that it seems to wrap round a
        // ball. Each band fills everything below its edge, and the next one paints over it.
        const Ridge curved = [&](double x) { return edge(x) - x * x / 2200; };
        canvas.fill(landUnder(curved, {-320, -320, 640, 640}), mix(light, dark, band % 2 ? 0.25 : 0.6));
    }
    canvas.paint(
        Brush::radial({-70, -130}, 480, {{0, white.faded(0.2)}, {0.35, midnight.faded(0.1)}, {1, ink.faded(0.92)}}));
    canvas.softStroke(globe, light.lighter(0.4).faded(0.6), 10, 8);
}

Canvas ringedPlanet()
{
    constexpr Color dune = rgb(0xf2a878);
    Canvas canvas = worldCanvas(768);
    // Draws half of each ring. The half from pi is the upper one and goes behind the globe; the
    // half from 0 is painted after the globe and passes in front.
    const auto drawRings = [&](double from) {
        for (const auto& [radius, width] : {std::pair{385.0, 9.0}, {430.0, 20.0}, {480.0, 6.0}})
            canvas.stroke(Path::arc({}, radius, from, from + pi).scaled(1, 0.27).rotated(-0.3), mix(dune, cream, 0.55),
                          width);
    };
    drawAtmosphere(canvas, mix(dune, violet, 0.45).faded(0.6));
    drawRings(pi);
    drawGlobe(canvas, dune, rgb(0x8a3f62), 40);
    drawRings(0);
    return canvas;
}

Canvas crystalPlanet()
{
    constexpr Color frost = rgb(0x9fe3f2);
    Canvas canvas = worldCanvas(768);
    drawAtmosphere(canvas, mix(frost, dusk, 0.5).faded(0.7));

    Random random(8);
    for (int i = 0; i < 44; ++i) {
        const double angle = random.between(0, tau);
        // Squaring favours short crystals: 0.5 gives a tip at 356 units, between the limits of 325
        // and 450. Their bases at 280 are covered by the globe.
        const double top = -groundRadius - 25 - 125 * std::pow(random.unit(), 2);
        const double half = random.between(13, 26);
        const auto scope = canvas.placed({}, 1, angle);
        // Brightest at an angle of -0.6, towards the upper left, like the globe's light.
        const Color lit = mix(frost, indigo, 0.35 - 0.3 * std::cos(angle + 0.6));
        for (const double side : {-1.0, 1.0})
            canvas.fill(
                Path::polygon({{0, top}, {side * half, top + half * 1.5}, {side * half * 0.7, -280}, {0, -280}}),
                side < 0 ? lit : mix(lit, indigo, 0.45));
    }
    drawGlobe(canvas, frost, dusk, 60);
    drawSparkle(canvas, {-205, -265}, 34, white);
    return canvas;
}

Canvas space()
{
    Canvas canvas(1600, 900);
    canvas.paint(Brush::vertical(0, 900, {{0, ink}, {0.5, midnight}, {1, ink}}));
    // Gives a mask that is 1 along a diagonal climbing to the right and fades on both sides. The
    // inner function copies the offset and width, because it outlives this call.
    const auto band = [](double offset, double width) {
        return [=](Point at) { return std::exp(-std::pow((at.y + 0.55 * at.x - offset) / width, 2)); };
    };
    drawNebula(canvas, dusk.faded(0.75), 31, band(0.7, 0.36));
    drawNebula(canvas, violet.faded(0.4), 47, band(0.6, 0.18));
    drawNebula(canvas, teal.faded(0.45), 52, band(0.85, 0.14));
    canvas.scale(1600.0 / 1200);
    drawStars(canvas, {0, 0, 1200, 675}, 700, 19);
    return ditheredTo565(std::move(canvas));
}

} // namespace

void addWorlds(Recipes& recipes)
{
    recipes.addPicture("WorldMap_map.png", map);
    recipes.addPicture("WorldMap_map_fond.png", mapSky);
    recipes.addPicture("UniverseMap_space.png", space);
    recipes.addPicture("UniverseMap_world1_v2.png", homePlanet);
    recipes.addPicture("UniverseMap_world2_v2.png", ringedPlanet);
    recipes.addPicture("UniverseMap_world3_V2.png", crystalPlanet);
}

} // namespace kivo::content::menus
