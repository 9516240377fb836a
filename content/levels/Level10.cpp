#include "levels/Levels.h"

// The pale world: one great circuit, clockwise round the spot where the black hole will open, with a guarded flower at
// each corner. Every side brings back something learnt before and holds about a flower's worth of fireflies. The
// circuit closes, so whatever was missed comes round again.
namespace kivo::content::levels {
namespace {

// The floors under the four flowers, which stand where the game puts their guards.
constexpr double terraceFloor = 95.9;
constexpr double summitFloor = 146.2;
constexpr double vaultFloor = -118.2;
constexpr double shoreFloor = -117.2;

/// Land torn from the world: flat on top, with a root of rock hanging `depth` below.
void isle(Level& level, double left, double right, double top, double depth)
{
    const auto under = [&](double across, double down) {
        return Point{left + (right - left) * across, top - depth * down};
    };
    level.solid(
        craggy({under(0, 0), under(1, 0), under(0.97, 0.22), under(0.82, 0.42), under(0.74, 0.72), under(0.64, 0.56),
                under(0.48, 1), under(0.36, 0.62), under(0.26, 0.7), under(0.16, 0.36), under(0.03, 0.2), under(0, 0)},
               0.6));
}

/// An empty ring of magnets, for the ending to swallow.
void eye(Level& level)
{
    constexpr Point centre{0, 10};
    isle(level, -34, 34, -7, 24);
    level.start({-6, -7});
    level.exit({29, -3.5});
    level.decor(Prop::Column, {-25, -7}, 15);
    level.decor(Prop::Column, {23, -7}, 15);

    level.magnets(bend(centre, 17, -25, 205, 5));
    level.fireflies(level.overFloor({2, -7}, 8, 2));
    level.fireflies(bend(centre, 16, 4, 119, 3));
    level.magnet({-35, 26});
    level.fireflies({{-25, 25}});
}

/// A rail, then magnets that come and go, over a shelf that catches every miss.
void ascent(Level& level)
{
    isle(level, -100, -44, 21, 17);
    isle(level, -156, -94, 21, 21);
    level.checkpoint({-54, 21});

    const Points rail = smooth({{-70, 30}, {-88, 33}, {-108, 30}, {-126, 37}, {-128, 51}, {-116, 57}, {-104, 57}});
    level.rail(rail).red();
    level.fireflies(along(rail, 6));

    level.magnet({-93, 55.5});
    level.magnet({-108, 71}).red().timed(4, 1.5);
    level.magnet({-128, 73}).timed(4, 1.5);
    level.magnets({{-145, 83}, {-143, 101}});
    level.fireflies({{-100, 64.5}, {-118, 73.5}, {-137, 79}});
}

/// The first guard and its carriers stand still, in a row across the path.
void terrace(Level& level)
{
    isle(level, -134, -60, terraceFloor, 15);
    level.checkpoint({-127, terraceFloor});
    level.flower({-85.7, terraceFloor});
    level.decor(Prop::SignRight, {-66, terraceFloor}, 4.5);
}

/// A magnet that ferries Kivo, then two turning cannons. The land below leads back to both.
void crossing(Level& level)
{
    isle(level, -58, -2, 88, 16);
    isle(level, 6, 88, 90, 22);
    level.magnet({36, 100}).red().launches(44);

    const Points track = smooth({{-54, 104}, {-44, 114}, {-33, 105}, {-22, 103}, {-16, 113}, {-7, 117}});
    level.magnet(track.front()).travels({track.begin() + 1, track.end()}, 6);
    level.fireflies(along(track, 8));

    isle(level, 0, 24, 109, 9);
    level.checkpoint({9, 109});
    level.fireflies(level.overFloor({14, 109}, 20, 2));

    level.cannon({29, 117}, 90).turns(-70).fires(48);
    level.cannon({51, 128}, 180).red().turns(70).fires(38);
    level.fireflies(arc({36, 122}, {44, 126}, 0, 2));
}

/// The second guard's carriers sweep its island from end to end, so it is fought from a magnet overhead.
void summit(Level& level)
{
    isle(level, 58, 92, 134, 13);
    level.checkpoint({66, 134});
    level.fireflies(level.overFloor({71, 134}, 76, 2));
    level.magnets({{80, 144}, {93, 162}});
    level.fireflies({{85.5, 154}});

    isle(level, 88, 128, summitFloor, 20);
    level.flower({105.4, summitFloor});
}

/// All the height is given back at once: down a rail, then fired through the needle on a slide.
void plunge(Level& level)
{
    const Points rail = smooth(
        {{134, 153}, {149, 148}, {156, 132}, {146, 116}, {124, 110}, {106, 101}, {100, 86}, {108, 73}, {118, 69}});
    level.rail(rail).runs(26);
    level.fireflies(along(rail, 7));

    level.solid(craggy({{104, 60},
                        {168, 60},
                        {165, 30},
                        {152, 8},
                        {154, -12},
                        {163, -28},
                        {160, -44},
                        {139, -44},
                        {126, -30},
                        {110, -16},
                        {106, 12},
                        {112, 34},
                        {105, 50},
                        {104, 60}},
                       1.4));
    const Points chute =
        smooth({{152, 50}, {150, 36}, {138, 24}, {125, 12}, {123, -4}, {133, -17}, {146, -27}, {150, -38}, {150, -46}});
    level.tunnel(join({{{152, 57}}, chute}), 9);
    level.carve(oval({152, 60}, 5.5, 4));
    level.checkpoint({138, 60});
    level.cannon({152, 58}, -90);
    level.slide(chute);
    level.fireflies(along(chute, 5));
    level.cannon({150, -54}, 170).red().fires(42);
}

/// Back under the landing and over the vault's roof of thorns.
void briars(Level& level)
{
    isle(level, 100, 134, -62, 10);
    level.checkpoint({114, -62});
    level.magnets({{92, -66}, {101, -83}, {123, -85}, {146, -90}});
    level.fireflies({{112, -82.5}, {134, -85.5}, {150, -104}});
}

/// The third guard is fought through a lattice, and the way out is a door that will not wait for long.
void vault(Level& level)
{
    level.ground(join({craggy({{68, -156}, {72, -136}, {71, vaultFloor}}),
                       craggy({{160, vaultFloor}, {163, -104}, {162, -92}, {170, -90}})}));
    level.interior({{87, vaultFloor - 1}, {87, -98}, {137, -98}, {137, vaultFloor - 1}});
    level.solid(craggy({{82, -96}, {139, -96}, {138, -100}, {94, -101}, {91, -108.2}, {84, -108.2}, {82, -96}}, 0.5));
    level.thorns({{84, -95.5}, {137, -95.5}});
    level.lattice({136, vaultFloor, 137.5, vaultFloor + 6});
    level.checkpoint({153, vaultFloor});
    level.flower({120.6, vaultFloor});

    level.magnet({99, -108.5}).launches(30).opens({.foot = {87.5, vaultFloor}});
    level.checkpoint({77, vaultFloor});
    level.fireflies(level.overFloor({84, vaultFloor}, 74, 3));
}

/// Low over the water, from the game's own magnet to a wheel, an islet and two last timed magnets.
void mere(Level& level)
{
    level.ground(smooth({{-52, -148}, {-20, -152}, {20, -151}, {50, -152}, {74, -148}}));
    level.fireflies({{62, -122}, {45, -129}});
    level.magnet({36, -127}).red();
    level.magnet({24, -124}).orbits({17, -124}, 8).reaches(9);
    level.fireflies(ring({17, -124}, 7, 4));

    level.solid(craggy({{-16, -154}, {-12, -140}, {-15, -129}, {4, -129}, {1, -141}, {5, -154}}));
    level.checkpoint({-5, -129});
    level.magnet({-20, -120}).red();
    level.magnet({-36, -111}).timed(3, 1.5);
    level.fireflies({{-11, -126.5}, {-28, -114}});
}

/// The last guard's carriers wheel about it, and a throw has to slip between them or meet one.
void shore(Level& level)
{
    level.ground(join({craggy({{-160, -98}, {-124, -100}, {-120, shoreFloor}, {-69, shoreFloor}}),
                       craggy({{-67, -112}, {-44, -112}, {-46, -130}, {-42, -156}})}));
    level.water(-47, 73, -144);
    level.checkpoint({-49, -112});
    level.fireflies(level.overFloor({-53, -112}, -61, 3));
    level.flower({-81.7, shoreFloor});

    // The way home, for whoever has left something undone.
    level.rail(smooth({{-108, -107}, {-114, -90}, {-102, -70}, {-76, -56}, {-58, -34}, {-52, -10}, {-42, 0}, {-35, 0}}))
        .red()
        .runs(36);
}

} // namespace

void layOutLevel10(Level& level)
{
    level.bounds({.left = -156, .bottom = -156, .right = 168, .top = 180});
    eye(level);
    ascent(level);
    terrace(level);
    crossing(level);
    summit(level);
    plunge(level);
    briars(level);
    vault(level);
    mere(level);
    shore(level);
}

} // namespace kivo::content::levels
