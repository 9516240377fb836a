// The game places all of these by fixed numbers, so their sizes are part of the layout.

#include "art/Creature.h"
#include "art/Flowers.h"
#include "art/Light.h"
#include "menus/Night.h"
#include "menus/Pictures.h"
#include "paint/Palette.h"
#include "paint/Text.h"

namespace kivo::content::menus {
namespace {

using namespace palette;

// The panel

void drawPanelScenery(Canvas& canvas, Box inside)
{
    // This paints without regard to the panel's rounded corners; the clip that panel() sets
    // beforehand keeps it inside.
    canvas.paint(
        Brush::vertical(inside.y, inside.bottom(), {{0, midnight}, {0.75, indigo}, {1, mix(indigo, teal, 0.3)}}));
    canvas.glow({inside.centre().x, inside.y + 40}, 420, dusk.faded(0.4));
    // Stars keep to the sides, where none can be taken for punctuation.
    drawStars(canvas, {inside.x, inside.y, 130, 420}, 26, 3);
    // The right strip has its own seed, as the same one would repeat the left strip's pattern.
    drawStars(canvas, {inside.right() - 130, inside.y, 130, 420}, 26, 4);
    drawStars(canvas, {inside.x, inside.y, inside.width, 55}, 24, 5);

    // The inner lambda copies what it uses, since floor and rise are gone once the outer one
    // returns. The ground is lowest in the middle: for (590, 90) y is about 590 there and about
    // 500 at the sides, give or take the noise.
    const auto valley = [&](double floor, double rise) {
        return [=](double x) {
            return floor - rise * std::pow((x - inside.centre().x) / 470, 2) + 8 * noise({x / 90, floor});
        };
    };
    drawWoodedHill(canvas, valley(590, 90), inside, mix(indigo, midnight, 0.55), midnight, 46);
    const Ridge lawn = valley(618, 26);
    drawLawn(canvas, lawn, inside);
    // The flowers ask the lawn's own ridge for their height, so they follow it if the valley is
    // reshaped.
    for (const auto& [x, size] : {std::pair{58.0, 1.15}, std::pair{900.0, 0.95}})
        standFlower(canvas, {x, lawn(x) + 2}, size);
}

/// At 1280 x 720 it is shown pixel for pixel, and so are the labels on it.
Canvas panel()
{
    Canvas canvas(960, 648);
    // The margin of 12 leaves room for the soft dark edge around the panel.
    const Box inside = canvas.bounds().inset(12);
    const Path outline = Path::roundedRectangle(inside, 44);
    canvas.softFill(outline, ink.faded(0.9), 4.5);
    {
        const auto scope = canvas.scope();
        canvas.clip(outline);
        drawPanelScenery(canvas, inside);
        // Still under the clip, so just the inner half of this soft line shows, as a sheen along
        // the edge. The crisp outline comes after the block, where nothing cuts it.
        canvas.softStroke(outline, haze.faded(0.35), 8, 7);
    }
    canvas.stroke(outline, Brush::vertical(0, 648, {{0, moonlight}, {0.5, haze}, {1, dusk}}), 3);
    return canvas;
}

// Buttons

void drawPressable(Canvas& canvas, const Path& shape, double rim, bool pressed = false)
{
    // The gradients span the shape's own bounds, so one recipe fits pills and round buttons of any
    // size.
    const Box box = shape.bounds();
    canvas.softStroke(shape, amber.faded(pressed ? 0.9 : 0.5), rim * 1.6, rim * 0.6);
    // The two states shade differently: at rest from a lighter top to midnight, pressed in amber
    // that brightens downwards. The stops are written out as Brush::Stops because a conditional
    // cannot choose between bare braces.
    canvas.fill(shape, Brush::vertical(box.y, box.bottom(),
                                       pressed ? Brush::Stops{{0, amber.darker(0.55)}, {1, amber.darker(0.15)}}
                                               : Brush::Stops{{0, mix(indigo, dusk, 0.35)}, {1, midnight}}));
    canvas.stroke(shape, Brush::vertical(box.y, box.bottom(), {{0, cream}, {0.35, gold}, {1, amber}}), rim);
}

Canvas pill(int width, int height, double rim, bool pressed)
{
    Canvas canvas(width, height);
    // The inset keeps rim and glow inside the picture. At 400 x 100 with a rim of 4 it is 8.8,
    // which leaves a box 82.4 high, and a corner radius of half that makes the ends fully round.
    const Box box = canvas.bounds().inset(rim * 2.2);
    drawPressable(canvas, Path::roundedRectangle(box, box.height / 2), rim, pressed);
    return canvas;
}

/// `drawSign` draws within a radius of 1.
Canvas roundButton(int size, void (*drawSign)(Canvas&))
{
    Canvas canvas(size, size);
    const double rim = size * 0.04;
    // At size 128 the rim is 5.12 and the radius 64 - 12.288, about 51.7.
    const double radius = size / 2.0 - rim * 2.4;
    drawPressable(canvas, Path::circle(canvas.centre(), radius), rim);
    {
        // Scaled by the radius, a sign keeps its proportions on buttons of different sizes.
        const auto scope = canvas.placed(canvas.centre(), radius);
        drawSign(canvas);
    }
    return canvas;
}

void drawMinus(Canvas& canvas)
{
    canvas.stroke(Path::line({-0.42, 0}, {0.42, 0}), cream, 0.2);
}

void drawPlus(Canvas& canvas)
{
    drawMinus(canvas);
    canvas.stroke(Path::line({0, -0.42}, {0, 0.42}), cream, 0.2);
}

void drawCog(Canvas& canvas)
{
    // The ring reaches from 0.22 to 0.48 around an open middle. The teeth start at 0.36, inside
    // the ring, so no gap shows between them.
    canvas.stroke(Path::circle({}, 0.35), cream, 0.26);
    for (int tooth = 0; tooth < 8; ++tooth)
        canvas.fill(Path::roundedRectangle({-0.11, -0.66, 0.22, 0.3}, 0.06).rotated(tau * tooth / 8), cream);
}

/// Points down.
Canvas arrow()
{
    Canvas canvas(104, 88);
    const Path chevron = Path::polyline({{26, 30}, {52, 58}, {78, 30}});
    canvas.stroke(chevron, Brush::vertical(20, 68, {{0, cream}, {0.5, gold}, {1, amber}}), 17);
    // A halo is made from what the canvas already holds, so these follow the stroke. The thin dark
    // one comes first, and the wide amber one lies around both.
    canvas.halo(ink.faded(0.8), 1.5);
    canvas.halo(amber, 6);
    return canvas;
}

// Sliders, lines and icons

/// The knob's travel is not centred on the track's position, so neither is the groove.
Canvas sliderTrack()
{
    Canvas canvas(324, 24);
    // The middle of the groove is at x = 171, 9 pixels to the right of the picture's own.
    const Path groove = Path::line({36, 12}, {306, 12});
    // Three strokes, each narrower than the last, leave a pale edge 1.5 wide, a dark channel 3
    // wide on each side and the coloured line in the middle.
    canvas.stroke(groove, haze.faded(0.7), 14);
    canvas.stroke(groove, ink, 11);
    canvas.stroke(groove, Brush::linear({36, 0}, {306, 0}, {{0, dusk}, {0.55, teal}, {1, mint}}), 5);
    return canvas;
}

Canvas sliderKnob()
{
    Canvas canvas(56, 56);
    const Point centre = canvas.centre();
    // The glow's radius is half the picture, so it fades out just at the border, while the knob
    // itself takes half of that.
    canvas.glow(centre, 28, gold);
    canvas.fill(Path::circle(centre, 14),
                Brush::sphere(centre, 14, centre - Point{3, 5}, {{0, white}, {0.5, cream}, {1, gold}}));
    return canvas;
}

Canvas rule()
{
    Canvas canvas(340, 6);
    // The line is 2 pixels thick, with 2 clear rows above and below, and fades to nothing at both
    // ends.
    canvas.fill(Path::rectangle({0, 2, 340, 2}),
                Brush::linear({}, {340, 0}, {{0, haze.faded(0)}, {0.5, haze.faded(0.8)}, {1, haze.faded(0)}}));
    return canvas;
}

Canvas flowerIcon()
{
    Canvas canvas(128, 128);
    standFlower(canvas, {64, 108}, 0.95);
    return canvas;
}

Canvas fireflyIcon()
{
    Canvas canvas(128, 128);
    {
        const auto scope = canvas.placed(canvas.centre(), 1.9);
        drawFirefly(canvas, 0.1);
    }
    return canvas;
}

// Lettering

enum class Voice { Plain, Heading };

// One picture of lettering. letter() neither wraps nor shrinks the text, so width and height must
// leave room for the longest line and the halo.
struct Words {
    const char* file;
    /// Lines are parted by line feeds.
    std::string_view text;
    int width;
    int height;
    // Size of the type in the picture's pixels. The line spacing and the halo are derived from it.
    double size;
    Voice voice = Voice::Plain;
    /// Makes up for a place in the layout that is a little off centre.
    Point shift{};
};

constexpr Words allWords[]{
    // On the title screen, shown at about half size
    {"btn_play.png", "play", 330, 96, 62, Voice::Plain, {0, -6}},
    {"newButton_text.png", "new game", 330, 96, 56, Voice::Plain, {0, -6}},
    {"btn_credits.png", "credits", 280, 96, 48, Voice::Plain, {0, -18}}, // Raised, so that a window hides all of it.

    // Headings
    {"t_Level.png", "level", 280, 140, 86, Voice::Heading, {0, 5}},
    {"new_t_gamepaused_hd.png", "game paused", 520, 120, 62, Voice::Heading, {-10, -6}},
    {"new_t_options_hd.png", "options", 560, 200, 110, Voice::Heading, {0, -26}},
    {"t_restart.png", "restart", 560, 200, 116, Voice::Heading, {-24, 0}},

    // Questions
    {"restarttextMainMenu.png", "Start a new game?\nAll your progress will be lost.", 680, 150, 34},
    {"restarttext.png", "Start this level afresh?\nIts fireflies and flowers will be reset.", 1440, 320, 70},
    {"returntext.png", "Return to the world map?", 1440, 320, 92, Voice::Heading, {0, -60}},
    // These two hang from their button's corner by an anchor that centres them only at this size.
    {"buttontext_yes.png", "yes", 222, 56, 56, Voice::Plain, {0, -3}},
    {"buttontext_no.png", "no", 222, 50, 56, Voice::Plain, {0, -3}},

    // On the windows' buttons
    {"btn_back.png", "back", 340, 108, 57},
    {"new_btn_reset_hd.png", "reset", 190, 60, 32},
    {"new_btn_continue_hd.png", "continue", 190, 60, 32},
    {"new_btn_quit_hd.png", "quit", 190, 60, 32},
    {"new_btn_save_hd.png", "save", 190, 60, 32, Voice::Plain, {0, -3}},
    {"new_btn_cancel_hd.png", "cancel", 190, 60, 32, Voice::Plain, {5, 0}},
    {"new_btn_credits_hd.png", "credits", 190, 60, 32},
    {"new_txt_sound_hd.png", "sound", 108, 48, 30},
    {"new_txt_music_hd.png", "music", 108, 48, 30},
};

Canvas letter(const Words& words)
{
    Canvas canvas(words.width, words.height);
    const double leading = words.size * 1.5;
    // Counts line feeds, which is one less than the number of lines, so a single line gets no
    // upward shift.
    const auto moreLines = static_cast<double>(std::ranges::count(words.text, '\n'));
    // The baseline of the first line. Adding 0.3 of the size centres letters on the middle, and
    // several lines are raised by half of their extra height. For the 680 x 150 question at size
    // 34, that is 75 + 10.2 - 25.5 = 59.7, and the second line follows at 110.7.
    Point pen = canvas.centre() + words.shift + Point{0, words.size * 0.3 - leading * moreLines / 2};

    for (std::string_view rest = words.text; !rest.empty(); pen.y += leading) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Drops the line and its line feed. The last line has no feed, so the minimum keeps the
        // count within what is left, as remove_prefix() requires.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // Made anew for each line because the gradient is tied to the baseline: cream at the top
        // of the capitals, gold at their foot.
        const Brush gilded = Brush::vertical(pen.y - words.size * capHeight, pen.y, {{0.2, cream}, {1, gold}});
        canvas.fill(textPath(line, pen, {.size = words.size, .tracking = 0.03}),
                    words.voice == Voice::Heading ? gilded : Brush(cream));
    }
    // The halo follows the text it surrounds. Headings get a wide amber glow, plain words a thin
    // dark edge that parts them from the background.
    if (words.voice == Voice::Heading)
        canvas.halo(amber.faded(0.55), words.size * 0.09);
    else
        canvas.halo(ink.faded(0.7), words.size * 0.04);
    return canvas;
}

} // namespace

