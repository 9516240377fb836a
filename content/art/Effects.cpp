#include "art/Light.h"
#include "art/Pictures.h"
#include "art/Sheets.h"
#include "paint/Dither.h"
#include "paint/Palette.h"

namespace kivo::content {
// Particles and lights are white, for the game to tint. Most are blended in a way that squares their alpha,
// so they are drawn fuller here than they will look.
namespace {

using palette::white;

/// A round picture whose opacity is `profile` of the distance from its centre, 1 being the edge.
Canvas roundLight(int size, const std::function<double(double)>& profile, Color color = white)
{
    Canvas canvas(size, size);
    const double radius = size / 2.0 - 0.5;
    canvas.shade([&](Point at) { return color.faded(profile((at - canvas.centre()).length() / radius)); });
    return canvas;
}

/// Full out to `core`, then fading to the edge.
Canvas softDisc(int size, double core, Color color = white)
{
    return roundLight(
        size, [=](double r) { return smoothRamp(1, core, r); }, color);
}

/// A lit flower shows one of these, wider than the screen; Kivo's light is ten added together. The core is for the
/// flower, and the long, faint skirt is what keeps the sum soft at its edge.
Canvas lampLight()
{
    const auto profile = [](double r) {
        return 0.72 * smoothRamp(0.78, 0.08, r) + 0.28 * std::pow(ramp(1, 0, r), 1.3);
    };
    return ditheredTo4444(roundLight(1024, profile, palette::cream), Dither::Ordered);
}

/// Hundreds of these pile up under level 9's beam, and only a small heart keeps them apart as spray.
Canvas mote()
{
    return roundLight(32,
                      [](double r) { return std::max(smoothRamp(0.34, 0.05, r), 0.3 * std::pow(ramp(1, 0, r), 2)); });
}

/// Sharp on the outside with a wake on the inside.
Canvas shockwave(int size, double wake, double opacity)
{
    return roundLight(
        size, [=](double r) { return opacity * std::pow(ramp(0.9 - wake, 0.9, r), 2) * smoothRamp(1, 0.88, r); });
}

/// The foreground is multiplied by this, so its clear middle is the window through which Kivo stays in sight.
Canvas foregroundWindow()
{
    return roundLight(128, [](double r) { return mix(0.15, 1, smoothRamp(0.3, 1, r)); });
}

Canvas mist()
{
    constexpr int size = 256;
    Canvas canvas(size, size);
    canvas.shade([&](Point at) {
        const double body = smoothRamp(1, 0.1, (at - canvas.centre()).length() / (size / 2.0));
        return white.faded(0.3 * body * (0.75 + 0.6 * fractalNoise(at / 44, 4, 3)));
    });
    return canvas;
}

/// The size of the picture, not of the streak in it, sets how densely the rain falls.
Canvas raindrop()
{
    Canvas canvas(56, 22);
    canvas.fill(Path::taper({{24, 1}, {31, 19}}, 2, 4.5), Brush::vertical(0, 16, {{0, white.faded(0.2)}, {1, white}}));
    return canvas;
}

void drawSpark(Canvas& canvas)
{
    canvas.glow({}, 26, white);
    canvas.fill(twinkle({}, 30), white);
}

void drawStar(Canvas& canvas)
{
    canvas.glow({}, 58, white.faded(0.7));
    canvas.fill(twinkle({}, 44).scaled(0.7, 1), white);
}

void drawLeaf(Canvas& canvas)
{
    canvas.fill(Path::leaf({-18, 18}, {25, -25}, 27, 3),
                Brush::linear({-12, -12}, {12, 12}, {{0, white}, {1, white.darker(0.25)}}));
    canvas.fill(Path::taper({{-25, 26}, {0, 3}, {18, -17}}, 2.6, 0.6), white.darker(0.4));
}

void drawGrassBlade(Canvas& canvas)
{
    canvas.fill(Path::leaf({-14, 15}, {16, -14}, 4, -6), white);
}

void drawImpact(Canvas& canvas)
{
    Random random(8);
    Path rays;
    for (int ray = 0; ray < 14; ++ray)
        rays.add(Path::leaf({}, polar(tau * ray / 14, ray % 2 == 0 ? random.between(95, 120) : 66), 11));
    canvas.glow({}, 120, palette::amber);
    canvas.softFill(rays, Brush::radial({}, 120, {{0.2, white}, {1, palette::gold}}), 1.2);
    canvas.glow({}, 56, white);
}

/// Thirty of these, spinning and growing, make the aura of Kivo's polarity.
void drawCrackle(Canvas& canvas)
{
    Random random(4);
    for (const double angle : {0.0, 2.3, 4.1}) {
        Points arc = jagged(polar(angle, 44), polar(angle + 0.7, 50), random);
        const Points onward = jagged(arc.back(), polar(angle + 1.4, 42), random);
        arc.insert(arc.end(), onward.begin(), onward.end());
        strokeGlowing(canvas, Path::polyline(arc), white, 2);
    }
    canvas.softStroke(Path::circle({}, 42), white.faded(0.3), 12, 5);
}

void drawCrescent(Canvas& canvas)
{
    const Path crescent = Path::arc({}, 108, pi, tau).arcAround({0, 14}, 109, -0.13, -pi + 0.13).close();
    canvas.softFill(crescent, white, 5);
    canvas.fill(crescent, white);
}

} // namespace

Canvas auraGlow()
{
    // It is laid over Kivo's face, so it must stay gentle.
    return roundLight(128, [](double r) { return 0.56 * smoothRamp(1, 0, r); });
}

Canvas smallGlow()
{
    return roundLight(32, [](double r) { return std::pow(smoothRamp(1, 0.05, r), 1.5); });
}

Canvas haloRing()
{
    return shockwave(112, 0.45, 0.7);
}

void addEffects(Recipes& recipes)
{
    const auto add = [&](const std::string& name, std::function<Canvas()> draw) {
        recipes.addPicture("Content_Texture_FX_" + name + ".png", std::move(draw));
    };
    add("hl_mask", lampLight);
    add("light_mask2", [] { return ditheredTo4444(softDisc(256, 0.2), Dither::Scattered); });
    add("alphamask", foregroundWindow);
    add("hero_glow03", auraGlow);
    add("flower_glow01", mote);
    add("halo01", haloRing);
    add("hero_glow07", [] { return shockwave(192, 0.35, 0.36); });
    add("magnet06", [] { return shockwave(256, 0.3, 1); });
    add("b2", [] { return softDisc(64, 0); });
    add("b4", [] { return softDisc(32, 0.4); });
    add("perticule_point_01", [] { return softDisc(16, 0.5); });
    add("ennemi01", [] { return softDisc(64, 0.45); });
    add("brume03", mist);
    add("pluie", raindrop);
    add("spark", [] { return sprite(64, 64, drawSpark); });
    add("etoile02", [] { return sprite(128, 128, drawStar); });
    add("feuille", [] { return sprite(64, 64, drawLeaf); });
    add("brin_d_herbe", [] { return sprite(64, 64, drawGrassBlade); });
    add("FXHeroHit", [] { return sprite(256, 256, drawImpact); });
    add("fx_thunder_1", [] { return sprite(128, 128, drawCrackle); });
    add("demi_cercle", [] { return sprite(256, 256, drawCrescent); });
}

} // namespace kivo::content
