/*
 * Paints the small pictures of the game's display: counter badge, life orbs, deposit button and
 * the tutorial and joystick images. The private functions draw about the origin, and sprite()
 * supplies a canvas with the origin at its centre and softens its border. The badge and orbs are
 * handed out as finished canvases, while addHints registers the others under their file names;
 * depositButton serves both ways.
 */
#include "art/Creature.h"
#include "art/Kivo.h"
#include "art/Light.h"
#include "art/Pictures.h"
#include "art/Sheets.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

using palette::white;

/// The dark glass that the counter and the lives sit in.
void drawMedallion(Canvas& canvas, double radius, Color rim, double opacity)
{
    const Path disc = Path::circle({}, radius);
    // Halo, blur and rim are all shares of the radius, so the medallion looks alike at any size:
    // at radius 54 the rim is 3.24 wide. The halo comes first so that the glass covers its inner
    // half.
    canvas.softStroke(disc, rim.faded(0.45), radius * 0.12, radius * 0.1);
    canvas.fill(disc, Brush::vertical(-radius, radius,
                                      {{0, palette::indigo.faded(opacity)}, {1, palette::ink.faded(opacity)}}));
    canvas.stroke(disc, Brush::vertical(-radius, radius, {{0, rim.lighter(0.5)}, {1, rim}}), radius * 0.06);
}

void drawBadge(Canvas& canvas)
{
    drawMedallion(canvas, 43, palette::gold, 0.85);
    {
        // The inner block ends this placement before the corner is placed; otherwise the pause
        // sign would be shifted and scaled along with the firefly.
        const auto perched = canvas.placed({0, -24}, 0.95);
        drawFirefly(canvas, 0.6);
    }
    // A tap on the badge pauses the game.
    const auto corner = canvas.placed({36, 33});
    drawMedallion(canvas, 13, palette::gold, 1);
    // Bars 3.2 wide, centred 6.4 apart, leave a gap as wide as one bar.
    canvas.stroke(Path::line({-3.2, -4.2}, {-3.2, 4.2}).add(Path::line({3.2, -4.2}, {3.2, 4.2})), palette::cream, 3.2);
}

void drawPortrait(Canvas& canvas, const KivoPose& pose)
{
    // At 1.75 the lantern reaches 56 units above Kivo's origin and the feet about 20 below. Moving
    // the origin down by 13 makes them span roughly -43 to 33, inside the medallion's radius of
    // 54.
    const auto portrait = canvas.placed({0, 13}, 1.75);
    drawKivo(canvas, pose);
}

void drawDepositButton(Canvas& canvas)
{
    const Path disc = Path::circle({}, 32);
    canvas.softFill(Path::circle({}, 34), palette::amber, 2);
    canvas.fill(disc,
                Brush::sphere({}, 32, {-6, -12}, {{0, palette::cream}, {0.5, palette::gold}, {1, palette::amber}}));
    canvas.stroke(disc, palette::cream, 2.5);

    const Color emblem = rgb(0x8a4410);
    for (int petal = 0; petal < 5; ++petal) {
        // The quarter turn back makes the first petal point straight up; the others follow 72
        // degrees apart.
        const double angle = tau * petal / 5 - pi / 2;
        canvas.fill(Path::leaf(polar(angle, 6.5), polar(angle, 23), 13), emblem);
    }
    canvas.fill(Path::circle({}, 4), emblem);
}

/// It points up and to the left; the game expects the fingertip about 65 pixels each way from the centre.
void drawHand(Canvas& canvas)
{
    // The index finger starts at the local origin, so this point is where its tip lands and also
    // the pivot of the tilt. Changing the angle leaves the fingertip in place.
    const auto pointing = canvas.placed({-62, -68}, 1, -0.55);
    canvas.stroke(Path::circle({}, 29), palette::gold.faded(0.9), 5);

    Path hand = Path::taper({{0, 0}, {0, 96}}, 29, 33);
    hand.add(Path::taper({{27, 63}, {26, 104}}, 28, 30)).add(Path::taper({{51, 72}, {48, 110}}, 26, 28));
    hand.add(Path::taper({{72, 84}, {66, 120}}, 23, 26)).add(Path::taper({{-41, 88}, {-20, 116}, {6, 142}}, 25, 38));
    hand.add(Path::roundedRectangle({-15, 84, 95, 84}, 36));

    canvas.softFill(hand, palette::ink.faded(0.6), 6);
    // The outline runs under the fill, which hides its inner half and the lines where fingers and
    // palm overlap. The short strokes at the end draw the gaps between the fingers again.
    canvas.stroke(hand, palette::indigo, 8);
    canvas.fill(hand, Brush::vertical(40, 170, {{0, white}, {1, palette::haze.lighter(0.5)}}));
    for (const Point knuckle : {Point{14.5, 62}, {39.5, 70}, {62, 81}})
        canvas.stroke(Path::line(knuckle, knuckle + Point{-0.5, 24}), palette::indigo.faded(0.7), 3.5);
}

