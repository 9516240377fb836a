/*
 * Paints the enemies from an EnemyPose and computes the poses for being hit, spitting and being
 * freed. The draw functions work from back to front, so later shapes hide the joints of earlier
 * ones. Motion comes from wave() of the pose's cycle, used in whole multiples so that the loop
 * closes at 1. Transforms pile up on the shared canvas, and the local objects from scope() and
 * placed() mark how far each one reaches. drawEnemyFreed takes the creature as a callback;
 * drawSpider needs a wrapper there, as it also wants its markings.
 */
#include "art/Enemies.h"

#include "art/Gloom.h"
#include "art/Light.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

constexpr Color ember = rgb(0xff5f9e);

// Scales about the ground line, so feet stay put while the rest sinks or stretches. A squash of
// 0.5 gives 1.35 times the width and 1/1.5 of the height, which brings the origin from 30 to 20
// units above the ground. The squash must stay above -1, where the height divides by zero. The
// transform is left on the canvas, so callers open a scope first.
void squashOntoGround(Canvas& canvas, double squash)
{
    canvas.translate({0, enemyFootDrop});
    canvas.scale(1 + squash * 0.7, 1 / (1 + squash));
    canvas.translate({0, -enemyFootDrop});
}

/// Where a foot is, from its place of rest: back along the ground, then forwards through the air.
Point step(double cycle, double length, double height)
{
    // The quarter-cycle lead makes the lift positive just while the foot swings forwards; the
    // max() keeps it on the ground during the other half.
    return {length * wave(cycle), -height * std::max(0.0, wave(cycle + 0.25))};
}

void drawWalkerFoot(Canvas& canvas, double x, double cycle, double flash)
{
    // The sole is an ellipse 3.6 high from its centre, so resting 3.5 above the ground makes it
    // just touch.
    const Point toe = Point{x, enemyFootDrop - 3.5} + step(cycle, 7, 5);
    fillGloom(canvas, Path::taper({{x, 12}, toe}, 9, 6).add(Path::ellipse(toe + Point{3, 0}, 7.5, 3.6)), 1, flash);
}

Path walkerBody(double cycle)
{
    Path body = Path::blob({{2, -23}, {22, -15}, {30, 4}, {22, 18}, {0, 20}, {-23, 17}, {-29, 2}, {-20, -16}});
    // Each tuft runs a little behind the one before it, so the fur ripples instead of swinging as
    // one piece.
    for (int tuft = 0; tuft < 4; ++tuft) {
        const Point root{-21.0 - (tuft % 3 != 0) * 3, -11.0 + tuft * 8};
        body.add(thorn(root, root + Point{-17.0 - tuft, -6.0 + tuft * 2.5 + 2 * wave(cycle - tuft * 0.15)}, 12, 2));
    }
    for (int tuft = 0; tuft < 6; ++tuft) {
        const Point root{-19.0 + tuft * 8, 15};
        body.add(thorn(root, root + Point{-4 + 1.5 * wave(cycle - tuft * 0.1), 10}, 10));
    }
    return body;
}

void drawWalkerFace(Canvas& canvas, double flash)
{
    drawGloomEye(canvas, {4, -4}, 13, 1, ember, 1 - flash);
    drawGloomEye(canvas, {21, -4}, 11, -1, ember, 1 - flash);
    canvas.stroke(Path::spline({{1, 9}, {12, 11.5}, {24, 8.5}}), palette::black, 2.6);
    canvas.fill(thorn({5.5, 11}, {6, 4}, 4.6).add(thorn({20, 10.5}, {20.5, 4}, 4.2)), palette::moonlight);
}

void drawSpiderLeg(Canvas& canvas, Point hip, double reach, double cycle, Color color, Color markings)
{
    const Point toe = Point{reach, enemyFootDrop - 0.5} + step(cycle, 5.5, 7);
    // The farther a leg reaches, the higher its knee: a reach of 48 puts it at about -34, one of
    // 18 at about -4. The knee also follows 0.6 of the toe's lift, so a step bends the whole leg.
    const Point knee{mix(hip.x, toe.x, 0.95), mix(14, -36, std::abs(reach) / 50) + (toe.y - enemyFootDrop) * 0.6};
    const Path shin = Path::taper({knee, mix(knee, toe, 0.45) + Point{reach * 0.09, 0}, toe}, 5.4, 1.6);
    fillRimLit(canvas, Path::taper({hip, knee}, 4.4, 3.4).add(shin), color, {palette::orchid.faded(0.6), {-0.9, 0.7}});
    canvas.glow(knee, 5.5, markings.faded(0.8));
    canvas.fill(Path::circle(knee, 1.6), markings.lighter(0.4));
}

