/*
 * Plays level 4: cannons carry the hero to the lair and over the lake, rails through the middle,
 * and magnets, a rail and cannons up to the summit. Shots can follow one another without moves
 * between them, since a target that is itself a cannon catches the hero.
 */
#include "play/routes/Routes.h"

namespace kivo::test {

namespace {

void runIntoCannon(Pilot& pilot)
{
    pilot.until("a cannon", [&] {
        // Runs right until something catches the hero, and stops steering in that same check. Any
        // holder ends the wait; fireTo then fails if it is not a cannon.
        pilot.steer(Pilot::isHeld() ? 0 : 1);
        return Pilot::isHeld();
    });
}

void wakeTheBeast(Pilot& pilot)
{
    runIntoCannon(pilot);
    pilot.fireTo({-275, 6});
    pilot.fireTo({-310, 12});
    pilot.wait(0.2f);
    pilot.waitForControl();
    pilot.look("lair");
    pilot.fireTo({-203, 3});
}

void crossTheLake(Pilot& pilot)
{
    pilot.runTo(-177);
    pilot.jumpTo({-160, 3});
    pilot.runTo(-152);
    pilot.jumpTo({-137, 8});
    runIntoCannon(pilot);
    pilot.fireTo({-62, 13.3f});
    pilot.look("lake");
    pilot.fireTo({-11.5f, 9});
    pilot.fireTo({41, 0});
}

void rideTheRails(Pilot& pilot)
{
    pilot.runTo(83);
    pilot.jumpTo({92, 8});
    // The rail first carries the hero back west, from about 92 to below 54, before the ride goes
    // on to 142.
    pilot.until("the bend nearest the beast", [] { return Pilot::position().x < 54; });
    pilot.look("switchback");
    pilot.rideTo({142, 22});

    pilot.runTo(163);
    pilot.jumpTo({181, 22});
    pilot.runTo(197);
    pilot.jumpTo({215, 22});
    pilot.runTo(229);
    pilot.jumpTo({239, 27});
    pilot.rideTo({352, 18});
    pilot.until("the top of the loop", [] { return Pilot::position().y > 23; });
    pilot.look("loop");
    // Ends on another rail, which carries the hero on to 546.
    pilot.rideTo({462, 16});
    pilot.rideTo({546, 0});
}

void climbToTheSummit(Pilot& pilot)
{
    pilot.runTo(607);
    pilot.jumpTo({617, 9});
    pilot.launchTo({603, 21});
    pilot.look("cliff");
    pilot.launchAlong({{621, 31}, {644, 26}});
    pilot.runTo(695);
    pilot.jumpTo({705, 30});
    pilot.rideTo({836, 18});

    pilot.runTo(864);
    pilot.jumpTo({882, 18});
    runIntoCannon(pilot);
    pilot.fireTo({938.7f, 43.7f});
    pilot.look("summit");
    pilot.fireTo({990.6f, 56});
}

} // namespace

void playLevel4(Pilot& pilot)
{
    wakeTheBeast(pilot);
    crossTheLake(pilot);
    rideTheRails(pilot);
    climbToTheSummit(pilot);
}

} // namespace kivo::test
