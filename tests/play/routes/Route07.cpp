/*
 * Plays level 7 as five legs that playLevel7 runs in a fixed order. The legs share no data except
 * the pilot, and each begins where the one before it set the pilot down. The coordinates are
 * absolute, so a changed landing point at the end of one leg also changes the first move of the
 * next. Where a leg depends on a magnet, it waits for that magnet at its exact point before it
 * jumps there.
 */
#include "play/routes/Routes.h"

namespace kivo::test {

namespace {

void crossByFerry(Pilot& pilot)
{
    pilot.walkTo(-46);
    pilot.awaitMagnetAt({-49, -2});
    pilot.jumpTo({-49, -2});
    pilot.carryTo({-66, -2});
    pilot.look("ferry");
    pilot.carryTo({-82, -2});
    pilot.launchTo({-87, -12});
    pilot.stomp({-100, -10});

    pilot.walkTo(-113);
    pilot.awaitMagnetAt({-116, -2});
    pilot.jumpTo({-116, -2});
    pilot.carryTo({-129, -2});
    pilot.launchTo({-150, -1});
    pilot.carryTo({-150, 33});
    pilot.launchTo({-134, 27});
}

void clearTheWestGallery(Pilot& pilot)
{
    pilot.walkTo(-119);
    pilot.look("shooter");
    pilot.shootDown({-101, 27});
    pilot.walkTo(-101);
    pilot.wait(1);
    pilot.walkTo(-90);
    pilot.awaitMagnetAt({-87, 37});
    pilot.jumpTo({-87, 37});
    pilot.carryTo({-64, 44.4f});
    pilot.launchTo({-57, 33});
    pilot.stomp({-40, 35});
    pilot.walkTo(-22);
    pilot.jumpTo({-15, 37});
    pilot.look("rail");
    pilot.rideTo({-10, -12});
    pilot.walkTo(30);
    pilot.look("flower");
    // The first of two deposits in this level. The second comes at x 36 in wakeTheFlower, after
    // the wheels and the east gallery have been played.
    pilot.deposit();
}

void rideTheWheels(Pilot& pilot)
{
    pilot.runTo(74);
    pilot.stomp({90, -10});
    pilot.walkTo(106);
    pilot.awaitMagnetAt({110, -1});
    pilot.jumpTo({110, -1});
    pilot.carryTo({126, 5.6f});
    pilot.look("wheels");
    pilot.launchTo({144, 0});

    pilot.carryTo({161, -4});
    pilot.launchTo({172, -12});

    pilot.walkTo(183);
    pilot.shootDown({203, -12});
    pilot.walkTo(203);
    pilot.wait(1);
    // The target just shot stood at x 203, past the magnet at 196, so the route doubles back
    // before it waits there.
    pilot.walkTo(196);
    pilot.awaitMagnetAt({196, 0});
    pilot.jumpTo({196, 0});
    pilot.carryTo({213, 17});
    pilot.look("mill");
    pilot.carryTo({200, 33.5f});
    pilot.launchTo({182, 39});
}

void clearTheEastGallery(Pilot& pilot)
{
    pilot.stomp({162, 41});
    pilot.walkTo(149);
    pilot.awaitMagnetAt({138.8f, 47.2f});
    pilot.jumpTo({138.8f, 47.2f});
    pilot.look("gallery");
    pilot.launchAlong({{129, 35.1f}, {114.8f, 33.8f}, {103, 26}});
    pilot.shootDown({84, 26});
    pilot.walkTo(84);
    pilot.wait(1);
    pilot.walkTo(80);
    pilot.dropTo({76, -12});
}

void wakeTheFlower(Pilot& pilot)
{
    pilot.walkTo(36);
    pilot.deposit();
    pilot.look("bloom");
    pilot.walkTo(47);
    pilot.jumpTo({51.4f, -2});
    pilot.launchAlong({{55.9f, 13}, {49.4f, 28}});
    pilot.look("exit");
    pilot.launchTo({35.2f, 33.5f});
}

} // namespace

void playLevel7(Pilot& pilot)
{
    crossByFerry(pilot);
    clearTheWestGallery(pilot);
    rideTheWheels(pilot);
    clearTheEastGallery(pilot);
    wakeTheFlower(pilot);
}

} // namespace kivo::test
