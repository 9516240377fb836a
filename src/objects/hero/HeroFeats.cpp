/*
 * Keeps the clocks and counts behind the hero's achievements and awards each as its condition is
 * met. update() adds up the time in the air and on the ground, while the other calls report single
 * events such as a stomp or a throw. start() has to come first, because several feats count on one
 * level only and one is measured from the level's start.
 */
#include "objects/hero/HeroFeats.h"

#include "engine/nodes/Node.h"
#include "frame/host/AchievementId.h"
#include "progress/Achievements.h"

#include <algorithm>

namespace kivo {

namespace {

// Seconds
constexpr float GROUND_TIME_GOAL = 20;
constexpr float AIR_TIME_GOAL = 30;
constexpr float LONG_FALL_TIME = 3.5f;
constexpr float LONG_RIDE_TIME = 10;
constexpr float QUICK_THROWS_TIME = 3;
constexpr float EAGER_TO_WATER_TIME = 3.5f;

constexpr std::size_t MAGNETS_IN_ONE_FLIGHT = 5;
constexpr int FIREFLY_SWARM = 7;

void award(AchievementId achievement, std::string_view name)
{
    Achievements::sharedAchievements()->award(achievement, name);
}

} // namespace

void HeroFeats::start(int level, float now)
{
    m_level = level;
    m_levelStartTime = now;
}

void HeroFeats::update(float dt, HeroState state, bool held, bool alive)
{
    // Stands before the check for a living hero, since death has to end the flight too.
    if (state == HeroState::Dead)
        endFlight();
    if (!alive)
        return;

    if (state == HeroState::InAir) {
        // Being held restarts the long fall but still counts towards the total air time.
        m_airTimeCurrent = held ? 0 : m_airTimeCurrent + dt;
        m_airTimeTotal += dt;
    } else if (state == HeroState::OnGround) {
        m_groundTimeTotal += dt;
        endFlight();
    }
    awardTimeFeats();
}

void HeroFeats::awardTimeFeats()
{
    if (m_level == 4) {
        // The exchange is reached only once the goal is met, and its flag lets the award through a
        // single time.
        if (m_groundTimeTotal >= GROUND_TIME_GOAL && !std::exchange(m_onGroundAchieved, true))
            award(AchievementId::Level4OnGround, "l04.onGround");
        if (m_airTimeTotal >= AIR_TIME_GOAL && !std::exchange(m_onAirAchieved, true))
            award(AchievementId::Level4OnAir, "l04.onAir");
    }
    if (m_airTimeCurrent >= LONG_FALL_TIME)
        award(AchievementId::LongFall, "game.longFall");
}

void HeroFeats::endFlight()
{
    // Ending a flight also forgets the magnets, which interruptFlight() alone keeps.
    interruptFlight();
    m_uniqueMagnets.clear();
    m_launchedFromMagnet = false;
}

void HeroFeats::interruptFlight()
{
    m_airTimeCurrent = 0;
    m_airStompedSpider = nullptr;
}

void HeroFeats::addSnappedMagnet(const Magnet* magnet)
{
    m_launchedFromMagnet = true;
    // Snapping to the same magnet twice counts once, so the goal needs five different ones in a
    // single flight.
    if (std::ranges::find(m_uniqueMagnets, magnet) == m_uniqueMagnets.end())
        m_uniqueMagnets.push_back(magnet);
    if (m_uniqueMagnets.size() >= MAGNETS_IN_ONE_FLIGHT)
        award(AchievementId::UniqueMagnets, "game.uniqueMagnets");
}

void HeroFeats::enteredCoil(float now)
{
    m_coilRideStart = now;
    // A kill after a coil ride no longer counts as one from a magnet.
    m_launchedFromMagnet = false;
}

void HeroFeats::leftCoil(float now)
{
    if (m_level == 6 && now - m_coilRideStart > LONG_RIDE_TIME)
        award(AchievementId::Level6CoilRider, "l06.coilRider");
}

void HeroFeats::stompedSpider(Node* spider, int livesBefore)
{
    // The stomp at two lives remembers the spider, and the next stomp on that same spider earns
    // the award. Ground, death or a snap in between clears the memory.
    if (livesBefore == 2)
        m_airStompedSpider = spider;
    else if (spider == m_airStompedSpider)
        award(AchievementId::KillSpiderNoGround, "enemy.killSpiderNoGround");
}

void HeroFeats::killedEnemy()
{
    if (m_launchedFromMagnet)
        award(AchievementId::KillFromMagnet, "enemy.killFromMagnet");
    else
        award(AchievementId::KillWithJump, "enemy.killWithJump");
}

void HeroFeats::addProjectileTime(float now)
{
    if (m_level != 10)
        return;
    // Drops the oldest of three times. Throws at 10, 11 and 12.5 leave 10 in front, and 2.5
    // seconds is quick enough. The initial -1 keeps the first two throws from counting.
    m_throwTimes = {m_throwTimes[1], m_throwTimes[2], now};
    if (m_throwTimes.front() > 0 && now - m_throwTimes.front() < QUICK_THROWS_TIME)
        award(AchievementId::Level10QuickProjectile, "l10.quickProjectile");
}

/// The platform has no number for this one.
void HeroFeats::touchedWater(float now)
{
    if (now - m_levelStartTime < EAGER_TO_WATER_TIME)
        Achievements::sharedAchievements()->unlockAchievement("game.eagerToWater");
}

void HeroFeats::chasedByFireflies(int count)
{
    if (count >= FIREFLY_SWARM)
        award(AchievementId::FireflyChasing, "game.fireflyChasing");
}

} // namespace kivo
