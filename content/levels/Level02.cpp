#include "levels/Levels.h"

// The night forest teaches fireflies and flowers: every stretch holds just the fifteen that its flower takes. It runs
// along the forest floor to the old tree, up its hollow trunk, out along a bough and back to the crown. Nothing here
// can hurt.
namespace kivo::content::levels {
namespace {

/// On foot: a trail to follow, a step and a dip. It starts low, so that the game's hint hangs clear above the trail.
void glade(Level& level)
{
    level.ground(join({craggy({{-62, 23}, {-57, 21}, {-55, 4}, {-53, -11}}),
                       smooth({{-40, -11}, {-32, -10}, {-20, -4}, {-8, 1.4}, {3, 2.2}}),
                       {{3.8, 7}, {20, 7}},
                       smooth({{21, 2.6}, {26, 2}, {31, 2.8}}),
                       {{32, 8}, {57, 8}}}));
    level.start({-47, -11});
    level.decor(Prop::Tree, {-50, -11}, 27);
    level.fireflies(level.overFloor({-40, -11}, -13, 7, 3.2));
    level.fireflies(arc({-3, 8}, {9, 11}, 2.5, 3));
    level.fireflies(arc({19, 12}, {35, 13}, 4.5, 5));
    level.flower({45, 8});
}

/// A first chain. The dell under it has a step back to its start.
void fernDell(Level& level)
{
    level.ground(join({{{56, 8}, {58, 8}, {58.8, 3}, {64, 2.6}},
                       smooth({{65, -2}, {80, -4}, {100, -4}, {117, -2}}),
                       craggy({{119, -1}, {120, 7}, {118.5, 14}, {152, 14}})}));
    level.magnets({{67, 16}, {87, 19}, {107, 18}});
    level.fireflies(line({57, 13}, {61, 16}, 2));
    level.fireflies(arc({71, 18}, {83, 20}, 1, 4));
    level.fireflies(arc({91, 20}, {103, 19.5}, 1, 4));
    level.fireflies(arc({111, 19.5}, {128, 17}, 1.5, 5));
    level.flower({136, 14});
}

/// The trail dives into a hole that could as well be jumped. A magnet lifts the hero out at the far end.
void burrow(Level& level)
{
    level.ground({{150, 14}, {246, 14}});
    level.cave(join({smooth({{148, 15}, {149, 8}, {147, 0}, {150, -6}, {156, -8}}),
                     smooth({{212, -8}, {219, -6}, {222, 1}, {220, 8}, {221, 15}}),
                     smooth({{208, 15}, {207, 8}, {200, 5}, {186, 8}, {172, 5.5}, {162, 7}, {160, 15}})}));
    level.fireflies(line({152, 14}, {156, -3}, 4));
    level.fireflies(level.overFloor({162, -8}, 174, 4, 3.5));
    level.fireflies(arc({179, -3}, {193, -3}, 5, 5));
    level.fireflies(level.overFloor({197, -8}, 200, 2, 3.5));
    level.flower({205, -8});
    level.decor(Prop::Mushroom, {153, -7}, 8);
    level.decor(Prop::Mushroom, {185, -8}, 5);
    level.decor(Prop::Mushroom, {218, -6}, 6);
    level.magnet({214, 4}).launches(46);
    level.checkpoint({234, 14});
}

/// Each magnet wears a wreath, gathered by hanging on for one turn. The fourth flower opens the exit, and the camera's
/// trip to it shows the way up the tree.
void wreaths(Level& level)
{
    level.ground(join({{{245, 14}, {247, 14}, {247.8, 8}, {253, 7.6}},
                       smooth({{254, 2}, {270, 0}, {290, 0.5}, {302, 2}}),
                       {{303, 7}, {308, 7.4}, {309, 12}, {420, 12}}}));
    const Points chain{{257, 23}, {277, 28}, {297, 23}};
    level.magnets(chain);
    for (const Point magnet : chain)
        level.fireflies(ring(magnet, 5, 5));
    level.flower({322, 12});
}

/// A ladder of magnets inside the trunk, from the door between the roots to the knot-holes by the boughs.
void oldTree(Level& level)
{
    level.solid(join({smooth({{331, 11}, {339, 22}, {343, 36}, {343, 56}, {344, 76}, {340, 86}, {332, 92}}),
                      smooth({{388, 92}, {380, 86}, {376, 76}, {377, 56}, {377, 36}, {381, 22}, {389, 11}})}));
    level.solid(join({{{314, 56}, {345, 56}}, smooth({{345, 40}, {337, 48}, {324, 52}, {314, 55}})}));
    level.solid(join({{{375, 56}, {458, 56}}, smooth({{458, 55}, {432, 51}, {404, 50}, {385, 46}, {375, 38}})}));
    level.cave(join({{{328, 12}, {392, 12}},
                     smooth({{392, 22}, {378, 23}, {372, 29}, {371, 44}, {372, 56}}),
                     {{382, 56}},
                     smooth({{382, 68}, {372, 69}, {360, 74}, {348, 69}, {338, 68}}),
                     {{338, 56}},
                     smooth({{348, 56}, {349, 44}, {348, 29}, {342, 23}, {328, 22}})}));
    level.checkpoint({341, 12});
    level.decor(Prop::SignUp, {364, 12}, 4.5);

    level.magnets({{356, 24}, {365, 37}, {355, 50}, {362, 63}});
    level.fireflies(line({349, 17}, {352, 20}, 2));
    level.fireflies(line({358, 28}, {362.5, 33.5}, 3));
    level.fireflies(line({362.5, 41}, {357.5, 46.5}, 3));
    level.fireflies(line({357, 54}, {359.5, 59}, 2));
    level.fireflies(arc({368, 63.5}, {388, 59}, 1.5, 5));
    level.flower({396, 56});
}

/// A chain over the bough, which catches a miss, to the crag at the forest's end.
void crag(Level& level)
{
    const Points foot = smooth({{418, 12}, {446, 13}, {464, 17}});
    level.ground(join(
        {foot, craggy({{468, 20}, {472, 44}, {470, 60}, {466, 72}, {502, 72}, {505, 92}, {503, 108}, {510, 109}})}));
    level.magnets({{416, 67}, {436, 71}, {455, 77}});
    level.fireflies(line({407, 61}, {411, 64.5}, 2));
    level.fireflies(arc({420.5, 69}, {431.5, 71.5}, 1, 4));
    level.fireflies(arc({440.5, 73.5}, {450.5, 77}, 1, 4));
    level.fireflies(arc({459.5, 78}, {474, 75.5}, 1.5, 5));
    level.flower({481, 72});
    level.checkpoint({491, 72});
    level.decor(Prop::SignUp, {498, 72}, 4.5);
}

/// The longest chain, back through the sky to the top of the tree.
void crown(Level& level)
{
    level.magnets({{494, 84}, {480, 97}, {457, 102}, {433, 99}});
    level.magnet({408, 101}).pin(14);
    level.fireflies(arc({490, 89}, {484, 95}, 0.5, 2));
    level.fireflies(arc({474, 100}, {463, 102.5}, 1, 3));
    level.fireflies(arc({451, 103}, {439, 101}, 1, 3));
    level.fireflies(arc({427, 101}, {414, 102}, 1, 3));
    level.fireflies(arc({402, 101}, {384, 95.5}, 1, 4));
    level.flower({373, 92});
    level.exit({352, 95.5});
    level.decor(Prop::Tree, {337, 92}, 17);
    level.decor(Prop::Tree, {345, 92}, 22);
    level.decor(Prop::Tree, {362, 92}, 25);
    level.decor(Prop::Tree, {381, 92}, 19);
}

} // namespace

void layOutLevel2(Level& level)
{
    level.bounds({.left = -62, .bottom = -24, .right = 510, .top = 122});
    glade(level);
    fernDell(level);
    burrow(level);
    wreaths(level);
    oldTree(level);
    crag(level);
    crown(level);
}

} // namespace kivo::content::levels
