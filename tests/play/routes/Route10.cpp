/*
 * Plays level 10 in four legs, each ending in a fight and a lit flower. Travel uses fixed
 * coordinates, while the fights and the gathering read the live attackers and fireflies from
 * SpriteManager, because these do not end up in fixed places. At the end of each leg fight clears
 * the surroundings first, then gatherAndLight picks up what hangs near the flower and deposits.
 * The order of the legs matters, as each starts from the flower the last one lit.
 */
#include "enemies/Attacker.h"
#include "frame/SpriteManager.h"
#include "objects/fireflies/Firefly.h"
#include "objects/polarity/Magnet.h"
#include "play/routes/Routes.h"

namespace kivo::test {

namespace {

// Brings a node's position into the units of the route, so that it can be compared with the
// literals here and with Pilot::position().
Point placeOf(const Node& node)
{
    return node.getPosition() / LEVELSCALEFACTOR;
}

// Picks among the fireflies less than 17 from the flower, but ranks them by their distance to the
// pilot, so the answer can change as the pilot moves. Returns null when none is left there, which
// is what ends the loop in gatherAndLight.
const Firefly* fireflyAround(Point flower)
{
    const Firefly* nearest = nullptr;
    const auto distance = [](const Firefly* firefly) { return placeOf(*firefly).distanceTo(Pilot::position()); };
    for (const Firefly* firefly : SpriteManager::sharedInstance()->all<Firefly>(FIREFLIES_KEY)) {
        if (placeOf(*firefly).distanceTo(flower) < 17 && (!nearest || distance(firefly) < distance(nearest)))
            nearest = firefly;
    }
    return nearest;
}

bool isUnderFire()
{
    constexpr float SHOOTING_RANGE = 32;
    for (const Attacker* attacker : SpriteManager::sharedInstance()->all<Attacker>(KEY_LIST_ATTACKER)) {
        // Attackers without life may still be in the list, and counting them would keep fight
        // throwing forever.
        if (attacker->getLife() > 0 && placeOf(*attacker).distanceTo(Pilot::position()) < SHOOTING_RANGE)
            return true;
    }
    return false;
}

/// The guard and both carriers, nearest first. A throw may well hit another than it was meant for.
void fight(Pilot& pilot, const std::string& name)
{
    // The first throw comes before any check of range, so callers walk up to the guard before they
    // start the fight.
    pilot.shootDown(Pilot::position());
    pilot.look(name);
    while (isUnderFire())
        pilot.shootDown(Pilot::position());
    pilot.parryShots();
}

/// The carriers' fireflies hang wherever those died. The last flower ends the game, so they come first.
void gatherAndLight(Pilot& pilot, Point flower)
{
    // Each pass looks again and makes one move, either a walk below the firefly or a jump. For a
    // flower at {-85.7, 95.9} and a firefly at x -90, a pilot at -107 first walks to -90, then
    // jumps to {-90, 95.9} on the next pass. After twelve moves with a firefly still there the
    // route fails instead of looping forever.
    for (int tries = 0; const Firefly* firefly = fireflyAround(flower); ++tries) {
        const Point place = placeOf(*firefly);
        if (tries == 12)
            pilot.fail("a carrier's firefly is out of reach");
        if (std::abs(place.x - Pilot::position().x) > 1)
            pilot.walkTo(place.x);
        else
            pilot.jumpTo({place.x, flower.y});
    }
    pilot.walkTo(flower.x);
    pilot.deposit();
}

/// The timed magnets of a chain go out together, so it is best begun just after they have.
void awaitDark(Pilot& pilot, Point place)
{
    for (const Magnet* magnet : SpriteManager::sharedInstance()->all<Magnet>(MAGNETS_KEY)) {
        // Finds the magnet by its place, with a tolerance of 1. If no magnet is there, the
        // function returns without waiting, so the place must match the first point of the chain
        // that follows.
        if (placeOf(*magnet).distanceTo(place) < 1)
            pilot.until("the timed magnet to go out", [magnet] { return !magnet->getIsPolarityOn(); });
    }
}

void climbToTheTerrace(Pilot& pilot)
{
    pilot.walkTo(9);
    pilot.jumpTo({15.4f, 2.8f});
    pilot.launchAlong({{14.3f, 19.1f}, {0, 27}, {-14.3f, 19.1f}});
    pilot.look("eye");
    pilot.launchAlong({{-35, 26}, {-54, 21}});
    pilot.walkTo(-64);
    pilot.jumpTo({-70, 30});
    pilot.rideTo({-93, 55.5f});
    awaitDark(pilot, {-108, 71});
    pilot.launchAlong({{-108, 71}, {-128, 73}, {-145, 83}, {-143, 101}, {-127, 95.9f}});

    pilot.walkTo(-107);
    fight(pilot, "terrace");
    gatherAndLight(pilot, {-85.7f, 95.9f});
}

void crossToTheSummit(Pilot& pilot)
{
    pilot.walkTo(-62);
    pilot.jumpTo({-54, 104});
    pilot.carryTo({-7, 117});
    pilot.launchTo({9, 109});
    pilot.walkTo(22);
    pilot.jumpTo({29, 117});
    pilot.look("cannons");
    pilot.fireTo({51, 128});
    pilot.fireTo({68, 134}, Arc::High);
    pilot.walkTo(76);
    pilot.jumpTo({80, 144});
    pilot.launchTo({93, 162});

    fight(pilot, "summit");
    // The fight is fought from up at y 162. The pilot comes down to the flower's height only
    // afterwards, since gatherAndLight walks to its targets.
    pilot.launchTo({103, 146.2f});
    gatherAndLight(pilot, {105.4f, 146.2f});
}

void plungeToTheVault(Pilot& pilot)
{
    pilot.walkTo(126);
    pilot.jumpTo({134, 153});
    pilot.rideTo({136, 60});
    pilot.walkTo(143);
    pilot.jumpTo({152, 58});
    pilot.look("needle");
    pilot.fireTo({152, 50});
    pilot.rideTo({150, -54});
    pilot.fireTo({118, -62});
    pilot.walkTo(102);
    pilot.jumpTo({92, -66});
    pilot.launchAlong({{101, -83}, {123, -85}});
    pilot.look("briars");
    pilot.launchAlong({{146, -90}, {152, -118.2f}});

    pilot.walkTo(141);
    fight(pilot, "vault");
    pilot.jumpTo({131, -118.2f});
    gatherAndLight(pilot, {120.6f, -118.2f});
}

void crossTheMere(Pilot& pilot)
{
    pilot.walkTo(104);
    pilot.jumpTo({99, -108.5f});
    pilot.wait(1.5f); // The door takes this long to lift.
    pilot.launchTo({90, -118.2f});
    pilot.runTo(76);
    pilot.dropTo({53.9f, -134.4f});
    pilot.launchTo({36, -127});

    pilot.awaitMagnetAt({24, -124});
    pilot.launchTo({24, -124});
    pilot.carryTo({10, -124});
    pilot.look("mere");
    // Goes 7 below the line at y -124, then 7 above it, and launches from the upper end.
    pilot.carryTo({17, -131});
    pilot.carryTo({17, -117});
    pilot.launchTo({-4, -129});
    pilot.walkTo(-13);
    pilot.jumpTo({-20, -120});
    awaitDark(pilot, {-36, -111});
    pilot.launchAlong({{-36, -111}, {-51, -112}});

    pilot.walkTo(-64);
    fight(pilot, "shore");
    gatherAndLight(pilot, {-81.7f, -117.2f});
}

} // namespace

void playLevel10(Pilot& pilot)
{
    climbToTheTerrace(pilot);
    crossToTheSummit(pilot);
    plungeToTheVault(pilot);
    crossTheMere(pilot);
}

} // namespace kivo::test