/// The game squeezes the line to a third of its width, which makes these dots round.
void drawGuideLine(Canvas& canvas)
{
    // Thirteen dots, 50 apart. Radii of 15 and 5 become 5 and 5 once the width is cut to a third.
    for (double x = -300; x <= 300; x += 50) {
        canvas.fill(Path::ellipse({x, 0}, 15, 5), palette::indigo.faded(0.6));
        canvas.fill(Path::ellipse({x, 0}, 11.4, 3.8), palette::cream);
    }
}

void drawJoystickPad(Canvas& canvas)
{
    canvas.fill(Path::circle({}, 46), Brush::radial({}, 46, {{0.3, palette::ink.faded(0.6)}, {1, palette::haze}}));
    canvas.stroke(Path::circle({}, 46), white, 2.4);
    // One arrowhead, drawn at the right edge, is turned about the centre by 0, 90, 180 and 270
    // degrees.
    for (int quarter = 0; quarter < 4; ++quarter)
        canvas.stroke(Path::polyline({{34, -5}, {39, 0}, {34, 5}}).rotated(quarter * pi / 2), white, 2.4);
}

void drawJoystickThumb(Canvas& canvas)
{
    // In its 48-pixel picture a radius of 21 leaves 3 pixels around the thumb, just the width that
    // sprite() fades.
    canvas.fill(Path::circle({}, 21),
                Brush::sphere({}, 21, {-5, -7}, {{0, white}, {0.6, palette::cream}, {1, palette::gold}}));
}

void drawSpeechBubble(Canvas& canvas)
{
    // The tail starts at y = 20, 4 units inside the bubble's lower edge at 24, so no seam shows
    // between them.
    const Path tail = Path::polygon({{12, 20}, {-4, 42}, {-10, 20}});
    canvas.fill(Path::roundedRectangle({-58, -42, 116, 66}, 26).add(tail), palette::moonlight);
    for (const double x : {-22, 0, 22})
        canvas.fill(Path::circle({x, -9}, 6), palette::indigo);
}

} // namespace

Canvas fireflyBadge()
{
    // The game hangs this over the corner of the window and scales the counter with it: a wide margin keeps the
    // medallion on screen, and at this size three digits fit into it.
    return sprite(160, 160, drawBadge);
}

Canvas lifeOrb()
{
    return sprite(192, 192, [](Canvas& canvas) {
        canvas.glow({}, 88, palette::gold.faded(0.5));
        drawMedallion(canvas, 54, palette::gold, 0.9);
        drawPortrait(canvas, {});
    });
}

Canvas lostLifeOrb()
{
    // The medallion has the same radius as in lifeOrb; the canvas can be smaller because there is
    // no wide glow to hold.
    return sprite(136, 136, [](Canvas& canvas) {
        drawMedallion(canvas, 54, palette::dusk, 0.6);
        // The layer fades the portrait as a whole, so overlapping limbs don't show through each
        // other. With `light` at 0 the colours turn grey and the lantern's glow vanishes.
        canvas.layer(0.4, [&] { drawPortrait(canvas, {.mood = Mood::Worried, .sway = -1, .blink = 1, .light = 0}); });
    });
}

Canvas depositButton()
{
    return sprite(80, 80, drawDepositButton);
}

void addHints(Recipes& recipes)
{
    recipes.addPicture("Content_Texture_GameHUD_button_y.png", depositButton);
    recipes.addPicture("swipe_finger.png", [] { return sprite(240, 240, drawHand); });
    recipes.addPicture("tutorial_line.png", [] { return sprite(660, 18, drawGuideLine); });
    // Three pixels per unit: the pad's radius of 46 becomes 138 in a picture that reaches 150 from
    // its centre.
    recipes.addPicture("bkgnd-joystickpad.png", [] { return sprite(300, 300, drawJoystickPad, 3); });
    recipes.addPicture("btn-controls-joystick.png", [] { return sprite(48, 48, drawJoystickThumb); });
    recipes.addPicture("Content_Level1_Texture_Dialog_textbubble_tutorial.png",
                       [] { return sprite(128, 96, drawSpeechBubble); });
}

} // namespace kivo::content