void addWidgets(Recipes& recipes)
{
    recipes.addPicture("new_bg_ui_hd.png", panel);
    // Any taller, and the title screen's two would overlap on a large screen.
    recipes.addPicture("btn_baseUp.png", [] { return pill(400, 100, 4, false); });
    // Shares size and rim with the picture for the button at rest, so that the outline stays in
    // place when one replaces the other.
    recipes.addPicture("btn_baseDown.png", [] { return pill(400, 100, 4, true); });
    recipes.addPicture("new_btn_baseUp_hd.png", [] { return pill(220, 76, 2.6, false); });
    recipes.addPicture("new_btn_baseDown_hd.png", [] { return pill(220, 76, 2.6, true); });
    recipes.addPicture("btn_settings.png", [] { return roundButton(128, drawCog); });
    recipes.addPicture("new_btn_settings_hd.png", [] { return roundButton(80, drawCog); });
    recipes.addPicture("new_plus_hd.png", [] { return roundButton(62, drawPlus); });
    recipes.addPicture("new_minus_hd.png", [] { return roundButton(62, drawMinus); });
    recipes.addPicture("MainMenu_arrow_v2.png", arrow);
    recipes.addPicture("new_sl_line_hd.png", sliderTrack);
    recipes.addPicture("new_sl_slider_hd.png", sliderKnob);
    recipes.addPicture("new_line_hd.png", rule);
    recipes.addPicture("new_icon_trees_hd.png", flowerIcon);
    recipes.addPicture("new_icon_fireflies_hd.png", fireflyIcon);
    // The lambda keeps a reference, so the loop must not copy: `words` refers to an element of
    // allWords, which outlasts the loop, whereas a copy would be gone by the time the picture is
    // drawn.
    for (const Words& words : allWords)
        recipes.addPicture(words.file, [&words] { return letter(words); });
}

} // namespace kivo::content::menus
