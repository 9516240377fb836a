/*
 * Counts a level's fireflies by where they are, and plays the hero by input and frames until
 * something has happened. The waits go through runUntil, and a failed one throws, which ends the
 * test at once instead of letting it measure a wrong state.
 */
#include "support/FireflyTest.h"

#include "enemies/Attacker.h"
#include "enemies/EnemyBaseClass.h"
#include "enemies/Projectile.h"

namespace kivo::test {

std::ostream& operator<<(std::ostream& out, const Census& census)
{
    return out << census.loose << " loose, " << census.held << " held, " << census.carried << " carried, "
               << census.deposited << " deposited";
}

// Enemies and attackers keep separate reserves in separate lists, so both are added up.
Census FireflyTest::census()
{
    std::size_t held = 0;
    for (const EnemyBaseClass* enemy : registry().all<EnemyBaseClass>(ENEMY_KEY))
        held += enemy->getArrayFirefliesReserved().size();
    for (const Attacker* attacker : registry().all<Attacker>(KEY_LIST_ATTACKER))
        held += attacker->getArrayFireflyReserved().size();

    return {.loose = registry().arraySpriteWithKey(FIREFLIES_KEY).size(),
            .held = static_cast<int>(held),
            .carried = carried(),
            .deposited = running::fireflyInfo().getNumFirefliesDeposited()};
}

void FireflyTest::leaveAndReturn()
{
    quit();
    reload();
}

void FireflyTest::walkTo(float x)
{
    const int direction = x > hero().getPosition().x ? 1 : -1;
    startWalking(direction);
    // The sign makes one test serve both ways: walking left to 300, a hero at 290 gives (290 -
    // 300) * -1 = 10 and stops.
    if (!runUntil([&] { return (hero().getPosition().x - x) * static_cast<float>(direction) >= 0; }))
        throw std::runtime_error("the hero did not get to x = " + std::to_string(x));
    stopWalking();
}

void FireflyTest::throwNextShotAt(const Node& target)
{
    const auto isShotNear = [] {
        for (const Projectile* shot : registry().all<Projectile>(KEY_LIST_PROJECTILE)) {
            if (!shot->getIsHeroOwner() && shot->getPosition().distanceTo(hero().getPosition()) < 50)
                return true;
        }
        return false;
    };
    if (!runUntil(isShotNear))
        throw std::runtime_error("no shot came near");

    const Point grip = hero().getPosition();
    // The pull goes 100 points away from the target, as with a sling: a target to the right means
    // pulling left.
    const Point pulledBack = grip + (grip - target.getPosition()).normalized() * 100;
    downAt(grip);
    run(0.2f);
    moveTo(pulledBack);
    frame();
    // The weak reference turns empty when the shot is gone, which is what the last wait looks for.
    const Weak<Projectile> shot = hero().getCaughtProjectile();
    if (!shot)
        throw std::runtime_error("the shot was not caught");
    upAt(pulledBack);
    if (!runUntil([&] { return !shot; }))
        throw std::runtime_error("the thrown shot never ended");
}

} // namespace kivo::test