void drawSpiderShell(Canvas& canvas, double flash, Color markings)
{
    canvas.glow({}, 30, markings.faded(0.4));
    // The fangs come before the head, which then covers their roots.
    canvas.fill(thorn({15, 7}, {16, 17}, 4, 1.5).add(thorn({22, 6}, {21.5, 16}, 4, 1.5)), palette::moonlight);
    const Path abdomen = Path::blob({{-7, -12}, {9, -7}, {10, 6}, {-6, 10.5}, {-23, 5}, {-22, -6}});
    fillGloom(canvas, abdomen, 1.6, flash);
    for (const double x : {-17, -9, -1})
        strokeGlowing(canvas, Path::spline({{x + 1, -7.5}, {x - 1.8, -1}, {x + 0.6, 5.5}}), markings, 1.1);
    canvas.softFill(abdomen, markings.faded(0.3), 2);

    fillGloom(canvas, Path::ellipse({16, 1}, 11, 9), 1.4, flash);
    drawGloomEye(canvas, {13, 0.5}, 7.5, 1, markings, 1 - flash);
    drawGloomEye(canvas, {22.5, 0.5}, 6.5, -1, markings, 1 - flash);
}

void drawShooterThorns(Canvas& canvas, const EnemyPose& pose)
{
    constexpr int count = 10;
    // The fan runs from low on the back, over the top, to the upper front, leaving the lower front
    // free for the snout. Dividing by count - 1.0 avoids integer division and lands the last thorn
    // exactly on 5.55. The roots, at a radius of 17, vanish under the body drawn later.
    for (int i = 0; i < count; ++i) {
        const double angle = mix(2.55, 5.55, i / (count - 1.0));
        const double length = (i % 2 == 0 ? 35 : 41) + 1.8 * wave(pose.cycle + i * 0.2) + 3 * pose.charge;
        canvas.fill(thorn(polar(angle, 17), polar(angle - 0.08, length), 11, -1),
                    Brush::radial({}, length,
                                  {{0.5, palette::gloom.lighter(pose.flash)},
                                   {0.75, palette::violet.lighter(pose.flash)},
                                   {1, ember.lighter(0.4)}}));
    }
}

void drawShooterSnout(Canvas& canvas, const EnemyPose& pose)
{
    const auto snout = canvas.placed({14, 6}, 1, -0.3);
    // Charging shortens the snout from 20 to 16 while its mouth widens from 8.5 to 11 either side.
    const double length = 20 - 4 * pose.charge;
    const double flare = 8.5 + 2.5 * pose.charge;
    fillGloom(canvas,
              Path()
                  .moveTo({0, -8})
                  .quadTo({length * 0.7, -3}, {length, -flare})
                  .lineTo({length, flare})
                  .quadTo({length * 0.7, 3}, {0, 8})
                  .close(),
              1.4, pose.flash);
    canvas.fill(Path::ellipse({length, 0}, 3.6, flare), palette::violet.lighter(0.2));
    canvas.fill(Path::ellipse({length + 0.3, 0}, 2.3, flare - 2), mix(palette::black, ember, 0.3 + 0.7 * pose.charge));
    canvas.glow({length + 2, 0}, 19 * pose.charge, palette::polarRed);
    canvas.glow({length + 2, 0}, 9 * pose.charge, palette::white);
}

void drawShooterEye(Canvas& canvas, const EnemyPose& pose)
{
    const auto eye = canvas.placed({3, -3});
    // The strongest of the hit, the blink and the strain of charging decides how far the lid is
    // down. They don't add up, so the lid cannot pass 1, where its edge lies at about 6 and leaves
    // a slit of the eye.
    const double lid = std::max({pose.flash, bump(0.7, 0.88, pose.cycle), 0.3 * pose.charge});
    canvas.glow({}, 19, ember.faded(0.6));
    canvas.clip(Path::polygon({{-12, -11 + 17 * lid}, {12, -2.5 + 9 * lid}, {12, 12}, {-12, 12}}));
    canvas.fill(Path::circle({}, 10), Brush::radial({1, 0}, 10, {{0.4, palette::white}, {1, ember}}));
    canvas.fill(Path::leaf({3, -7}, {3, 8}, 4.2), palette::gloom);
}

} // namespace

void drawWalker(Canvas& canvas, const EnemyPose& pose)
{
    const double stride = 2 * pose.cycle;
    const auto squashed = canvas.scope();
    squashOntoGround(canvas, pose.squash);
    drawWalkerFoot(canvas, 10, stride + 0.5, pose.flash);
    drawWalkerFoot(canvas, -11, stride, pose.flash);

    // The body bobs twice per stride, once for each foot, but rocks only once. The feet are
    // already drawn, so they do not bob along.
    const auto waddling = canvas.placed({0, -2 - 1.5 * wave(2 * stride + 0.25)}, 1, 0.06 * wave(stride));
    fillGloom(canvas, walkerBody(stride), 2.4, pose.flash);
    drawWalkerFace(canvas, pose.flash);
}

