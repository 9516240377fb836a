/*
 * Plays level 5: over the dunes, down through the temple, across the oasis and up the mesa.
 * Cannons and magnets are mixed, and the call has to match the holder, as launchTo fails off a
 * magnet and fireTo outside a cannon. After a target is shot down, the hero walks to where it
 * stood and then back.
 */
#include "play/routes/Routes.h"

namespace kivo::test {

namespace {

void crossTheDunes(Pilot& pilot)
{
    pilot.walkTo(-244);
    pilot.jumpTo({-238, 6});
    pilot.look("dunes");
    pilot.fireTo({-189, 12});
    pilot.runTo(-181);
    pilot.jumpTo({-168, 22});
    pilot.launchTo({-144, 22});

    pilot.walkTo(-136);
    pilot.dropTo({-120, 13});
    pilot.look("bowl");
    pilot.fireTo({-120, 34});
    pilot.launchTo({-95, 22});
    pilot.walkTo(-93);
    pilot.deposit();
}

void goThroughTheTemple(Pilot& pilot)
{
    // Stairs, taken one at a time: each lies 8 further right and about 7.3 lower. Skipping one
    // would land the hero about 11 from its target, and the limit on the ground is 5.
    for (const Point step : {Point{-82, 14.7f}, {-74, 7.4f}, {-66, 0.1f}, {-58, -7.2f}, {-50, -14.5f}, {-42, -22}})
        pilot.dropTo(step);
    pilot.walkTo(-24);
    pilot.wait(1.5f);
    pilot.look("temple");
    pilot.shootDown({-7, -22});
    pilot.wait(1.5f);
    pilot.walkTo(-8);
    pilot.walkTo(-13);
    pilot.jumpTo({-17, -10});
    pilot.launchAlong({{-8, 4}, {-28, 1.5f}});
    pilot.walkTo(-30);
    pilot.deposit();

    pilot.dropTo({-10, -22});
    pilot.walkTo(-3);
    pilot.jumpTo({4.3f, -19.2f});
    // Straight up: the cannon and the magnet above it share x = 4.3.
    pilot.fireTo({4.3f, 26});
    pilot.launchTo({-7, 16.5f});
    pilot.look("roof");
    pilot.stomp({-24, 17});
    pilot.walkTo(-31);
    pilot.walkTo(-3);
    // Back to the magnet that threw the hero left onto the roof; now it throws it right.
    pilot.jumpTo({4.3f, 26});
    pilot.launchTo({17, 16.5f});
}

void crossTheOasis(Pilot& pilot)
{
    pilot.dropTo({27, 9.5f});
    pilot.dropTo({36, 2.5f});
    pilot.jumpTo({47, 4.5f});
    pilot.look("oasis");
    pilot.fireTo({80, -7});
    pilot.shootDown({96, -7});
    pilot.wait(1.5f);
    pilot.walkTo(95);
    pilot.walkTo(89);
    pilot.deposit();
    pilot.walkTo(98);
    pilot.jumpTo({107, -1});
    pilot.fireTo({124.7f, -6.2f});
    pilot.launchTo({142, -8});

    pilot.walkTo(166);
    pilot.look("grotto");
    pilot.shootDown({183, -8});
    pilot.wait(1.5f);
    pilot.walkTo(182);
    pilot.walkTo(168);
    pilot.deposit();
}

void climbTheMesa(Pilot& pilot)
{
    pilot.walkTo(136);
    // The magnet that led to the grotto is used again, this time coming from the right.
    pilot.jumpTo({124.7f, -6.2f});
    pilot.launchTo({115, 10});
    pilot.fireTo({132.3f, 21.5f});
    pilot.look("mesa");
    pilot.launchAlong({{144, 40}, {160, 33}});
    pilot.walkTo(172);
    pilot.deposit();
    pilot.look("summit");
    pilot.jumpTo({182, 37});
    pilot.runTo(188);
}

} // namespace

void playLevel5(Pilot& pilot)
{
    crossTheDunes(pilot);
    goThroughTheTemple(pilot);
    crossTheOasis(pilot);
    climbTheMesa(pilot);
}

} // namespace kivo::test
