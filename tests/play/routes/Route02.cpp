/*
 * Plays level 2 in three stretches, which have to run in this order because each starts where the
 * one before left the hero. The deposits come after walkTo, which, unlike runTo, ends with the
 * hero standing still.
 */
#include "objects/hero/HeroTuning.h"
#include "play/routes/Routes.h"

namespace kivo::test {
namespace {

void crossForestFloor(Pilot& pilot)
{
    pilot.runTo(-6);
    pilot.jumpTo({10, 7});
    pilot.runTo(18);
    pilot.look("glade");
    pilot.jumpTo({36, 8});
    pilot.walkTo(43);
    pilot.deposit();

    pilot.runTo(55);
    pilot.jumpTo({67, 16});
    pilot.launchTo({87, 19});
    pilot.look("dell");
    pilot.launchAlong({{107, 18}, {128, 14}});
    pilot.walkTo(134);
    pilot.deposit();

    pilot.dropTo({157, -8});
    pilot.runTo(177);
    pilot.look("burrow");
    pilot.jumpTo({194, -8});
    pilot.walkTo(203);
    pilot.deposit();
    pilot.jumpTo({214, 4});
    pilot.launchTo({227, 14}, Arc::High);
}

void gatherWreaths(Pilot& pilot)
{
    // The time for one full circle, taking MAGNET_SPEED_MAX as radians per second.
    constexpr float ONE_TURN = 2 * PI / MAGNET_SPEED_MAX;

    pilot.runTo(245);
    pilot.jumpTo({257, 23});
    pilot.look("wreaths");
    for (const Point next : {Point{277, 28}, Point{297, 23}, Point{316, 12}}) {
        // The hero stays for a whole turn on the magnets at 257, 277 and 297, so it passes all
        // around each before it leaves.
        pilot.wait(ONE_TURN);
        pilot.launchTo(next);
    }
    pilot.walkTo(320);
    pilot.look("roots");
    pilot.deposit();
}

void climbOldTree(Pilot& pilot)
{
    pilot.runTo(347);
    pilot.jumpTo({356, 24});
    pilot.launchAlong({{365, 37}, {355, 50}});
    pilot.look("trunk");
    pilot.launchAlong({{362, 63}, {388, 56}});
    pilot.walkTo(394);
    pilot.deposit();

    pilot.runTo(405);
    pilot.jumpTo({416, 67});
    pilot.launchAlong({{436, 71}, {455, 77}, {474, 72}});
    pilot.walkTo(479);
    pilot.deposit();

    pilot.runTo(487);
    pilot.jumpTo({494, 84});
    pilot.look("crag");
    // Four more magnets, then the ground at 382, from where the hero can walk.
    pilot.launchAlong({{480, 97}, {457, 102}, {433, 99}, {408, 101}, {382, 92}});
    pilot.walkTo(375);
    pilot.look("crown");
    pilot.deposit();
    pilot.runTo(352);
}

} // namespace

void playLevel2(Pilot& pilot)
{
    crossForestFloor(pilot);
    gatherWreaths(pilot);
    climbOldTree(pilot);
}

} // namespace kivo::test
