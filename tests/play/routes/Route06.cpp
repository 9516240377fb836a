/*
 * Plays level 6: down the west wall, over the river, round the wheel, up the east wall and back
 * along the skyway. Some magnets come on and go out together, so awaitTheBeat runs before the
 * launches across them, and launchTo itself also waits for the next magnet to be on.
 */
#include "frame/SpriteManager.h"
#include "objects/polarity/Magnet.h"
#include "play/routes/Routes.h"

namespace kivo::test {

namespace {

/// The timed magnets keep one beat. Waits for it to start afresh, which leaves time to cross two of them.
void awaitTheBeat(Pilot& pilot)
{
    const auto areAllOn = [] {
        // Magnets that stay on do not disturb this; a single one that is out makes it false.
        for (const Magnet* magnet : SpriteManager::sharedInstance()->all<Magnet>(MAGNETS_KEY)) {
            if (!magnet->getIsPolarityOn())
                return false;
        }
        return true;
    };
    // Has to come first: if the magnets were on already, the second wait alone would end at once,
    // with an unknown part of the beat gone.
    pilot.until("the timed magnets to go out", [&] { return !areAllOn(); });
    pilot.until("the timed magnets to come on", areAllOn);
}

void goDownTheWestWall(Pilot& pilot)
{
    pilot.runTo(-125);
    pilot.look("rim");
    pilot.jumpTo({-114, 14});
    pilot.rideTo({-136, -21});
    pilot.walkTo(-140);
    pilot.look("den");
    pilot.stomp({-157, -21});
    pilot.walkTo(-176);
    pilot.deposit();
    pilot.walkTo(-125);
    pilot.jumpTo({-116, -19});
    pilot.fireTo({-96, -53});
}

void crossTheRiver(Pilot& pilot)
{
    awaitTheBeat(pilot);
    pilot.look("beach");
    pilot.launchAlong({{-78, -43}, {-54, -43}});
    pilot.walkTo(-46);
    pilot.jumpTo({-34, -41});
    awaitTheBeat(pilot);
    pilot.launchTo({-16, -45});
    pilot.look("river");
    pilot.launchAlong({{2, -47}, {16, -54}});
    pilot.stomp({33, -53});
    pilot.walkTo(27);
    pilot.walkTo(56);
    pilot.deposit();
    pilot.walkTo(51);
    pilot.jumpTo({48.5f, -47.5f});
    pilot.fireTo({59.9f, -30.9f});
}

/// A turn and a quarter, which takes over ten seconds.
void rideTheWheel(Pilot& pilot)
{
    pilot.launchTo({73, -29});
    // Has to come before leaveRailAt, which lets go the first time the hero is within 1.5 of its
    // point; this way the hero passes the bottom first.
    pilot.until("the bottom of the wheel", [] { return Pilot::position().y < -44; });
    pilot.look("wheel");
    pilot.leaveRailAt({87, -0.5f}, {97, -15});
    pilot.deposit();
    pilot.runTo(104);
    pilot.jumpTo({115, -12});
    pilot.leaveRailAt({112, -37.5f}, {110, -53});
}

void climbTheEastWall(Pilot& pilot)
{
    pilot.walkTo(119);
    pilot.stomp({135, -53});
    pilot.walkTo(127);
    pilot.walkTo(152);
    pilot.jumpTo({156, -42});
    awaitTheBeat(pilot);
    pilot.launchAlong({{141, -29}, {156, -16}});
    pilot.look("wall");
    // A fresh beat for the upper half, as the two launches before it have used up part of the last
    // one.
    awaitTheBeat(pilot);
    pilot.launchAlong({{141, -3}, {154, 12}, {130, 13}});
    pilot.walkTo(122);
    pilot.deposit();
}

void rideTheSkyway(Pilot& pilot)
{
    pilot.runTo(116);
    pilot.jumpTo({105, 17});
    pilot.until("the top of the loop", [] { return Pilot::position().y > 33; });
    pilot.look("skyway");
    pilot.rideTo({-28, 13});
    pilot.walkTo(-35);
    pilot.deposit();
    pilot.look("exit");
    // Covers all five stretches up to the last jump.
    if (pilot.timesHurt() > 0)
        pilot.fail("the canyon has a prize for finishing unhurt");
    pilot.jumpTo({-48, 20});
}

} // namespace

void playLevel6(Pilot& pilot)
{
    goDownTheWestWall(pilot);
    crossTheRiver(pilot);
    rideTheWheel(pilot);
    climbTheEastWall(pilot);
    rideTheSkyway(pilot);
}

} // namespace kivo::test