void drawSpider(Canvas& canvas, const EnemyPose& pose, Color markings)
{
    const double stride = 2 * pose.cycle;
    // A squash lowers the shell instead of scaling it: 0.55 drops it by about 21 units. The hips
    // go with it while the toes stay planted, so the legs fold.
    const Point shell{0, -27.5 + 1.2 * wave(2 * stride) + 38 * pose.squash};
    const Color near = mix(palette::gloom, palette::violet, 0.45).lighter(pose.flash);
    const Color far = mix(palette::gloom, palette::violet, 0.18).lighter(pose.flash);

    double phase = 0;
    for (const double reach : {-48, -33, -18, 18, 33, 48}) {
        const Point hip = shell + Point{reach * 0.2, 4};
        drawSpiderLeg(canvas, hip, reach, stride + phase, std::abs(reach) == 33 ? far : near, markings);
        // Just short of half a cycle, so neighbouring legs nearly alternate without falling into
        // exact pairs.
        phase += 0.45;
    }
    const auto body = canvas.placed(shell, 1, 0.04 * wave(stride));
    drawSpiderShell(canvas, pose.flash, markings);
}

void drawShooter(Canvas& canvas, const EnemyPose& pose)
{
    // The roots are drawn before the squash is applied, so they hold still while the ball above
    // them breathes and swells.
    Path roots;
    for (const double x : {-27, -12, 12, 26})
        roots.add(Path::taper({{x * 0.3, 16}, {x * 0.6, 25}, {x, enemyFootDrop - 1}}, 11, 2));
    fillGloom(canvas, roots, 1, pose.flash);

    const auto squashed = canvas.scope();
    squashOntoGround(canvas, pose.squash + 0.04 * wave(pose.cycle));
    const auto body = canvas.placed({-2, 2}, 1, -0.16 * pose.charge);
    drawShooterThorns(canvas, pose);
    drawShooterSnout(canvas, pose);
    fillGloom(canvas, Path::circle({}, 23 + 2 * pose.charge), 2.2, pose.flash);
    drawShooterEye(canvas, pose);
}

EnemyPose hurtPose(double t)
{
    // Both main bumps begin before 0, so the very first frame is already flattened and bright. The
    // small negative one makes the enemy overshoot into tall before it settles.
    return {.squash = 0.55 * bump(-0.2, 0.75, t) - 0.05 * bump(0.7, 1, t), .flash = 0.8 * bump(-0.3, 0.9, t)};
}

EnemyPose spittingPose(double t)
{
    // The charge builds until 0.8, holds until 0.88 and then drops. The drop would last until
    // 1.04, so at t = 1 a quarter of the charge is left, and the squash ends near -0.065,
    // stretched tall by the spit.
    const double charge = smoothRamp(0, 0.8, t) * (1 - ramp(0.88, 1.04, t));
    return {.squash = 0.14 * charge + 0.02 * charge * wave(6 * t) - 0.1 * ramp(0.88, 1, t), .charge = charge};
}

void drawEnemyFreed(Canvas& canvas, double t, const Enemy& enemy)
{
    constexpr Point creature{0, 12};
    canvas.layer(1 - smoothRamp(0.3, 0.6, t), [&] {
        const auto shrinking = canvas.placed(creature, 1 - 0.6 * smoothRamp(0.15, 0.6, t), 0.07 * wave(5 * t));
        // Together with placed(), this makes the creature shrink and shake about its own middle;
        // without it, the picture would sit 12 units too low.
        canvas.translate(-creature);
        enemy(canvas, {.flash = smoothRamp(0, 0.4, t)});
    });

    // The fixed seed gives each puff the same reach in every frame, so the smoke moves smoothly.
    // The square root sends it out fast at first: at a boil of 0.25 a puff has covered half its
    // way.
    Random random(3);
    const double boil = ramp(0.15, 1, t);
    for (int puff = 0; puff < 10; ++puff) {
        const Point drift = polar(tau * puff / 10, 18 + random.between(12, 28) * std::sqrt(boil));
        const Path smoke = Path::circle({drift.x, 6 + drift.y * 0.7 - 12 * boil}, 10 * bump(0, 1, std::sqrt(boil)));
        canvas.softFill(smoke, palette::violet.faded(0.8 * (1 - boil)), 1.5);
    }

    const auto freed = canvas.placed(creature);
    canvas.glow({}, 34 * smoothRamp(0.2, 0.6, t), palette::gold.faded(0.8));
    canvas.glow({}, 24 * smoothRamp(0.2, 0.7, t), palette::white);
    drawBurst(canvas, ramp(0.3, 1, t), 44, palette::gold, 11);
}

} // namespace kivo::content
