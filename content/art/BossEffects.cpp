/*
 * Paints the effects around the bosses: bolts, a beam, a floor mark, rings, shards, a portal and a
 * crystal with an eye. addBossEffects registers them as recipes, and darkPortal and
 * drawGloomCrystal can also be called from elsewhere. Most pictures are drawn as shapes around a
 * centred origin through sprite. The beam and the portal are instead computed pixel by pixel with
 * shade, whose points must first be measured from the canvas centre.
 */
#include "art/BossEffects.h"

#include "art/Gloom.h"
#include "art/Light.h"
#include "art/Pictures.h"
#include "art/Sheets.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

using palette::orchid;
using palette::violet;
using palette::white;

/// A bolt from the boss to the ground; both ends are in fractions of the picture.
Canvas columnBolt(int width, int height, Point from, Point to, std::uint64_t seed)
{
    return sprite(width, height, [&](Canvas& canvas) {
        // Turns a share into units from the centre: in a picture of 286 x 312, {0.94, 0.05}
        // becomes {125.84, -140.4}. The bolt therefore keeps its place if the size changes.
        const auto place = [&](Point share) { return Point{(share.x - 0.5) * width, (share.y - 0.5) * height}; };
        drawLightning(canvas, place(from), place(to), orchid, 5, seed);
        canvas.glow(place(to), 30, orchid);
        canvas.glow(place(to), 17, white);
    });
}

Canvas strayBolt(std::uint64_t seed, Color color)
{
    // The ends lie 14 units inside the edges of the 160 wide picture, which leaves room for the
    // glow.
    return sprite(160, 160, [&](Canvas& canvas) { drawLightning(canvas, {-66, -10}, {66, 10}, color, 3.2, seed); });
}

/// The inner half is the core that kills.
Canvas hugeBeam()
{
    Canvas canvas(192, 256);
    canvas.shade([&](Point at) {
        // 0 on the middle column and 1 at the sides; in this width of 192, x = 48 gives 0.5.
        const double out = std::abs(at.x / canvas.centre().x - 1);
        // Dividing y by much more than x stretches the noise into long streaks along the beam.
        const double streaks = fractalNoise({at.x / 7, at.y / 110}, 2, 6);
        const Color fringe = mix(violet, orchid, smoothRamp(0.95, 0.55, out + 0.12 * streaks));
        // The ramp runs backwards: full white up to 0.36, none from 0.58 on. The noise shifts that
        // limit a little, so the core has a ragged edge.
        const Color color = mix(fringe, white, smoothRamp(0.58, 0.36, out + 0.08 * streaks));
        // The opacity uses `out` without noise, so both sides reach zero evenly at the edge of the
        // picture. The top fades in over 14 pixels, while the bottom keeps its full strength.
        return color.faded(smoothRamp(1, 0.72, out) * smoothRamp(0, 14, at.y));
    });
    return canvas;
}

/// A mark lying on the floor, under a shaft of warning light.
void drawTarget(Canvas& canvas)
{
    const Color warning = rgb(0xff5f9e);
    // The shaft ends at y = 0, the middle of the flat ellipses, so it seems to stand on the mark.
    canvas.softFill(Path::rectangle({-58, -96, 116, 96}),
                    Brush::vertical(-96, 0, {{0, warning.faded(0)}, {1, warning.faded(0.5)}}), 7);
    strokeGlowing(canvas, Path::ellipse({}, 86, 20), warning, 5);
    strokeGlowing(canvas, Path::ellipse({}, 42, 9), warning, 3.5);
    const Path flash = Path::polygon({{10, -88}, {-17, -48}, {-2, -48}, {-9, -16}, {18, -59}, {3, -59}});
    canvas.softStroke(flash, warning, 8, 4);
    canvas.fill(flash, white);
}

void drawCorona(Canvas& canvas)
{
    // Half the width of 18 takes the ring out to 107, which leaves 21 units for the blur before
    // the edge of the 256 wide picture.
    canvas.softStroke(Path::circle({}, 98), violet.lighter(0.15).faded(0.75), 18, 8);
    canvas.softStroke(Path::circle({}, 96), orchid.faded(0.6), 3, 2);
}

void drawRipple(Canvas& canvas)
{
    canvas.softStroke(Path::circle({}, 108), palette::gloom.faded(0.55), 9, 5);
    canvas.softStroke(Path::circle({}, 115), violet.faded(0.6), 2.5, 1.5);
}

void drawShard(Canvas& canvas)
{
    canvas.fill(Path::polygon({{2, -28}, {15, -2}, {-3, 28}, {-14, 4}}), violet);
    // Covers three of the four corners again, so a violet strip stays visible on the left as the
    // shaded side.
    canvas.fill(Path::polygon({{2, -28}, {15, -2}, {-3, 28}}), orchid);
}

} // namespace

