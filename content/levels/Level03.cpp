#include "levels/Levels.h"

// The marsh teaches rails, with water as the price of a miss, and brings the first walker. It is a figure of eight
// round the tor: out east over the pools and home through the sky, then west through the grotto and back over its roof.
namespace kivo::content::levels {
namespace {

constexpr double waterLine = 0;
constexpr double bed = -7;
/// Slow enough to enjoy the view.
constexpr double railSpeed = 24;

/// A flat-topped bank, undercut by the water.
void islet(Level& level, double left, double right, double top)
{
    level.ground(join({smooth({{left - 4, bed - 1}, {left + 0.5, -3}, {left + 1, top - 2.5}, {left, top}}),
                       smooth({{right, top}, {right - 1, top - 2.5}, {right - 0.5, -3}, {right + 4, bed - 1}})}));
}

/// A rail with fireflies strung along it.
Coil& garland(Level& level, const Points& route, int fireflies)
{
    const Points beads = along(route, fireflies + 2);
    level.fireflies({beads.begin() + 1, beads.end() - 1});
    return level.rail(route).runs(railSpeed);
}

/// One sheet of water from cliff to cliff, and the tor in the middle, too high to climb from the start.
void basin(Level& level)
{
    level.ground(join({craggy({{-242, 52}, {-235, 50}, {-232, 22}, {-229, 4}, {-226, bed}}),
                       craggy({{380, bed}, {386, 4}, {385, 24}, {389, 50}, {396, 52}})}));
    level.ground(craggy({{-32, bed}, {-27, 8}, {-28, 22}, {-30, 30}, {6, 30}, {2, 20}, {1, 10}, {4, bed}}));
}

/// Three jumps from bank to bank.
void tussocks(Level& level)
{
    islet(level, 0, 42, 4);
    islet(level, 52, 66, 4);
    islet(level, 77, 90, 5);
    islet(level, 101, 138, 5);
    level.start({14, 4});
    level.decor(Prop::SignRight, {21, 4}, 4.5);
    level.fireflies(level.overFloor({26, 4}, 34, 3, 3));
    level.fireflies(arc({42, 10}, {55, 10}, 4, 4));
    level.fireflies(arc({66, 10.5}, {79, 11}, 4, 4));
    level.fireflies(arc({90, 11}, {103, 11}, 4, 4));
    level.flower({112, 5});
}

/// The first rail starts and ends over land. The walker beyond it holds the last three for the flower.
void ferry(Level& level)
{
    level.checkpoint({122, 5});
    garland(level, smooth({{129, 12}, {142, 14}, {158, 7}, {176, 15}, {194, 7}, {209, 12}, {214, 12}}), 12);

    islet(level, 208, 286, 5);
    level.checkpoint({228, 5});
    level.walker({259, 5}, 243);
    level.flower({271, 5});
}

/// One rail throws the hero to the next, which climbs to the sky.
void eastBend(Level& level)
{
    garland(level, smooth({{279, 12}, {290, 12}, {304, 6}, {315, 9}, {320, 12}}), 5).red();
    level.fireflies({{325, 14}});
    garland(level, join({smooth({{329, 13}, {341, 7}, {352, 6}}), bend({356, 25}, 19, -90, 90, 24), {{350, 44}}}), 9);

    level.ledge(306, 346, 36);
    level.checkpoint({320, 36});
}

/// Magnets hand over to a rail that loops the loop.
void skyway(Level& level)
{
    level.magnets({{296, 44}, {276, 47}});
    level.fireflies(arc({291, 46}, {281, 48}, 0.7, 3));
    level.fireflies(line({270, 47.5}, {265, 47}, 2));
    garland(level,
            join({smooth({{261, 46}, {250, 44}, {234, 39}, {222, 38}}), bend({220, 50}, 12, 270, -90, 32),
                  smooth({{218, 38}, {206, 38.8}, {192, 43}, {180, 44}})}),
            10)
        .red();

    level.ledge(142, 180, 36);
    level.checkpoint({154, 36});
}

/// The long ride home, over the tussocks and on to the tor. The third flower opens the exit, so it stands here: the
/// camera's trip grows with the distance between them.
void homeward(Level& level)
{
    garland(level, smooth({{143, 43}, {130, 44}, {104, 29}, {78, 41}, {50, 27}, {22, 36}, {10, 37}}), 7);
    level.flower({-13, 30});
    level.checkpoint({-23, 30});
}

/// Down a low chain, which also leads back up the tor.
void grotto(Level& level)
{
    level.interior(join({craggy({{-62, bed}, {-66, 12}, {-60, 36}}), craggy({{-160, 36}, {-154, 14}, {-158, bed}})}));
    level.solid(join({{{-168, 46}, {-52, 46}},
                      smooth({{-52.5, 43},
                              {-58, 33},
                              {-72, 25},
                              {-92, 26},
                              {-112, 23},
                              {-134, 25},
                              {-154, 27},
                              {-164, 35},
                              {-167.5, 43}})}));
    islet(level, -48, -26, 7);
    islet(level, -138, -98, 4);

    level.magnet({-40.06, 17.36}).pin(26);
    level.magnet({-61, 13}).red();
    level.magnet({-82, 13});
    level.fireflies({{-36, 33}, {-39, 25}});
    level.fireflies(arc({-47, 17.5}, {-55, 15.5}, 0.5, 2));
    level.fireflies(arc({-68, 14.5}, {-76, 14.5}, 0, 2));
    level.fireflies(line({-90, 13}, {-97, 10}, 2));
    level.flower({-113, 4});
    level.checkpoint({-123, 4});
    level.decor(Prop::Mushroom, {-104, 4}, 9);
}

/// A low ride out to the far shore.
void westShore(Level& level)
{
    garland(level, smooth({{-131, 11}, {-142, 11}, {-157, 5}, {-172, 7}, {-184, 11}, {-189, 11}}), 4).red();
    islet(level, -234, -188, 4);
    level.flower({-208, 4});
}

/// A corkscrew up to the grotto's roof, from whose end a jump leads back to the tor.
void roof(Level& level)
{
    garland(level,
            smooth({{-215, 11},
                    {-222, 17},
                    {-220, 28},
                    {-207, 34},
                    {-194, 30},
                    {-193, 21},
                    {-203, 20},
                    {-209, 31},
                    {-203, 45},
                    {-187, 53},
                    {-170, 54}}),
            7);
    level.solid(oval({-118, 47}, 7, 4.5));
    level.fireflies(arc({-128, 53}, {-112, 55}, 3, 4));
    level.flower({-94, 46});
    level.exit({-68, 49.5});
}

} // namespace

void layOutLevel3(Level& level)
{
    level.bounds({.left = -242, .bottom = -16, .right = 396, .top = 74});
    basin(level);
    tussocks(level);
    ferry(level);
    eastBend(level);
    skyway(level);
    homeward(level);
    grotto(level);
    westShore(level);
    roof(level);
    level.water(-196, -44, waterLine);
    level.water(38, 388, waterLine);
}

} // namespace kivo::content::levels
