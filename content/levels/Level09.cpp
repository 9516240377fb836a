#include "levels/Levels.h"

// The storm tower, climbed from the sea to the roof, in and out through its walls. Three of them have to be broken,
// each with less help than the last. The boss wants nearly every firefly, so all lie on the way, and every storey has
// a way back down.
namespace kivo::content::levels {
namespace {

// The tower's faces, above its wide foot and below its narrow crown.
constexpr double west = -38;
constexpr double east = 52;
constexpr double wallThickness = 6;

/// A floor that juts out of the tower as far as `tip`, on a corbel.
void balcony(Level& level, double face, double tip, double top)
{
    const double inwards = tip < face ? 2 : -2;
    level.solid({{face + inwards, top},
                 {tip, top},
                 {tip, top - 2},
                 {face - 2 * inwards, top - 4},
                 {face, top - 9},
                 {face + inwards, top - 9}});
}

void westWall(Level& level, double bottom, double top)
{
    level.block({west, bottom, west + wallThickness, top});
}

void eastWall(Level& level, double bottom, double top)
{
    level.block({east - wallThickness, bottom, east, top});
}

/// Stepping stones to the walled-up gate, and a cannon that already points at it.
void causeway(Level& level)
{
    level.ground(craggy({{-120, -166},
                         {-115, -167},
                         {-112, -188},
                         {-92, -188},
                         {-90, -201},
                         {-86, -201},
                         {-85, -190},
                         {-74, -190},
                         {-73, -201},
                         {-68, -201},
                         {-66, -191.3},
                         {78, -191.3},
                         {82, -201},
                         {104, -202}}));
    level.water(-93, -65, -195);
    level.water(78, 106, -195);
    level.start({-105, -188});
    level.decor(Prop::SignRight, {-98, -188}, 4.5);
    level.fireflies(arc({-91, -181}, {-82, -183}, 3, 3));
    level.fireflies(arc({-72, -182}, {-64, -184}, 2.5, 3));

    level.cannon({-53, -184}, 10);
    level.fireflies(line({-46, -183}, {-40, -182.7}, 2));
}

/// The second wall has only a magnet before it, and the aim is the player's.
void hall(Level& level)
{
    level.block({70, -192, 78, -104});
    level.solid({{-52, -162.6},
                 {-24, -162.6},
                 {4, -149.5},
                 {41, -149.5},
                 {41, -153},
                 {33, -158},
                 {6, -160},
                 {-12, -167},
                 {-38, -168},
                 {-52, -165}});
    level.fireflies(level.overFloor({-8, -191}, 7, 4));
    level.walker({32, -191}, 16);

    level.magnets({{46, -182}, {61, -168}, {60, -149}});
    level.magnet({47, -137}).red().launches(52);
    level.fireflies(line({51, -176}, {56, -171}, 2));
    level.fireflies(line({61, -162}, {60.5, -155}, 2));
    level.fireflies(line({56, -143}, {52, -139}, 2));
    level.fireflies(line({41, -138.5}, {37, -140}, 2));
}

/// Down under the hanging stair, out of the tower and up its west face.
void undercroft(Level& level)
{
    level.fireflies(level.overFloor({8, -149.5}, -10, 4));
    level.fireflies(level.overFloor({-30, -162.6}, -44, 3));

    level.ledge(-90, -64, -162);
    level.magnets({{-60, -153}, {-78, -145}, {-80, -126}});
    level.fireflies(arc({-66, -149}, {-73, -146}, 0.5, 2));
    level.fireflies(line({-78.5, -139}, {-79.5, -132}, 2));
    level.fireflies(arc({-74, -124.5}, {-66, -125.5}, 0.8, 3));
}

/// The stair stands too high to mount. Hanging on its magnet brings it down, and it rises again with Kivo on it.
void stair(Level& level)
{
    balcony(level, west, -68, -129);
    level.block({west, -142, -32.7, -129});
    level.magnet({-46, -119}).pin(22).launches(18);
    level.fireflies(line({-27, -109}, {10, -94}, 8));

    level.solid({{13.7, -108.7}, {30, -102.7}, {80, -102.7}, {80, -107}, {70, -112}, {36, -117}, {13.7, -117}});
}

/// A rail back over the stair, and a cannon that has to be fired just as it faces the third wall.
void gallery(Level& level)
{
    westWall(level, -100, 17);
    balcony(level, east, 86, -80.7);
    level.block({26, -86, east, -80.7});

    const Points rail = smooth({{40, -94}, {24, -91}, {8, -84}, {-10, -88}, {-22, -82}, {-24, -72}});
    level.rail(rail);
    level.fireflies(along(rail, 9));

    level.magnets({{-23, -60}, {-6, -54}});
    level.fireflies(arc({-17, -56}, {-12, -54.5}, 0, 2));
    level.fireflies(arc({0, -55}, {6, -58}, 0.5, 2));
    level.cannon({13, -63}, 90).turns(-80);
}

/// Out in the storm, a magnet that sets off along its track once it carries Kivo.
void hoist(Level& level)
{
    const Points track = smooth({{75, -71}, {87, -65}, {91, -53}, {83, -45}, {85, -35}, {74, -28}});
    level.magnet(track.front()).travels({track.begin() + 1, track.end()}, 6);
    level.fireflies(along(track, 11));
}

/// A guard on the floor, and above it magnets that never rest.
void clockwork(Level& level)
{
    level.block({west, -45, east, -38});
    balcony(level, east, 65, -38);
    eastWall(level, -20, 56.5);
    level.fireflies(level.overFloor({54, -38}, 30, 4));
    level.spider({-6, -38}, 16);

    level.magnet({-22, -28});
    level.magnet({-20, -11}).red().pin(4).shuttles({0, -11}, 3);
    level.fireflies(line({-15, -11}, {0, -11}, 4));
    level.ledge(14, 48, -16, 5);
    level.fireflies(level.overFloor({22, -16}, 30, 2));

    level.magnet({38, -7});
    level.magnet({36, 8}).red().pin(5).shuttles({36, 25}, 2.5);
    level.fireflies(line({36, 13}, {36, 25}, 3));
}

/// A shooter bars the way to a very fast rail, which swings far out over the sea.
void watch(Level& level)
{
    level.block({west, 11, 26, 17});
    balcony(level, west, -70, 17);
    westWall(level, 35, 56.5);
    level.shooter({-14, 17});
    level.fireflies(level.overFloor({-24, 17}, -42, 4));

    const Points rail = smooth({{-54, 26}, {-74, 22}, {-94, 30}, {-98, 48}, {-84, 62}, {-66, 66}, {-54, 65}});
    level.rail(rail).red().runs(25).pin(38);
    level.fireflies(along(rail, 14));
}

/// Magnets that come and go like the lightning, then one last shot up to the roof.
void crown(Level& level)
{
    level.block({west, 50, east, 56.5});
    balcony(level, west, -48, 56.5);
    westWall(level, 76, 122);
    level.block({32, 56, 38, 87.5});
    level.block({32, 104, 38, 122});
    level.block({14, 83, 38, 87.5});
    balcony(level, 38, 60, 87.5);
    level.solid({{37, 56}, {37, 78}, {east, 56}});
    level.fireflies(level.overFloor({-14, 56.5}, -2, 3));

    level.magnet({10, 66});
    level.magnet({-6, 76}).red().timed(4, 1.5);
    level.magnet({-20, 89}).timed(4, 1.5);
    level.magnet({-2, 98}).red();
    level.fireflies(line({4, 71}, {-1, 74.5}, 2));
    level.fireflies(line({-11, 82}, {-16, 86.5}, 2));
    level.fireflies(line({-14, 93.5}, {-8, 96.5}, 2));
    level.fireflies(level.overFloor({24, 87.5}, 42, 4));

    level.cannon({54, 95}, 110).pin(8).fires(64);
    level.fireflies({{51, 103}, {48, 111}, {44.5, 119}, {41, 126}, {36, 132}});
}

/// Wide enough to catch whatever the lightning knocks out of Kivo's hands, and Kivo too.
void roof(Level& level)
{
    level.solid(
        {{-40, 125}, {-36, 125}, {-36, 122}, {35, 122}, {35, 124}, {38, 124}, {38, 112}, {west, 112}, {-40, 118}});
    level.fireflies(level.overFloor({22, 122}, 14, 3));
    level.magnet({-21, 132}).pin(2);
    level.magnet({21, 132}).red().pin(3);
    level.exit({-29, 125.5});
}

} // namespace

void layOutLevel9(Level& level)
{
    level.bounds({.left = -120, .bottom = -204, .right = 104, .top = 158});
    level.interior({{west + 2, -192},
                    {west + 2, 116},
                    {36, 116},
                    {36, 54},
                    {east - 2, 54},
                    {east - 2, -106},
                    {74, -106},
                    {74, -192}});
    causeway(level);
    hall(level);
    undercroft(level);
    stair(level);
    gallery(level);
    hoist(level);
    clockwork(level);
    watch(level);
    crown(level);
    roof(level);

    // The game adds two more, either side of the stair, and wants the crown's to be the second of these.
    for (const Point post : Points{{62, -80.7}, {-26.62, 56.5}, {42, -38}, {27, 122}})
        level.checkpoint(post);
}

} // namespace kivo::content::levels