Canvas darkPortal(int size)
{
    Canvas canvas(size, size);
    canvas.shade([&](Point at) {
        // Scaled so that the middle of each side is at distance 1, whatever the size; the corners
        // lie beyond it.
        const Point out = (at - canvas.centre()) / (size / 2.0);
        const double r = out.length();
        // Adding a logarithm of the distance to the angle winds the arms into a spiral. The 0.04
        // keeps the logarithm finite at the centre.
        const double twist = out.angle() + 2.6 * std::log(r + 0.04);
        // Three is a whole number and the noise is sampled around a circle, so neither shows a
        // seam where the angle jumps from pi to -pi.
        const double arms = 0.5 + 0.3 * std::sin(3 * twist) + 0.45 * fractalNoise(polar(twist, 3.2 + r), 3, 10);
        const Color dust = mix(palette::gloom, violet, smoothRamp(0.3, 0.9, arms));
        const Color lit = mix(dust, orchid.lighter(0.3), smoothRamp(0.5, 1, arms + 0.7 * bump(0.1, 0.42, r) - 0.5 * r));
        // Everything within 0.2 is black; at a size of 300 that is a disc with a radius of 30
        // pixels.
        const Color color = mix(palette::black, lit, smoothRamp(0.2, 0.27, r));
        // Weak arms fade sooner: with arms at 0 the picture ends at r = 0.8, with arms at 1 it
        // ends at r = 1. The added term can't be negative, so the square's edge never cuts through
        // the whirl.
        return color.faded(smoothRamp(1, 0.55, r + 0.25 * (1 - std::min(arms, 1.0)) * r));
    });
    return canvas;
}

void drawGloomCrystal(Canvas& canvas)
{
    // The front corner is off centre, which makes the four facets unequal and gives the crystal
    // depth.
    constexpr Point top{0, -28}, bottom{0, 28}, left{-9, -5}, right{9, -5}, front{2, 1};
    const Path outline = Path::polygon({top, right, bottom, left});
    canvas.softFill(outline, orchid, 0.9);
    // The dark base goes under the facets so that no background shines through where their edges
    // meet.
    canvas.fill(outline, palette::gloom);
    const auto facet = [&](Point tip, Point side, Color color) {
        // Each facet runs from dark at the shared front corner to its full colour at the tip.
        canvas.fill(Path::polygon({tip, side, front}), Brush::linear(front, tip, {{0, color.darker(0.6)}, {1, color}}));
    };
    facet(top, left, orchid);
    facet(top, right, violet);
    facet(bottom, left, violet);
    facet(bottom, right, violet.darker(0.5));
    canvas.stroke(outline, orchid.faded(0.8), 0.4);

    const Color fire = rgb(0xff5f9e);
    canvas.glow({0, -3}, 9, fire.faded(0.8));
    canvas.fill(Path::leaf({-6, -3}, {6, -3}, 6), Brush::radial({0, -3}, 6, {{0.4, white}, {1, fire}}));
    canvas.fill(Path::ellipse({0, -3}, 1, 2.6), palette::gloom);
}

void addBossEffects(Recipes& recipes)
{
    // The bosses' storm pictures share this prefix; the ones below with other prefixes go to
    // addPicture directly.
    const auto storm = [&](const std::string& name, std::function<Canvas()> draw) {
        recipes.addPicture("Content_Level9_Texture_" + name + ".png", std::move(draw));
    };
    storm("trou_noir01", [] {
        return sprite(
            512, 512, [](Canvas& canvas) { drawGloomHeart(canvas, 0); }, 2);
    });
    storm("trou_noir02", [] { return sprite(256, 256, drawCorona); });
    storm("trou_noir03", [] { return sprite(256, 256, drawRipple); });
    storm("boss_eclair01", [] { return columnBolt(286, 312, {0.94, 0.05}, {0.5, 0.93}, 2); });
    storm("boss_eclair02", [] { return columnBolt(175, 312, {0.76, 0.05}, {0.58, 0.93}, 7); });
    storm("boss_eclair03", [] { return columnBolt(266, 353, {0.12, 0.05}, {0.5, 0.86}, 12); });
    storm("thunder02", [] { return strayBolt(1, white); });
    storm("thunder03", [] { return strayBolt(5, white); });
    storm("huge_beam", hugeBeam);
    storm("absorb_large_light_particle",
          [] { return sprite(96, 96, [](Canvas& canvas) { canvas.glow({}, 46, orchid.faded(0.8)); }); });
    storm("absorb_small_bright_particle",
          [] { return sprite(96, 96, [](Canvas& canvas) { drawSparkle(canvas, {}, 22, orchid.lighter(0.4)); }); });
    recipes.addPicture("lightning_target.png", [] { return sprite(208, 208, drawTarget); });

    // At scale 5, 105 x 294 pixels hold 21 x 58.8 units, which is the crystal with its halo.
    recipes.addPicture("Content_Level10_Texture_AttackPoint.png", [] { return sprite(105, 294, drawGloomCrystal, 5); });
    recipes.addPicture("Content_Level10_Texture_explosion.png", [] { return sprite(64, 64, drawShard); });
    recipes.addPicture("Content_Level10_Texture_thunder02.png", [] { return strayBolt(9, white); });
    // One pixel is one game point here, and the width sets the reach of the portal's pull.
    recipes.addPicture("Content_Texture_Boss_Level10_dark_portal.png", [] { return darkPortal(300); });
}

} // namespace kivo::content
