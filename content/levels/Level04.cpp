#include "levels/Levels.h"

// The chase: one long run to the right, by cannons and by rails, which here throw the hero further than anywhere else.
// The beast is slow, so after each checkpoint, where it catches up, the way doubles back towards its jaws. It runs on
// the highest wall, so nothing floats or overhangs.
namespace kivo::content::levels {
namespace {

/// Fireflies along a route, clear of whatever stands at its ends.
void strew(Level& level, const Points& route, int count)
{
    const Points places = along(route, count + 2);
    level.fireflies({places.begin() + 1, places.end() - 1});
}

/// The only way over the crag leads back under the beast's nose, and wakes it.
void lair(Level& level)
{
    level.ground(join({craggy({{-350, -12}, {-267, -12}, {-265, 4}, {-264, 18}}),
                       smooth({{-254, 18}, {-246, 14}, {-236, 5}, {-226, 3}}),
                       {{-220, 3}}}));
    level.start({-299, -12});
    level.fireflies(level.overFloor({-291, -12}, -281, 3));
    level.decor(Prop::DeadTree, {-304, -12}, 16);
    level.decor(Prop::SignRight, {-286, -12}, 4.5);

    strew(level, flightOf(level.cannon({-276, -9.7}, 87).pin(0).fires(39), 0.55), 2);
    strew(level, flightOf(level.cannon({-275, 6}, 155).fires(50), 0.95), 3);
    strew(level, flightOf(level.cannon({-310, 12}, 30).pin(1).fires(80), 2.8), 7);
}

/// On foot: a brook to leap and a bank to climb.
void brook(Level& level)
{
    level.ground(join({{{-222, 3}, {-174, 3}},
                       smooth({{-173, -1}, {-169, -3}, {-165, -1}}),
                       craggy({{-164, 3}, {-144, 3}, {-143, 8}, {-117, 8}, {-115, -12}})}));
    level.water(-175, -163, 1);
    level.fireflies(level.overFloor({-196, 3}, -181, 4));
    level.fireflies(arc({-174, 10}, {-164, 10}, 3, 3));
    level.fireflies(level.overFloor({-159, 3}, -154, 2));
    level.fireflies(arc({-148, 11}, {-141, 13}, 2, 3));
    level.fireflies(level.overFloor({-135, 8}, -127, 3));
}

/// Each cannon fires into the next. Whoever steers wide lands on an island, a jump below it.
void lake(Level& level)
{
    level.ground(smooth({{-118, -9},
                         {-100, -13},
                         {-86, -8},
                         {-73, 5},
                         {-62, 6},
                         {-52, 5},
                         {-38, -8},
                         {-32, -7},
                         {-22, 1},
                         {-11, 2},
                         {-2, 1},
                         {10, -7},
                         {18, -6},
                         {28, -0.5},
                         {36, 0}}));
    level.water(-117, 26, -3);
    strew(level, flightOf(level.cannon({-122, 10.3}, 25), 1.6), 7);
    strew(level, flightOf(level.cannon({-62, 13.3}, 5).fires(70), 0.9), 6);
    strew(level, flightOf(level.cannon({-11.5, 9}, 45).fires(50), 2.6), 7);
}

/// The first rail climbs the cliff by way of a long look back.
void switchback(Level& level)
{
    level.ground(craggy({{34, 0}, {110, 0}, {111, 12}, {112, 22}, {130, 22}}));
    level.fireflies(level.overFloor({48, 0}, 64, 4));
    level.checkpoint({72, 0});
    level.decor(Prop::SignUp, {84, 0}, 4.5);

    const Points bends = smooth({{90, 8},
                                 {99, 9},
                                 {103, 14},
                                 {97, 19},
                                 {78, 18},
                                 {59, 19},
                                 {52, 26},
                                 {60, 33},
                                 {82, 33},
                                 {102, 26.5},
                                 {112, 26}});
    level.rail(bends).runs(40).reaches(4);
    strew(level, bends, 17);
}

/// Two hurdles of thorns.
void ridge(Level& level)
{
    level.ground(craggy({{128, 22}, {232, 22}, {234, 8}, {238, -8}}));
    level.thorns({{170, 22}, {174, 22}});
    level.thorns({{203, 22}, {209, 22}});
    level.fireflies(level.overFloor({150, 22}, 160, 3));
    level.fireflies(arc({167, 30}, {177, 30}, 2.5, 3));
    level.fireflies(level.overFloor({186, 22}, 194, 3));
    level.fireflies(arc({201, 30}, {211, 30}, 2.5, 3));
}

/// Three rails, each throwing the hero to the next. A fall costs only time: the floor is dry and the rails dip to it.
void valley(Level& level)
{
    level.ground(
        smooth({{234, -7}, {262, -8}, {290, -7}, {336, -2}, {366, -4}, {404, -5}, {450, -1}, {500, -1}, {530, 0}}));

    const Points dive = smooth({{237, 28}, {248, 24}, {266, 9}, {290, 2}, {314, 7.5}, {326, 13}});
    const Points loop = join({smooth({{348, 20}, {362, 21}, {384, 9}, {400, 4.3}}), bend({406, 14}, 10, -90, 270, 29),
                              smooth({{412, 4}, {424, 5.5}, {436, 10}})});
    const Points wave = smooth({{458, 16}, {474, 19}, {490, 11}, {502, 5.5}, {510, 5}});
    level.rail(dive).runs(38).reaches(4);
    level.rail(loop).red().runs(44).reaches(4);
    level.rail(wave).runs(44).reaches(4);
    strew(level, dive, 9);
    level.fireflies(line({333, 16}, {342, 19.5}, 2));
    strew(level, loop, 14);
    level.fireflies(line({443, 12.5}, {452, 15}, 2));
    strew(level, wave, 6);
}

/// Magnets must be aimed, and that takes time while the beast closes in.
void cliff(Level& level)
{
    level.ground(craggy({{528, 0}, {630, 0}, {631, 14}, {632, 26}, {700, 26}, {702, 8}, {704, -14}}));
    level.fireflies(level.overFloor({556, 0}, 588, 6));
    level.checkpoint({597, 0});
    level.decor(Prop::SignUp, {607, 0}, 4.5);
    level.magnets({{617, 9}, {603, 21}, {621, 31}});
    level.fireflies(line({612, 14.5}, {608, 18}, 2));
    level.fireflies(line({609, 26}, {615, 29.5}, 2));
    level.fireflies(level.overFloor({652, 26}, 688, 5));
}

/// The fastest rail skims the river.
void gorge(Level& level)
{
    level.ground(join({smooth({{700, -12}, {745, -16}, {790, -12}}), craggy({{793, 2}, {797, 18}, {820, 18}})}));
    level.water(701, 794, -8);
    const Points plunge = smooth({{704, 31}, {713, 25}, {724, 6}, {741, -3}, {757, 4}, {770, 15}, {782, 20}});
    level.rail(plunge).pin(63).red().runs(24);
    strew(level, plunge, 12);
}

/// One more hurdle, and two shots to the top; the second goes straight into the exit.
void summit(Level& level)
{
    level.ground(join({smooth({{818, 18}, {850, 18}, {864, 18}, {884, 18}, {900, 22}, {910, 22}}),
                       craggy({{925, 22}, {927, 36}, {968, 36}, {972, 53}, {1003, 53}, {1005, 68}, {1012, 70}})}));
    level.thorns({{870, 18}, {877, 18}});
    level.fireflies(level.overFloor({846, 18}, 861, 4));
    level.fireflies(arc({868, 26}, {878, 26}, 2.5, 3));
    level.fireflies(level.overFloor({888, 19}, 900, 3));
    strew(level, flightOf(level.cannon({908, 24.3}, 50).fires(50), 1.3), 5);
    strew(level, flightOf(level.cannon({938.7, 43.7}, 35), 1.2), 9);
    level.decor(Prop::Pine, {999, 53}, 18);
    level.exit({990.57, 56.78});
}

} // namespace

void layOutLevel4(Level& level)
{
    level.bounds({.left = -350, .bottom = -24, .right = 1012, .top = 78});
    lair(level);
    brook(level);
    lake(level);
    switchback(level);
    ridge(level);
    valley(level);
    cliff(level);
    gorge(level);
    summit(level);
}

} // namespace kivo::content::levels
