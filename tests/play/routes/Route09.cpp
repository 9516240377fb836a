/*
 * Plays level 9 in six legs that hand one pilot on from each to the next. Moves go to fixed
 * coordinates, but where the level runs on its own clock the script reads live objects from
 * SpriteManager and waits on them: the height of a grate, the timed magnets, the state of the
 * boss. The last leg is a loop instead of a fixed list of moves, and it ends when the boss needs
 * nothing more or fails when the fireflies run out.
 */
#include "enemies/bosses/BossLevel9.h"
#include "frame/SpriteManager.h"
#include "leveldata/records/MagnetData.h"
#include "objects/machines/MechanicalObjectGrate.h"
#include "objects/polarity/Magnet.h"
#include "play/routes/Routes.h"

namespace kivo::test {

namespace {

// Starts with a launch, so the callers first jump to a point near the shuttle. The wait comes
// before the launch because the magnet has to be at that end when the pilot gets there.
void rideShuttle(Pilot& pilot, Point from, Point to)
{
    pilot.awaitMagnetAt(from);
    pilot.launchTo(from);
    pilot.carryTo(to);
}

// One dark timed magnet is enough for true. A magnet without a timer is skipped even when it is
// off, since it would satisfy the wait at once and say nothing about the timed ones.
bool isATimedMagnetOff()
{
    for (const Magnet* magnet : SpriteManager::sharedInstance()->all<Magnet>(MAGNETS_KEY)) {
        if (magnet->getMagnetData()->getIsPolarityTimed() && !magnet->getIsPolarityOn())
            return true;
    }
    return false;
}

void breakIn(Pilot& pilot)
{
    pilot.runTo(-94);
    pilot.jumpTo({-79, -190});
    pilot.runTo(-76);
    pilot.jumpTo({-61, -191.3f});
    pilot.walkTo(-60);
    pilot.jumpTo({-53, -184});
    pilot.look("gate");
    pilot.fireTo({-22, -191.3f});
    pilot.walkTo(7);
    pilot.stomp({24, -190});
    pilot.walkTo(39);
    pilot.jumpTo({46, -182});
    pilot.launchAlong({{61, -168}, {60, -149}, {47, -137}});
    pilot.look("shaft");
    pilot.launchTo({22, -149.5f});

    pilot.walkTo(-40);
    pilot.runTo(-50);
    pilot.jumpTo({-60, -153});
    pilot.launchAlong({{-78, -145}, {-80, -126}, {-60, -129}});
}

void rideTheStair(Pilot& pilot)
{
    const Grate& step =
        *SpriteManager::sharedInstance()->first<MechanicalObjectGrate>(MECHAOBJECT_KEY)->getGrateList()[0];
    // How far the step is below its closed position, in the units of the route. It is computed
    // anew on each call, so the waits below follow the step as it moves.
    const auto sunk = [&] { return (step.getClosePos().y - step.getPosition().y) / LEVELSCALEFACTOR; };

    pilot.walkTo(-53);
    pilot.jumpTo({-46, -119});
    pilot.until("the stair to sink", [&] { return sunk() > 14.9f; });
    pilot.look("stair");
    pilot.launchTo({-36, -129});
    pilot.jumpTo({-28, -128});
    // The step has to come back to within 0.1 of its closed height before the walk to x 11. This
    // wait is only meaningful after the one for 14.9, because a step that has not sunk yet passes
    // it too.
    pilot.until("the stair to rise", [&] { return sunk() < 0.1f; });
    pilot.wait(1);
    pilot.walkTo(11);
    pilot.dropTo({22, -105.5f});
}

void breakOut(Pilot& pilot)
{
    pilot.walkTo(40);
    pilot.jumpTo({39, -94});
    pilot.rideTo({-23, -60});
    pilot.launchAlong({{-6, -54}, {13, -63}});
    pilot.look("gallery");
    pilot.fireTo({44, -80.7f});
}

void climbToTheWatch(Pilot& pilot)
{
    pilot.walkTo(68);
    pilot.jumpTo({75, -71});
    pilot.carryTo({74, -28});
    pilot.look("hoist");
    pilot.launchTo({58, -38});
    pilot.walkTo(28);
    pilot.stomp({5, -36});
    pilot.walkTo(-16);
    pilot.jumpTo({-22, -28});

    rideShuttle(pilot, {-20, -11}, {0, -11});
    pilot.look("clockwork");
    pilot.launchTo({19, -16});
    pilot.walkTo(32);
    pilot.jumpTo({38, -7});
    rideShuttle(pilot, {36, 8}, {36, 25});
    pilot.launchTo({20, 17});
    pilot.walkTo(4);
    pilot.shootDown({-14, 17});
}

void climbToTheRoof(Pilot& pilot)
{
    pilot.walkTo(-14);
    pilot.wait(1);
    pilot.walkTo(-52);
    pilot.jumpTo({-56, 25});
    pilot.rideTo({-24, 56.5f});
    pilot.walkTo(3);
    pilot.jumpTo({10, 66});
    // Magnets that are already lit could go out halfway along the three points of the next launch.
    // Starting from a dark moment gives the chain a full lit phase.
    pilot.until("the timed magnets to go out, to have their whole next turn", isATimedMagnetOff);
    pilot.launchAlong({{-6, 76}, {-20, 89}, {-2, 98}});
    pilot.look("crown");
    pilot.launchTo({22, 87.5f});
    pilot.walkTo(47);
    pilot.jumpTo({54, 95});
    pilot.fireTo({26, 122});
    pilot.walkTo(15);
    pilot.look("roof");
}

/// Feeds the boss from the edge of its reach, and steps out of it for every bolt and beam.
void feedTheBoss(Pilot& pilot)
{
    using enum BossLevel9::State;
    const BossLevel9& boss = *SpriteManager::sharedInstance()->first<BossLevel9>(BOSS9_KEY);
    // Asks the boss each time, so it can end the wait below in the middle of a feed.
    const auto isFed = [&] { return boss.getBonusStillNeeded() == 0; };

    while (true) {
        pilot.walkTo(10.3f);
        pilot.pressAt({0, 116});
        pilot.until("a strike", [&] { return isFed() || boss.getState() == AboutToStrike; });
        // Has to come before the check for an empty hand: the last firefly may be the very one
        // that the boss still needed, and then carrying none is a success.
        if (isFed())
            return;
        if (Pilot::carried() == 0)
            pilot.fail("out of fireflies");

        pilot.walkTo(15.5f);
        // This also holds while the boss is only about to strike, so it relies on the walk out to
        // 15.5 lasting until the strike has begun.
        pilot.until("the strike to pass", [&] { return boss.getState() != Striking; });
        // A strike that is not a beam is over by now, and the next round can start at once.
        if (boss.isBeaming()) {
            pilot.wait(3.5f);
            pilot.look("beam");
            pilot.until("the beam to pass", [&] { return !boss.isBeaming(); });
        }
    }
}

} // namespace

void playLevel9(Pilot& pilot)
{
    breakIn(pilot);
    rideTheStair(pilot);
    breakOut(pilot);
    climbToTheWatch(pilot);
    climbToTheRoof(pilot);
    feedTheBoss(pilot);
}

} // namespace kivo::test
