/*
 * Plays level 3: east over the pools, back west through the sky and on round the grotto. Much of
 * the way is by rail, where a jump or launch ends in a catch and rideTo then waits until the rail
 * lets go.
 */
#include "play/routes/Routes.h"

namespace kivo::test {
namespace {

void goEastOverThePools(Pilot& pilot)
{
    pilot.runTo(39);
    pilot.jumpTo({57, 4});
    pilot.runTo(63);
    pilot.jumpTo({81, 5});
    pilot.look("tussocks");
    pilot.runTo(87);
    pilot.jumpTo({105, 5});
    pilot.walkTo(110);
    pilot.deposit();

    pilot.runTo(127);
    pilot.look("ferry");
    pilot.jumpTo({133, 12});
    pilot.rideTo({228, 5});
    pilot.runTo(234);
    pilot.look("walker");
    pilot.stomp({250, 5});
    // Walking on earlier could leave some of them behind, and the deposit would fall short.
    pilot.until("the walker's fireflies", [] { return Pilot::carried() == 15; });
    pilot.walkTo(269);
    pilot.deposit();

    pilot.runTo(277);
    pilot.jumpTo({283, 12});
    // This ride ends on another rail or slide, so the next rideTo needs no jump.
    pilot.rideTo({332, 12});
    pilot.look("bend");
    pilot.rideTo({335, 36});
}

void comeHomeThroughTheSky(Pilot& pilot)
{
    pilot.runTo(308);
    pilot.jumpTo({296, 44});
    pilot.launchAlong({{276, 47}, {259, 45}});
    // A wait in mid-ride: the hero is still on the rail afterwards, as rideTo requires.
    pilot.until("the top of the loop", [] { return Pilot::position().y > 60; });
    pilot.look("loop");
    pilot.rideTo({165, 36});

    pilot.runTo(146);
    pilot.jumpTo({140, 43});
    pilot.rideTo({-5, 30});
    pilot.walkTo(-11);
    pilot.deposit();
    pilot.look("tor");
}

void goRoundTheGrotto(Pilot& pilot)
{
    pilot.runTo(-25);
    pilot.jumpTo({-40, 17.4f});
    pilot.launchAlong({{-61, 13}, {-82, 13}});
    pilot.look("grotto");
    pilot.launchTo({-104, 4});
    pilot.walkTo(-111);
    pilot.deposit();

    pilot.runTo(-129);
    pilot.jumpTo({-135, 11});
    pilot.rideTo({-202, 4});
    pilot.walkTo(-206);
    pilot.look("shore");
    pilot.deposit();

    pilot.runTo(-212);
    pilot.jumpTo({-217, 12});
    pilot.rideTo({-155, 46});
    pilot.runTo(-131);
    pilot.jumpTo({-116, 51});
    pilot.walkTo(-96);
    pilot.look("roof");
    pilot.deposit();
    pilot.runTo(-68);
}

} // namespace

void playLevel3(Pilot& pilot)
{
    goEastOverThePools(pilot);
    comeHomeThroughTheSky(pilot);
    goRoundTheGrotto(pilot);
    // Comes last, so a hurt anywhere in the three stretches fails the route.
    if (pilot.timesHurt() > 0)
        pilot.fail("the marsh has an achievement for finishing unhurt");
}

} // namespace kivo::test
