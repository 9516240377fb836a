/*
 * Feeds flowers and fights enemies, by jumping on them or by throwing their shots back. Targets
 * are found by their nearness to a point, and their pace is measured so that a jump or throw can
 * lead a moving one. shootDown and parryShots share shootWhile: each gives it a target to throw at
 * and a test that says whether to go on.
 */
#include "enemies/Attacker.h"
#include "enemies/EnemyBaseClass.h"
#include "enemies/Projectile.h"
#include "frame/SpriteManager.h"
#include "objects/flowers/Flower.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/Hero.h"
#include "play/pilot/Pilot.h"

// Flowers and fights.
namespace kivo::test {

namespace {

/// From this near a jump comes down on a walker wherever it turns.
constexpr float POUNCE_RANGE = 9;
constexpr float SHOT_SPEED = 20;
/// A throw counts once the finger is more than 75 points from the hero.
constexpr float THROW_REACH = 13;

SpriteManager& registry()
{
    return *SpriteManager::sharedInstance();
}

Point placeOf(const Node& node)
{
    return node.getPosition() / LEVELSCALEFACTOR;
}

template <class T, class Test>
T* nearest(std::string_view key, Point point, Test qualifies)
{
    // Stays null if nothing qualifies, which callers have to check; of two equally near, the first
    // is kept.
    T* best = nullptr;
    for (T* each : registry().all<T>(key)) {
        if (qualifies(*each) && (!best || placeOf(*each).distanceTo(point) < placeOf(*best).distanceTo(point)))
            best = each;
    }
    return best;
}

EnemyBaseClass* enemyNear(Point point)
{
    return nearest<EnemyBaseClass>(ENEMY_KEY, point, [](const auto& enemy) { return enemy.getLifeCount() > 0; });
}

} // namespace

void Pilot::deposit()
{
    wait(0.2f);
    if (const auto* giant = registry().first<GiantFlower>(GIANT_FLOWER_KEY)) {
        pressAt(placeOf(*giant));
        until(
            "the giant flower to fill", [] { return carried() == 0; }, 60);
    } else {
        const auto* flower =
            nearest<Flower>(FLOWERS_KEY, position(), [](const Flower& each) { return each.getIsShowingButton(); });
        if (!flower)
            fail("no flower shows its button");
        pressAt(placeOf(*flower) + Point{0, 4});
        // Running out of fireflies ends the wait too, so a flower may be left part filled.
        until("the flower to fill", [&] { return flower->getIsSwitchedOn() || carried() == 0; });
    }
    wait(0.6f);
    waitForControl();
    trace("deposit");
}

void Pilot::stomp(Point point)
{
    const EnemyBaseClass* enemy = enemyNear(point);
    if (!enemy)
        fail("no enemy to stomp");

    Point before = placeOf(*enemy);
    until(
        "the enemy to die",
        [&] {
            // The spot to land on: 2 above the enemy's collision origin and 0.4 against its
            // direction.
            const Point back = enemy->getCollideWithKivoOrigin() / LEVELSCALEFACTOR +
                               Point{-0.4f * static_cast<float>(enemy->getDirection()), 2};
            const float pace = (placeOf(*enemy).x - std::exchange(before, placeOf(*enemy)).x) / TestGame::FRAME;
            const Flight flight{position(), isStanding() ? Point{0, 26} : velocity()};
            // Leads the enemy by the time the hero takes to come down, capped at one second: at a
            // pace of 3 with 1.2 seconds to go, it aims 3 ahead, not 3.6.
            const Point meeting = back + Point{pace * std::min(flight.descentTo(back.y).seconds, 1.0f), 0};
            if (enemy->getLifeCount() == 0)
                return true;
            // A jump that misses is simply followed by another, since the fight goes on until the
            // life count is 0.
            if (!isStanding())
                steerTowards(meeting);
            else if (std::min(std::abs(back.x - position().x), std::abs(meeting.x - position().x)) < POUNCE_RANGE)
                takeOffTowards(meeting);
            else
                steer(back.x < position().x ? -1 : 1);
            return false;
        },
        40);

    // Its fireflies come out where it died.
    flyTo({placeOf(*enemy).x, enemy->getCollideWithKivoOrigin().y / LEVELSCALEFACTOR - 1});
    trace("stomp");
}

void Pilot::shootDown(Point point)
{
    if (const auto* guard =
            nearest<Attacker>(KEY_LIST_ATTACKER, point, [](const Attacker& each) { return each.getLife() > 0; })) {
        const Ref<const Attacker> held = guard;
        shootWhile(*guard, [guard] { return guard->getLife() > 0; });
    } else if (const EnemyBaseClass* enemy = enemyNear(point)) {
        shootWhile(*enemy, [enemy] { return enemy->getLifeCount() > 0; });
    } else {
        fail("nothing to shoot down");
    }
    trace("shootDown");
}

void Pilot::parryShots()
{
    // The shooter may be dead already: it is just something to throw at, and the wait ends when no
    // hostile shot is left.
    const auto* shooter = nearest<Attacker>(KEY_LIST_ATTACKER, position(), [](const Attacker&) { return true; });
    if (!shooter)
        fail("no attack point to throw back at");
    const auto isHostile = [](const Projectile& shot) { return !shot.getIsHeroOwner(); };
    shootWhile(*shooter, [&] { return nearest<Projectile>(KEY_LIST_PROJECTILE, position(), isHostile) != nullptr; });
    wait(0.6f);
    trace("parryShots");
}

/// Any shot that comes near is thrown at the target, which also keeps it from hitting.
void Pilot::shootWhile(const Node& target, const std::function<bool()>& isAlive)
{
    steer(0);
    const auto isCatchable = [](const Projectile& shot) {
        return !shot.getIsHeroOwner() && !shot.getSelfDestroyed() &&
               shot.getPosition().distanceTo(hero().getPosition()) < hero().getDeflectRadius() * 0.9f;
    };
    until(
        "the target to die",
        [&] {
            if (isAlive() && nearest<Projectile>(KEY_LIST_PROJECTILE, position(), isCatchable))
                throwShotAt(target);
            // Asked again, since throwShotAt runs a frame in which the target may die.
            return !isAlive();
        },
        90);
}

void Pilot::throwShotAt(const Node& target)
{
    // Beside the hero, not on it, where a touch could grab its magnet instead.
    const Point towards = (placeOf(target) - position()).normalized();
    pressAt(position() - towards * 5);
    const Point before = placeOf(target);
    // This frame gives the second place from which the target's pace is worked out.
    frame();

    const Point pace = (placeOf(target) - before) / TestGame::FRAME;
    // From 20 units away a throw takes a second, so a target at a pace of 3 is aimed at 3 units
    // ahead.
    const Point meeting = placeOf(target) + pace * (placeOf(target).distanceTo(position()) / SHOT_SPEED);
    // The finger slides 13 units away from the meeting point, since the shot flies opposite to the
    // pull. The difference of the two pixelOf calls turns that distance from level units into
    // pixels.
    m_hand.slideBy(pixelOf(position() - (meeting - position()).normalized() * THROW_REACH) - pixelOf(position()));
    m_hand.lift();
}

} // namespace kivo::test
