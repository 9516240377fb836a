/*
 * Plays level 8 in three legs, which playLevel8 has to call in order because they share one pilot
 * and use absolute coordinates. Fireflies are deposited along the way, once in the first leg and
 * twice in each of the others, not all at the end. The second and third legs open with a shot
 * instead of a walk, so the jump that ends the leg before must put the pilot exactly where that
 * shot starts.
 */
#include "play/routes/Routes.h"

namespace kivo::test {

namespace {

void climbToTheSummit(Pilot& pilot)
{
    pilot.runTo(-146);
    pilot.jumpTo({-129, 32});
    pilot.look("snowfield");
    pilot.stomp({-115, 33});
    pilot.runTo(-79);
    pilot.jumpTo({-66, 45});
    pilot.launchAlong({{-48, 55}, {-54, 72}});
    pilot.look("climb");
    pilot.launchAlong({{-36, 82}, {-17, 90}, {-5, 80}});
    pilot.walkTo(3);
    pilot.deposit();
    pilot.runTo(11);
    pilot.jumpTo({27, 80});
    pilot.stomp({40, 81});
    pilot.walkTo(50);
    pilot.jumpTo({54, 87});
    pilot.look("summit");
}

void passUnderTheGlacier(Pilot& pilot)
{
    pilot.fireTo({61, 91});
    // One long ride: from {61, 91} it goes about 142 units left and 105 down.
    pilot.rideTo({-80.6f, -13.7f});
    pilot.launchTo({-93, -26});
    pilot.look("shelf");
    pilot.deposit();
    pilot.runTo(-60);
    pilot.jumpTo({-47, -24});
    pilot.launchAlong({{-32, -39}, {-11.5f, -50.7f}});
    pilot.look("melt");
    pilot.launchTo({8, -57});
    pilot.walkTo(20);
    pilot.shootDown({38, -57});
    pilot.walkTo(38);
    pilot.wait(1);
    pilot.walkTo(50);
    pilot.deposit();
    pilot.walkTo(59);
    pilot.jumpTo({63, -49});
    pilot.look("mouth");
}

void crossTheCave(Pilot& pilot)
{
    pilot.fireTo({72, -46});
    pilot.rideTo({100, 32});
    pilot.look("den");
    pilot.launchTo({96, 18});
    pilot.stomp({79, 20});
    pilot.walkTo(63);
    pilot.deposit();
    pilot.jumpTo({52, 27});
    pilot.launchTo({39.1f, 40});
    pilot.look("thorns");
    pilot.awaitMagnetAt({21, 29});
    pilot.launchAlong({{21, 29}, {2, 15.6f}});
    pilot.walkTo(-2);
    pilot.deposit();
    pilot.walkTo(-11);
    pilot.jumpTo({-11, 29});
    pilot.look("perch");
    pilot.launchTo({-27, 32.4f});
}

} // namespace

void playLevel8(Pilot& pilot)
{
    climbToTheSummit(pilot);
    passUnderTheGlacier(pilot);
    crossTheCave(pilot);
}

} // namespace kivo::test
