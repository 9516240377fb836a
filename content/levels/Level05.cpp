#include "levels/Levels.h"

// Across the desert to the sunrise. It teaches the turning cannon over dry sand and the shooter on a level floor, and
// then asks for both over water. Every stretch can be crossed in either direction.
namespace kivo::content::levels {
namespace {

/// Slow enough to be fired by eye, and weak enough to land in view.
Cannon& turningCannon(Level& level, Point at, double degreesPerSecond)
{
    return level.cannon(at, 90).turns(degreesPerSecond).fires(46);
}

/// A fixed cannon throws the hero over the first dunes.
void dunes(Level& level)
{
    level.ground(join({craggy({{-275, 30}, {-269, 29}, {-267, 14}, {-264, 2}}),
                       smooth({{-244, 2}, {-232, 2.6}, {-221, 6}, {-210, 5}, {-197, 9}, {-186, 13}, {-179, 14}}),
                       {{-177.5, 8}, {-155, 7}}}));
    level.start({-254, 2});
    level.decor(Prop::Cactus, {-260, 2}, 13);
    level.decor(Prop::SignRight, {-246, 2}, 4.5);
    level.cannon({-238, 6}, 40).fires(54);
    level.fireflies(along(smooth({{-229, 12.8}, {-218, 18.7}, {-207, 21}, {-196, 18.6}, {-188, 17}}), 6));
    level.fireflies(line({-183, 17}, {-176, 21}, 2));

    level.magnet({-168, 22}).pin(26);
    level.fireflies(arc({-161, 27}, {-146, 26}, 2, 3));
}

/// The first turning cannon stands in a dry bowl, where a bad shot only has to be tried again.
void bowl(Level& level)
{
    level.ground(join({craggy({{-159, -45}, {-157, 10}, {-159, 22}, {-134, 22}, {-135, 16}, {-132, 10}}),
                       smooth({{-126, 8}, {-119, 7.6}, {-110, 8.4}}),
                       craggy({{-105, 10}, {-103, 16}, {-105, 22}, {-87, 22}, {-87, -45}})}));
    level.checkpoint({-141, 22});
    turningCannon(level, {-120, 13}, -55);
    level.fireflies(line({-120, 19}, {-120, 28}, 3));
    level.magnet({-120, 34}).red();
    level.fireflies(arc({-113, 33}, {-100, 26.5}, 1, 3));
    level.flower({-94, 22});
}

/// A giant's stair leads down into the temple.
void stair(Level& level)
{
    for (int step = 1; step <= 5; ++step) {
        const double right = -87 + 8.0 * step;
        const double top = 22 - 7.3 * step;
        level.block({right - 9, -45, right, top});
        level.fireflies({{right - 3.5, top + 3}});
    }
}

/// The first shooter has a bare floor in front of it. Behind it a cannon fires up the shaft to the roof.
void temple(Level& level)
{
    level.interior(Area{-39, -23, 13, 14.5}.corners());
    level.block({-48, -45, 12, -22});
    level.solid({{-42, -1}, {-41, 26}, {-43, 27}, {-43, 30}, {-34, 30}, {-34, 27}, {-36, 26}, {-35, -1}});
    level.block({-37, 13.5, 0.6, 16.48});
    level.block({-37, -1, -23, 1.5});
    level.checkpoint({-41, -22});
    level.fireflies({{-34, -19}});
    level.decor(Prop::Column, {-33, -22}, 17);
    level.shooter({-7, -22});

    level.magnets({{-17, -10}, {-8, 4}});
    level.fireflies({{-14, -5}, {-11, -1}, {-13, 4.5}, {-18, 4.5}, {-22.5, 4.5}, {-27, 4.5}});
    level.flower({-30, 1.5});

    level.cannon({4.27, -19.2}, 90).pin(0).fires(68);
    level.fireflies(line({4.3, -9}, {4.3, 15}, 4));
    level.magnet({4.3, 26}).red();
    level.walker({-30, 16.5}, -18);
    level.fireflies(level.overFloor({-31, 16.5}, -7, 4));
    level.decor(Prop::Column, {-12, 16.5}, 10);
}

/// A turning cannon again, now with an island to hit and a shooter on it. The low magnet is the way back.
void oasis(Level& level)
{
    level.ground(join({{{10, -22}, {10, 16.5}, {23, 16.5}, {23, 9.5}, {31, 9.5}, {31, 2.5}},
                       craggy({{40, 2.5}, {39, -8}, {43, -19}}),
                       smooth({{50, -21}, {58, -18}, {62, -9}}),
                       {{63, -7}, {100, -7}},
                       smooth({{101, -12}, {106, -20}, {120, -22}, {138, -18}})}));
    level.checkpoint({17, 16.5});
    level.fireflies({{27, 12.5}, {35, 5.5}});
    turningCannon(level, {47, 4.5}, -60).fires(38);
    level.fireflies({{54, 6}, {61, 5.5}, {67, 4}, {73, 0.5}});
    level.magnet({55, -5.5});

    level.decor(Prop::Tree, {68, -7}, 19);
    level.flower({85, -7});
    level.shooter({96, -7});
}

/// Under the last mesa, a shooter guards a flower.
void grotto(Level& level)
{
    level.ground(join({craggy({{132, -45}, {135, -14}, {134, -8}, {149, -8}, {148, 14}, {151, 24}, {148, 33}}),
                       {{178, 33}, {178.5, 37}},
                       craggy({{196, 37}, {198, 48}, {197, 58}, {204, 59}})}));
    level.cave(join({{{146, -8}, {188, -8}}, smooth({{191, -3}, {187, 6}, {172, 10}, {158, 7}, {146, 5}})}));
    level.water(38, 136, -10.5);

    turningCannon(level, {107, -1}, -65);
    level.fireflies(line({112, -1.5}, {120, -4}, 3));
    level.checkpoint({143, -8});
    level.fireflies(level.overFloor({152, -8}, 176, 5));
    level.flower({168, -8});
    level.shooter({183, -8});
}

/// From the water to the top of the mesa without touching the ground.
void summit(Level& level)
{
    level.fireflies({{121, 1}, {118.5, 5}});
    turningCannon(level, {115, 10}, 65);
    level.fireflies(line({119, 14}, {127, 19.5}, 3));
    level.fireflies(line({135.5, 27}, {141, 35}, 3));
    level.magnet({144, 40});
    level.fireflies({{152, 38.5}});
    level.fireflies(level.overFloor({160, 33}, 174, 3));
    level.flower({171, 33});
    level.decor(Prop::Column, {181, 37}, 13);
    level.decor(Prop::Column, {194, 37}, 13);
    level.exit({187.5, 40.5});
}

} // namespace

void layOutLevel5(Level& level)
{
    level.bounds({.left = -275, .bottom = -38, .right = 204, .top = 66});
    dunes(level);
    bowl(level);
    stair(level);
    temple(level);
    oasis(level);
    grotto(level);
    summit(level);
}

} // namespace kivo::content::levels
