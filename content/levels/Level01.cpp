#include "levels/Levels.h"

// Dawn in the meadow. It teaches one thing at a time, and each where failing costs nothing: walking, jumping, being
// caught by a magnet and launching from it. Only the last chain has water under it.
namespace kivo::content::levels {
namespace {

/// Flat, because jumping is locked at first; then two steps to jump up.
void meadow(Level& level)
{
    level.ground(join({craggy({{-80, 22}, {-73, 21}, {-70, 9}, {-67, -6}}),
                       smooth({{-36, -6}, {-30, -5.6}, {-24, -4.6}, {-19, -4.4}}),
                       {{-18.4, -0.5}, {-5, -0.5}, {-4.4, 4}, {12, 4}}}));
    level.start({-54, -6});
    level.creature({-45, -6});
    level.creature({-24, -4});
    level.creature({-11, 0});
    level.decor(Prop::Tree, {-61, -6}, 25);
    level.decor(Prop::SignRight, {-38, -6}, 4.5);
}

/// The cliff beyond is too high to jump. A miss ends in the dell, with a step back out of it.
void dell(Level& level)
{
    level.ground(join({{{11, 4}, {13, 4}, {13.8, 0}, {18, -0.4}},
                       smooth({{18.8, -3}, {25, -3.8}, {32, -3}}),
                       craggy({{35, -2.5}, {36, 8}, {34.5, 17}, {64, 17}, {63, 8}, {66, -30}})}));
    level.magnet({24.68, 10.26}).pin(2).launches(46);
    level.creature({6, 4});
    level.decor(Prop::SignUp, {31, -3}, 4.5);

    level.checkpoint({50, 17});
    level.creature({42, 17});
}

/// Aiming from one magnet to the next, with an island to rest on.
void lake(Level& level)
{
    level.magnets({{73, 24}, {91, 27}});
    level.ledge(100, 120, 19);
    level.checkpoint({110, 19});
    level.magnets({{129, 26}, {146, 31}, {163, 28}});

    level.ground(smooth({{60, 2}, {80, -3}, {110, -1}, {140, -4}, {176, 1}}));
    level.water(62, 176, 7);
}

void hilltop(Level& level)
{
    level.ground(
        join({craggy({{170, -30}, {174, 8}, {172, 21}}), smooth({{184, 21}, {192, 22}, {200, 23.6}, {207, 24}}),
              craggy({{222, 24}, {225, 36}, {224, 46}, {232, 47}})}));
    level.creature({190, 22});
    level.creature({215, 24});
    level.decor(Prop::Tree, {218, 24}, 22);
    level.exit({206, 27.5});
}

} // namespace

void layOutLevel1(Level& level)
{
    level.bounds({.left = -80, .bottom = -25, .right = 232, .top = 56});
    meadow(level);
    dell(level);
    lake(level);
    hilltop(level);
}

} // namespace kivo::content::levels
