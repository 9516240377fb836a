#include "levels/Levels.h"

// The glacier, in one great loop: up its face, down from the summit by a slide, under it across the melt water, and
// by a second slide up into the cave at its heart. The cave's west mouth opens on the crevasse where the climb began.
namespace kivo::content::levels {
namespace {

constexpr double snowfieldHeight = 35.85;
constexpr double summitHeight = 80;
constexpr double caveFloor = 15.6;

/// The first thorns, in a hollow that any jump clears. The game adds the checkpoint at the brink.
void snowfield(Level& level)
{
    level.ground(join({craggy({{-184, 56}, {-178, 54}, {-175, 30}}),
                       smooth({{-162, 30}, {-152, 30.6}, {-143, 32}}),
                       {{-142, 28}, {-134, 28}, {-133, 32}},
                       smooth({{-112, 32}, {-102, 33.6}, {-94, snowfieldHeight}}),
                       craggy({{-76, snowfieldHeight}, {-78, 28}, {-92, 16}, {-104, -4}, {-108, -26}})}));
    level.start({-168, 30});
    level.decor(Prop::SignRight, {-162, 30}, 4.5);
    level.fireflies(level.overFloor({-158, 30}, -150, 3));
    level.thorns({{-141, 28.4}, {-135, 28.4}});
    level.fireflies(arc({-143, 39}, {-133, 39}, 3, 3));
    level.walker({-110, 32}, -121);
    level.fireflies(level.overFloor({-100, 34}, -84, 4));
    level.decor(Prop::SignUp, {-80, snowfieldHeight}, 4.5);
}

/// The ice itself, which rests on nothing but its east end.
void glacier(Level& level)
{
    level.solid(join({craggy({{-52, caveFloor}, {-38, caveFloor}, {-39, 25}, {-41, 40}, {-36, 54}, {-24, 66}}),
                      craggy({{-18, 72}, {-12, summitHeight}, {14, summitHeight}, {15, 76}, {23, 76}}),
                      craggy({{24, summitHeight}, {72, summitHeight}, {78, 98}, {90, 119}, {104, 108}, {150, 90}}),
                      craggy({{150, -86}, {100, -86}, {96, -36}, {84, -23}, {62, -21}, {34, -27}, {10, -24}}),
                      craggy({{-8, -31}, {-24, -16}, {-36, 2}, {-50, 11}})}));
}

/// A miss drops Kivo down the crevasse to the shelf, from where magnets lead back by the cave's porch.
void climb(Level& level)
{
    level.magnets({{-66, 45}, {-48, 55}, {-54, 72}, {-36, 82}});
    level.fireflies({{-60, 50}, {-55, 53}, {-50, 61}, {-52, 66}, {-48, 77}, {-43, 80}, {-30, 86.5}, {-24, 89}});
    level.magnets({{-65, -1}, {-59, 15}, {-56, 31}});
}

/// Here a cannon throws Kivo into the slide, which loops over the summit and dives down the crevasse.
void summit(Level& level)
{
    level.fireflies(arc({14, 87}, {24, 87}, 3, 3));
    level.thorns({{16, 76.4}, {22, 76.4}});
    level.walker({44, summitHeight}, 34).walks(5);
    level.flower({3, summitHeight});

    level.cannon({54, 87}, 35);
    const Points slide = smooth({{61, 92},
                                 {68, 100},
                                 {65, 109},
                                 {52, 112},
                                 {26, 104},
                                 {2, 101},
                                 {-11, 108},
                                 {-8, 119},
                                 {3, 119},
                                 {5, 109},
                                 {-8, 102},
                                 {-28, 103},
                                 {-52, 99},
                                 {-72, 80},
                                 {-76, 58},
                                 {-70, 34},
                                 {-69, 14},
                                 {-74, -2},
                                 {-77, -7}});
    level.slide(slide).reaches(4);
    level.fireflies(along(slide, 14));
}

/// A last safe shelf, then magnets between the water and the thorns on the glacier's belly.
void meltWater(Level& level)
{
    level.ground(join({craggy({{-112, -26}, {-58, -26}, {-60, -40}, {-54, -66}}),
                       smooth({{-46, -69}, {-20, -70}, {-1, -67}}),
                       {{2, -57}, {62, -57}},
                       smooth({{72, -54}, {86, -45}, {97, -35}}),
                       {{104, -35}}}));
    level.water(-58, 4, -62);
    level.flower({-94, -26});
    level.decor(Prop::SignRight, {-62, -26}, 4.5);

    level.magnets({{-47, -24}, {-32, -39}});
    level.thorns({{-23, -17}, {-8, -31}, {10, -24}});
    level.fireflies({{-53, -18}, {-41, -28}, {-36, -33}, {-25, -42}, {-18, -46}, {-4, -50}});
    level.fireflies(level.overFloor({8, -57}, 18, 3));

    level.flower({50, -57});
    level.shooter({38, -57});
}

/// This time the cannon turns, and Kivo has to hit the slide. Whoever falls down the shaft rolls out to try again.
void shaft(Level& level)
{
    level.cannon({63, -49}, 90).turns(-70).fires(50);
    level.tunnel(smooth({{84, -36}, {90.2, -29.3}, {104, -16}, {116, 0}, {117, 16}, {108, 28}}), 16);
    const Points slide =
        smooth({{72, -45}, {82, -38}, {90.2, -29.3}, {105, -17}, {118, -1}, {120, 15}, {114, 26}, {107, 30}});
    level.slide(slide).reaches(5).pin(19);
    level.fireflies(along(slide, 10));
}

/// The spider's den, a hall floored and roofed with thorns, and the exit on a perch over the way out.
void cave(Level& level)
{
    level.cave(join({{{-44, caveFloor}, {-44, 24.1}},
                     craggy({{-33, 24.1}, {-34, 38}, {-24, 45}, {-2, 43}, {14, 50}}),
                     craggy({{38, 56}, {56, 48}, {76, 46}, {98, 44}, {112, 34}}),
                     {{112, 18}, {58, 18}, {56, 9}, {10, 9}, {8, caveFloor}}}));
    level.magnet({100, 32});
    level.flower({63, 18});
    level.spider({72, 18}, 88);
    level.fireflies(level.overFloor({97, 18}, 93, 2));

    level.thorns({{11, 9.4}, {55, 9.4}});
    level.thorns({{16, 50}, {38, 55.4}, {54, 48.4}});
    level.magnet({52, 27}).red();
    level.magnet({21, 29}).red().timed(4, 1.5);
    level.fireflies({{57, 27}, {48, 33}, {44, 37.5}, {33, 38}, {27, 34}, {14, 27}, {9, 23.5}});
    level.flower({-2, caveFloor});

    level.ledge(-37, -19, 30, 5);
    level.magnet({-11, 29});
    level.decor(Prop::SignUp, {-14, caveFloor}, 4.5);
    level.exit({-27, 33.5});
}

} // namespace

void layOutLevel8(Level& level)
{
    level.bounds({.left = -184, .bottom = -74, .right = 136, .top = 128});
    snowfield(level);
    glacier(level);
    climb(level);
    summit(level);
    meltWater(level);
    shaft(level);
    cave(level);

    // The game takes the first of ours for the cave's, and any east of the crevasse for one more inside it.
    level.checkpoint({101, 18});
    level.checkpoint({-68, -26});
}

} // namespace kivo::content::levels
