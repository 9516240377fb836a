#include "levels/Levels.h"

// The giant flower's cavern, a figure of eight with the flower at its knot. Each wing leads out along the floor and
// home under the roof, by magnets that will not keep still: ferries in the west, wheels in the east. The flower wants
// every firefly, so either wing can be gone round again and again.
namespace kivo::content::levels {
namespace {

constexpr double floorHeight = -12;
constexpr double waterHeight = -16;
constexpr double flowerX = 32.2;

/// All ferries take the same time one way, so those that meet once meet every time.
constexpr double ferrySeconds = 3.5;

Points lakeBed(double left, double right)
{
    return smooth(
        {{left, floorHeight}, {left + 3, -20}, {(left + right) / 2, -24}, {right - 3, -20}, {right, floorHeight}});
}

void shell(Level& level)
{
    level.ground(join({craggy({{-170, 70}, {-160, 52}, {-164, 20}, {-161, -4}}), lakeBed(-158, -116), lakeBed(-80, -52),
                       lakeBed(108, 166), craggy({{212, floorHeight}, {218, 6}, {220, 30}, {219, 48}, {226, 70}})}));
    level.water(-160, -114, waterHeight);
    level.water(-82, -50, waterHeight);
    level.water(106, 168, waterHeight);

    level.ceiling(craggy(smooth({{-170, 44}, {-146, 52}, {-116, 48}, {-76, 58}, {-38, 57}, {-12, 52}, {4, 56}})));
    level.ceiling(craggy(smooth({{60, 54}, {84, 47}, {112, 50}, {140, 60}, {172, 62}, {200, 56}, {226, 46}})));
}

/// The exit hangs over the flower, open but out of reach until the wreath of magnets wakes. The dome's walls keep
/// every other magnet from it.
void dome(Level& level)
{
    const Points wall = craggy(
        join({smooth({{-9, 72}, {-5, 44}, {-6, 16}, {-9, 3}, {-3, -1}, {2, 4}, {0, 16}, {4, 32}, {14, 43}, {24, 48}}),
              {{22, 72}}}));
    Points mirrored;
    for (const Point point : wall)
        mirrored.push_back({2 * flowerX - point.x, point.y});
    level.solid(wall);
    level.solid(mirrored);

    int slot = 12;
    for (const Point leaf : Points{{13, -2}, {8.5, 13}, {15, 28}}) {
        level.magnet(leaf).pin(slot++);
        level.magnet({2 * flowerX - leaf.x, leaf.y}).red().pin(slot++);
    }
    level.exit({35.21, 34.6});

    level.start({20, floorHeight});
    level.checkpoint({44, floorHeight});
    level.decor(Prop::SignLeft, {6, floorHeight}, 4.5);
}

/// The first ferry turns round over dry land at both ends. The second only meets a lift, out over the water.
void ferries(Level& level)
{
    level.fireflies(level.overFloor({2, floorHeight}, -22, 3));
    level.checkpoint({-38, floorHeight});
    level.magnet({-48, -2}).shuttles({-83, -2}, ferrySeconds);
    level.fireflies(line({-57, -2}, {-75, -2}, 3));

    level.walker({-106, floorHeight}, -94);

    level.magnet({-134, -2}).red().shuttles({-115, -2}, ferrySeconds);
    level.fireflies(line({-123, -2}, {-131, -2}, 2));
    level.magnet({-150, -2}).shuttles({-150, 35}, ferrySeconds);
    level.fireflies(line({-150, 8}, {-150, 32}, 4));
}

/// A shooter and a spider, each on its own shelf, then a rail that winds down to the dome's door.
void westGallery(Level& level)
{
    level.ledge(-141, -88, 27, 10);
    level.checkpoint({-133, 27});
    level.shooter({-101, 27});

    level.magnet({-88, 37}).red().shuttles({-62, 45}, ferrySeconds);
    level.fireflies(line({-80, 39.5}, {-66, 43.8}, 3));
    level.ledge(-64, -19, 33);
    level.spider({-32, 33}, -46);

    const Points rail = smooth({{-16, 39}, {-11, 32}, {-15, 22}, {-29, 19}, {-37, 13}, {-33, 6}, {-25, 4}});
    level.rail(rail).runs(22);
    level.fireflies(along(rail, 7));
}

/// Two magnets on opposite spokes. Negative seconds turn it clockwise.
void wheel(Level& level, Point hub, double radius, double seconds)
{
    level.magnet(hub + Point{radius, 0}).orbits(hub, seconds);
    level.magnet(hub - Point{radius, 0}).red().orbits(hub, seconds);
}

/// Two wheels mesh like gears over the lake. The great wheel behind the shooter lifts Kivo to the roof.
void mill(Level& level)
{
    level.decor(Prop::SignRight, {58, floorHeight}, 4.5);
    level.fireflies(level.overFloor({62, floorHeight}, 72, 2));
    level.walker({96, floorHeight}, 84).walks(5);
    level.checkpoint({103, floorHeight});

    wheel(level, {119, 0}, 9, -6);
    level.fireflies(bend({119, 0}, 9, 150, 50, 4));
    level.fireflies({{136, 2}});
    wheel(level, {153, 0}, 9, 6);
    level.fireflies(bend({153, 0}, 9, 210, 310, 4));

    level.checkpoint({171, floorHeight});
    level.shooter({203, floorHeight});
    wheel(level, {196, 17}, 17, 10);
    level.fireflies(bend({196, 17}, 17, -70, 70, 8));
}

/// The game adds the three magnets between these shelves, two of them timed. The lower one catches whoever they drop.
void eastGallery(Level& level)
{
    level.ledge(146, 187, 39, 7);
    level.checkpoint({182, 39});
    level.spider({156, 39}, 169).walks(5);

    level.fireflies({{143, 46}, {134, 42}, {122, 36}});
    level.ledge(79, 144, 23, 8);
    level.solid({{79, 26}, {108, 26}, {112, 23}, {112, 21}, {84, 21}, {79, 23}});
    level.shooter({84, 26});
    level.fireflies(line({76, 24}, {76, 4}, 5));
}

} // namespace

void layOutLevel7(Level& level)
{
    level.bounds({.left = -170, .bottom = -30, .right = 226, .top = 66});
    shell(level);
    dome(level);
    ferries(level);
    westGallery(level);
    mill(level);
    eastGallery(level);
}

} // namespace kivo::content::levels
