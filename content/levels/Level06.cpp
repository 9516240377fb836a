#include "levels/Levels.h"

// One great circuit of a canyon: down the west wall, along the river, up the east wall and back through the sky, so
// that whatever was missed comes round again. It teaches the spider and the timed magnet, each first on dry ground.
namespace kivo::content::levels {
namespace {

/// They all keep the same beat, so that two in a row are on together.
void timedMagnet(Level& level, Point at)
{
    level.magnet(at).red().timed(4.5, 2);
}

void railWithFireflies(Level& level, const Points& stops, double speed, int fireflies)
{
    const Points route = smooth(stops);
    const Points places = along(route, fireflies + 2);
    level.rail(route).runs(speed);
    level.fireflies({places.begin() + 1, places.end() - 1});
}

/// A rail swings out over the drop and in again under the rim.
void westRim(Level& level)
{
    level.ground(
        join({craggy({{-196, 36}, {-191, 35}, {-190, 24}, {-188, 14}}),
              {{-172, 14}, {-171.5, 10}},
              craggy({{-122, 10}, {-127, 0}, {-129, -21}, {-123, -21}, {-127, -36}, {-124, -48}, {-127, -75}})}));
    level.decor(Prop::DeadTree, {-166, 10}, 17);
    level.start({-151, 10});
    level.decor(Prop::SignRight, {-144, 10}, 4.5);
    level.fireflies(level.overFloor({-139, 10}, -127, 3));
    railWithFireflies(level, {{-117, 15}, {-98, 14}, {-80, 7}, {-78, -5}, {-92, -10}, {-108, -5}, {-124, -4.5}}, 22, 7);
}

/// The first spider has a den with room to bounce in.
void den(Level& level)
{
    level.cave(join({{{-122, -21}, {-183, -21}}, smooth({{-187, -14}, {-181, -3}, {-160, 2}, {-138, 1}, {-120, 2}})}));
    level.checkpoint({-133, -21});
    level.spider({-164, -21}, -150);
    level.fireflies(level.overFloor({-146, -21}, -170, 3));
    level.flower({-177, -21});

    level.cannon({-116, -19}, -55).pin(1);
    level.fireflies({{-111, -26.5}, {-106, -34.5}, {-101, -43.5}});
}

/// The first timed magnet is the only way up the butte, with sand under it.
void beach(Level& level)
{
    level.ground(join({smooth({{-130, -58}, {-116, -60.5}, {-96, -62}, {-78, -61}}),
                       craggy({{-66, -60}, {-64, -51}, {-66, -43}, {-44, -43}, {-46, -52}, {-42, -75}})}));
    level.magnet({-96, -53}).pin(3);
    timedMagnet(level, {-78, -43});
    level.fireflies({{-90, -48.5}, {-85, -45.5}, {-71, -40.5}, {-63, -39.5}});
    level.checkpoint({-54, -43});
}

/// Two timed magnets in a row over the water, and a spider on the bridge beyond.
void river(Level& level)
{
    level.ground(smooth({{-48, -66}, {-20, -70}, {20, -69}, {60, -71}, {100, -67}}));
    level.magnet({-34, -41});
    timedMagnet(level, {-16, -45});
    timedMagnet(level, {2, -47});
    level.fireflies({{-28, -41}, {-22, -42.5}, {-10, -45}, {-4, -45.5}, {8, -48.5}, {13, -51}});

    // The first pier buries the corner of the game's own slab, which would push a passing hero into the floor.
    level.solid(craggy({{9, -54}, {35, -54}, {27, -57}, {22, -62}, {24, -72}, {11, -72}, {13, -61}}));
    level.solid(craggy({{54, -55}, {61, -55}, {59, -62}, {62, -73}, {52, -73}, {55, -62}}));
    level.checkpoint({14, -54});
    level.spider({38, -53}, 28).walks(4.5);
    level.flower({56, -53.5});
    level.cannon({48.5, -47.5}, 59).pin(0);
    level.fireflies({{52.5, -41}, {56, -36}});
}

/// A closed rail, which carries the hero round until it lets go: over the hub, or over the far bank.
void wheel(Level& level)
{
    constexpr Point hub{95, -22};
    level.rail(bend(hub, 23, 270, -82.5, 48)).loops().red().runs(15);
    level.fireflies(ring(hub, 23, 12));
    level.ledge(83, 107, -15, 13);
    level.flower({95, -15});
}

/// The last spider, and then a climb on which most magnets are timed.
void eastWall(Level& level)
{
    level.ground(
        craggy({{92, -75}, {96, -60}, {94, -53}, {164, -53}, {167, -30}, {164, -6}, {168, 18}, {165, 42}, {174, 43}}));
    level.water(-47, 98, -59.5);
    level.checkpoint({112, -53});
    level.fireflies(level.overFloor({118, -53}, 148, 4));
    level.spider({142, -53}, 128).walks(5);

    level.magnet({156, -42});
    timedMagnet(level, {141, -29});
    level.magnet({156, -16});
    timedMagnet(level, {141, -3});
    timedMagnet(level, {154, 12});
    level.fireflies({{151, -36.5}, {146, -32}, {146, -23.5}, {151, -19}, {151, -10.5}, {146, -6}, {147, 5}, {146, 15}});
    level.ledge(114, 141, 13);
    level.checkpoint({133, 13});
    level.flower({122, 13});
}

/// The reward: a long ride with a loop in it and the exit at its end. One more rail closes the circuit.
void skyway(Level& level)
{
    railWithFireflies(level,
                      {{108, 18},
                       {88, 19},
                       {66, 12},
                       {46, 9},
                       {32, 18},
                       {34, 32},
                       {46, 35},
                       {53, 25},
                       {44, 15},
                       {24, 10},
                       {4, 16},
                       {-12, 21}},
                      24, 12);
    level.ledge(-62, -14, 13, 11);
    level.checkpoint({-21, 13});
    level.fireflies(level.overFloor({-27, 13}, -31, 2));
    level.flower({-35, 13});
    level.ledge(-53, -42, 20, 2.5);
    level.exit({-48, 23.5});
    level.rail(smooth({{-67, 18}, {-80, 26}, {-94, 32}, {-110, 32}, {-125, 27}})).red().runs(28);
}

} // namespace

void layOutLevel6(Level& level)
{
    level.bounds({.left = -196, .bottom = -75, .right = 174, .top = 48});
    westRim(level);
    den(level);
    beach(level);
    river(level);
    wheel(level);
    eastWall(level);
    skyway(level);
}

} // namespace kivo::content::levels
