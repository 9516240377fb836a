/*
 * Paints the four pictures that fill a screen and registers each drawing function under its file
 * name. Each starts from nightSky(), which returns a canvas already scaled to stage units, and
 * adds layers from far to near, so the order of calls decides what hides what. In three of them a
 * ridge shapes the lawn and also tells where the figures' feet go. The last level has banks of
 * cloud and floating rocks instead, and is reduced to fewer colours at the very end.
 */
#include "art/Gloom.h"
#include "art/Kivo.h"
#include "art/Light.h"
#include "menus/Night.h"
#include "menus/Pictures.h"
#include "paint/Palette.h"
#include "paint/Text.h"

namespace kivo::content::menus {
namespace {

using namespace palette;

/// Posters are drawn in these units, whatever their resolution.
constexpr Box wideStage{0, 0, 1200, 675};
/// A 16:9 window cuts 62 units off its top and its bottom.
constexpr Box titleStage{0, 0, 1200, 800};

constexpr Color blueFur = rgb(0x78eeff);
constexpr Color pinkFur = rgb(0xff9c9c);
constexpr Color greenFur = rgb(0xb8ff8a);
constexpr Color lilacFur = rgb(0xe9a2ff);

/// A starry sky that pales to `glow` at the horizon, with the canvas left in the stage's units.
Canvas nightSky(Box stage, int width, double horizon, Color glow)
{
    // Pixels for each stage unit: the title's 1620 pixels over 1200 units give 1.35, and so a
    // height of 1080.
    const double scale = width / stage.width;
    Canvas canvas(width, static_cast<int>(stage.height * scale));
    // The sky and the nebula are laid down in pixels, hence the horizon times the scale. They must
    // come before canvas.scale(); the stars and all that callers add come after it, in stage
    // units.
    canvas.paint(Brush::vertical(0, horizon * scale, {{0, ink}, {0.3, midnight}, {0.65, indigo}, {1, glow}}));
    // Density depends on height plus 0.15 of the way across, so the band of wisps climbs towards
    // the right.
    drawNebula(canvas, dusk.faded(0.5), 21, [](Point at) { return bump(-0.1, 0.6, at.y + at.x * 0.15); });
    canvas.scale(scale);
    drawStars(canvas, {0, 0, stage.width, horizon * 0.85}, 330, 8);
    return canvas;
}

void drawFarHills(Canvas& canvas, Box stage, double horizon, Color mist)
{
    // Three ridges from far to near, each lower on the screen and with taller trees. The tree
    // height also seeds the woods, so the three differ in their planting.
    drawWoodedHill(canvas, rollingRidge(horizon - 20, 60, 330, 4), stage, mix(dusk, mist, 0.45), mist, 20);
    drawWoodedHill(canvas, rollingRidge(horizon + 30, 45, 300, 9), stage, mix(indigo, mist, 0.3),
                   mix(indigo, mist, 0.6), 42);
    drawWoodedHill(canvas, rollingRidge(horizon + 85, 35, 340, 2), stage, mix(midnight, pine, 0.55),
                   mix(pine, indigo, 0.5), 76);
}

void standKivo(Canvas& canvas, Point foot, double size, const KivoPose& pose)
{
    const auto scope = canvas.placed(foot - Point{0, kivoFootDrop * size}, size);
    // The glow is measured in the figure's units and grows with it. It comes first so that it lies
    // behind.
    canvas.glow({}, 52, amber.faded(0.4));
    drawKivo(canvas, pose);
}

/// The game's name, with a firefly's light for the dot of its i.
void drawLogo(Canvas& canvas, Point baseline, double size)
{
    const TextStyle style{.size = size, .tracking = 0.02};
    // The word is spelled with a dotless i, which leaves room for the light drawn at the end.
    const Path word = textPath("Kıvo", baseline, style);
    canvas.softStroke(word, amber.faded(0.5), size * 0.08, size * 0.08);

    // A dark copy, lowered by 1.8% of the size, gives the letters depth: about 4 units at size
    // 232.
    const Point drop{0, size * 0.018};
    canvas.fill(word.moved(drop), amber.darker(0.35));
    canvas.stroke(word.moved(drop), amber.darker(0.35), size * 0.035);
    const Brush gilding = Brush::vertical(baseline.y - size * capHeight, baseline.y,
                                          {{0, white}, {0.35, cream}, {0.8, gold}, {1, mix(gold, amber, 0.6)}});
    canvas.fill(word, gilding);
    // Stroking in the same brush as the fill thickens the letters by half the stroke's width on
    // either side.
    canvas.stroke(word, gilding, size * 0.035);

    // Distance from the middle of the word to the middle of the i. Were the first two letters 150
    // wide together, the i 40 and the word 500, it would be 150 - 20 - 250 = -120. It relies on
    // textPath() centring the word on the baseline point.
    const double stem = textWidth("Kı", style) - textWidth("ı", style) / 2 - textWidth("Kıvo", style) / 2;
    const Point dot = baseline + Point{stem, -size * 0.72};
    canvas.glow(dot, size * 0.4, gold.faded(0.85));
    canvas.fill(twinkle(dot, size * 0.22), cream);
    canvas.fill(Path::circle(dot, size * 0.078), white);
}

/// A leafy bough that hangs into the picture.
void drawBough(Canvas& canvas, const Points& spine, std::uint64_t seed)
{
    const Color shade = mix(ink, pine, 0.35);
    Random random(seed);
    // Both rounds draw from the same Random, so the dark leaves in front do not repeat the places
    // of the paler ones behind.
    for (const Color color : {mix(pine, indigo, 0.4), shade}) {
        for (int i = 0; i < 46; ++i) {
            const Point base = alongSpline(spine, random.unit());
            // With y downwards, angles between 0 and 2.6 point down, so about three leaves in four
            // hang.
            const double angle = random.between(-0.9, 2.6);
            const Point tip = base + polar(angle, random.between(34, 62));
            fillRimLit(canvas, Path::leaf(base, tip, 19, random.around(5)), color, {teal.faded(0.55), {-1, -1.2}});
        }
    }
    // The branch comes last and covers the bases of the leaves.
    canvas.fill(Path::taper(spine, 22, 3), shade);
}

/// The buttons stand under the logo, so that side stays calm and dark.
Canvas title()
{
    constexpr double horizon = 545;
    const Color mist = mix(teal, haze, 0.4);
    Canvas canvas = nightSky(titleStage, 1620, horizon, mist);
    drawMoon(canvas, {265, 345}, 165);
    drawFarHills(canvas, titleStage, horizon, mist);
    // This glow is darker than the mist and dims the hills around it; the lawn drawn afterwards is
    // not affected.
    canvas.glow({865, 610}, 330, midnight.faded(0.6));

    // The ground rises to a knoll at x = 290, where y is 690 - 112 = 578, and climbs a little
    // again beyond 950.
    const Ridge knoll = [](double x) {
        return 690 - 112 * std::exp(-std::pow((x - 290) / 270, 2)) - 30 * smoothRamp(950, 1250, x);
    };
    // Feet go 2 units below the ridge, so that figures stand in the ground rather than on its
    // edge. They must follow drawLawn(), which would otherwise cover them.
    const auto on = [&](double x) { return Point{x, knoll(x) + 2}; };
    drawLawn(canvas, knoll, titleStage);
    standFlower(canvas, on(62), 2.5);
    standFlower(canvas, on(572), 1.6);
    standFlower(canvas, on(1135), 1.7);
    standCreature(canvas, on(152), 2.1, blueFur);
    standCreature(canvas, on(470), 2.0, pinkFur, -1);
    standCreature(canvas, on(1065), 1.4, lilacFur, -1);
    standKivo(canvas, on(305), 6.4, {.lean = -0.04, .sway = 0.6, .armLift = 0.5, .gaze = {0.7, -0.5}});

    drawBough(canvas, {{-30, 190}, {60, 120}, {190, 88}, {330, 92}}, 3);
    drawSwarm(canvas, {{440, 450}, {520, 400}, {535, 290}, {600, 185}, {720, 140}, {815, 160}}, 7, 1.35, 0.65);
    drawLogo(canvas, {862, 385}, 232);
    return canvas;
}

Canvas loading()
{
    constexpr double horizon = 420;
    const Color mist = mix(teal, dusk, 0.55);
    Canvas canvas = nightSky(wideStage, 1600, horizon, mist);
    drawMoon(canvas, {985, 135}, 46);
    drawFarHills(canvas, wideStage, horizon, mist);

    // A low rise: y is 520 in the middle, where Kivo runs, and 565 at both sides of the stage.
    const Ridge path = [](double x) { return 520 + 45 * std::pow((x - 600) / 600, 2); };
    drawLawn(canvas, path, wideStage);
    standFlower(canvas, {215, path(215) + 2}, 1.5);
    // The last argument shuts this flower, while the one on the left is open by default.
    standFlower(canvas, {985, path(985) + 2}, 1.5, 0);
    drawSwarm(canvas, {{235, 385}, {320, 330}, {430, 375}, {535, 425}}, 5, 0.6, 1.05);
    standKivo(canvas, {600, path(600)}, 3.6, runningPose(0.2));
    canvas.fill(textPath("loading", {600, 612}, {.size = 30, .tracking = 0.25}), cream);
    return canvas;
}

/// The list rises through the middle and the back button has the lower left corner, so the company keeps aside.
Canvas credits()
{
    constexpr double horizon = 540;
    const Color mist = mix(indigo, teal, 0.35);
    Canvas canvas = nightSky(wideStage, 1600, horizon, mist);
    drawMoon(canvas, {1060, 120}, 44);
    drawFarHills(canvas, wideStage, horizon, mist);
    // Darkens a column behind the list, fully between x = 440 and 760 and fading out at 200 and
    // 1000. It comes before the lawn and the figures, so those keep their brightness.
    canvas.paint(Brush::linear({200, 0}, {1000, 0},
                               {{0, ink.faded(0)}, {0.3, ink.faded(0.5)}, {0.7, ink.faded(0.5)}, {1, ink.faded(0)}}));

    // Flat at 655 within 180 units of the middle, then rising on both sides to 570 near the edges,
    // where the figures stand.
    const Ridge banks = [](double x) { return 655 - 85 * smoothRamp(180, 520, std::abs(x - 600)); };
    const auto on = [&](double x) { return Point{x, banks(x) + 2}; };
    drawLawn(canvas, banks, wideStage);
    standFlower(canvas, on(60), 2.1);
    standFlower(canvas, on(1155), 1.8);
    standCreature(canvas, on(140), 1.7, greenFur);
    standCreature(canvas, on(205), 1.4, pinkFur);
    standCreature(canvas, on(970), 1.5, blueFur, -1);
    standKivo(canvas, on(1062), 2.9, {.mood = Mood::Joyful, .sway = -0.4, .armLift = 1});
    drawSwarm(canvas, {{90, 390}, {170, 300}, {90, 200}, {160, 90}}, 5, 0.95, 0.5);
    drawSwarm(canvas, {{1120, 420}, {1030, 350}, {1110, 250}}, 3, 0.9, 0.6);
    return canvas;
}

/// A floating rock with a flat top.
void drawIsland(Canvas& canvas, Point top, double width, Color color)
{
    // The outline is given in widths around the middle of its top, so `top` is where a figure can
    // stand. It hangs down by half its width, 135 units for the island 270 wide.
    const Path rock = Path::blob({{-0.5, 0.02},
                                  {-0.25, -0.01},
                                  {0.25, -0.01},
                                  {0.5, 0.02},
                                  {0.38, 0.16},
                                  {0.2, 0.24},
                                  {0.06, 0.5},
                                  {-0.08, 0.33},
                                  {-0.22, 0.3},
                                  {-0.36, 0.15}});
    fillRimLit(canvas, rock.scaled(width).moved(top), color, {moonlight.faded(0.8), {0, width * 0.012}});
}

/// The pale world above the clouds, where the gloom has its heart. Its caption and arrow need a dark lower edge.
Canvas lastLevel()
{
    constexpr Point heart{600, 280};
    Canvas canvas = nightSky(wideStage, 1600, 520, mix(haze, orchid, 0.25));
    canvas.glow(heart, 470, moonlight.faded(0.75));
    canvas.glow(heart, 260, white.faded(0.8));

    Random random(10);
    for (int i = 0; i < 26; ++i) {
        const double from = random.between(0, tau);
        const double radius = random.between(150, 340);
        // Wider arcs are fainter: the opacity is 0.24 at radius 150 and about 0.11 at 340.
        canvas.stroke(Path::arc(heart, radius, from, from + random.between(0.4, 1.3)), violet.faded(36 / radius), 2);
    }
    {
        // The block ends the heart's scale, so that the islands below are placed in stage units
        // again.
        const auto scope = canvas.placed(heart, 1.05);
        drawGloomHeart(canvas, 0.3);
    }

    for (const Point top : {Point{130, 300}, Point{330, 200}, Point{885, 185}, Point{1065, 330}}) {
        drawIsland(canvas, top, 125, mix(indigo, dusk, 0.45));
        standFlower(canvas, top, 1, 0);
    }
    for (int bank = 0; bank < 3; ++bank) {
        // Dividing by 2.0 gives 0, 0.5 and 1, so the nearest bank is pure midnight; whole-number
        // division would leave the middle one as pale as the first.
        const Color cloud = mix(mix(haze, dusk, 0.4), midnight, bank / 2.0);
        const double level = 530 + 40 * bank;
        canvas.fill(Path::rectangle({0, level, 1200, 200}), cloud);
        // Puffs run on past the right edge at 1200 so that the bank does not thin out there. Their
        // centres lie 12 below the level, so they rise 20 to 46 units above it.
        for (double x = 0; x < 1260; x += random.between(35, 70))
            canvas.fill(Path::circle({x, level + 12}, random.between(32, 58)), cloud);
    }
    // Drawn after the clouds, so it stands in front of them. Its flat top lies 0.01 of its width
    // above 490, at about 487, and Kivo's foot at 488 meets it.
    drawIsland(canvas, {300, 490}, 270, midnight);
    standKivo(canvas, {310, 488}, 2.7, {.mood = Mood::Amazed, .sway = 0.8, .gaze = {0.9, -0.7}});
    // Dithering has to be the last step: anything blended in afterwards would bring back colours
    // between the steps.
    return ditheredTo565(std::move(canvas));
}

} // namespace

void addPosters(Recipes& recipes)
{
    recipes.addPicture("new_bg_splash_hd.png", title);
    recipes.addPicture("kivo-splash-hd.png", loading);
    recipes.addPicture("MainMenu_credits.png", credits);
    recipes.addPicture("WorldMap_menu_level10.png", lastLevel);
}

} // namespace kivo::content::menus
