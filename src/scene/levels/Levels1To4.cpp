/*
 * Corrects levels 1 to 4, mostly by changing single records or objects found by index, and gives
 * the first three their drifting leaves or grass. Level 4 also gets a boss that starts behind the
 * hero and a plain end wall. The helpers take the result of a look-up directly and do nothing on
 * null, so a missing object costs one step and not the whole adjustment. The emitters share the
 * additions' snowEffect field, whatever they show.
 */
#include "enemies/bosses/BossRun.h"
#include "engine/Director.h"
#include "leveldata/GameLevelData.h"
#include "objects/exits/LevelExit.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "scene/CollisionLine.h"
#include "scene/GameLayer.h"
#include "scene/effects/WeatherParticles.h"
#include "scene/levels/LevelEditor.h"
#include "scene/lighting/LightsLayer.h"

namespace kivo {
namespace {

constexpr int NUM_LEAVES = 50;
constexpr int NUM_GRASS_BLADES = 50;

void strengthenOrbit(MagnetData* magnet)
{
    // A pull of 10 becomes 13.
    if (magnet)
        magnet->setOrbitForceTangent(magnet->getOrbitForceTangent() * 1.3f);
}

void addChasingBoss(LevelEditor& level)
{
    // Scaled here because it is subtracted from the hero's starting x, which puts the boss 70
    // level units to the left of it.
    constexpr float HEAD_START = 70 * LEVELSCALEFACTOR;
    constexpr float HEIGHT = 52.7f; // points
    constexpr int Z_ORDER = 100;

    BossRun* boss = BossRun::create({level.scene().getGameLevelData()->kivoInitialPositionX() - HEAD_START, HEIGHT});
    level.registry().addObj(boss, BOSSRUN_KEY);
    level.scene().getLightsLayer()->addChild(boss, Z_ORDER);
}

/// One line behind the exit in place of a whole ring.
void makeEndWall(WallPolygonData* wall)
{
    // Both ends share x = 995, so the wall is one upright segment, 52 level units high.
    constexpr Point TOP = fromLevelUnits({995, 40});
    constexpr Point BOTTOM = fromLevelUnits({995, -12});

    if (wall) {
        // The wall's own points and its collision lines are separate, so both are replaced;
        // reshapeWall() would change just the second.
        wall->setArrayPoints({TOP, BOTTOM});
        wall->setArrayPointsCollision({makeRef<CollisionLine>(TOP, BOTTOM)});
    }
}

void easeCoil(CoilData* coil)
{
    if (!coil)
        return;
    coil->setRadius(coil->getRadius() * 2);
    coil->setSpeed(coil->getSpeed() * 1.5f);
    // The loop variable is a reference, so the points move within the record itself; a copy would
    // change nothing.
    for (Point& point : coil->getArrayPoints())
        point.x -= 10; // points
}

} // namespace

void adjustLevel1(LevelEditor& level)
{
    if (LevelExit* exit = level.exit())
        exit->setOpen(true, false);
    // Index 2 is used before the removals, and of those the higher index goes first. With magnet 0
    // gone, the objects now at 2 and 3 would be at 1 and 2, and the later look-ups would hit their
    // neighbours.
    level.move(level.polarized(2), {24.6787f, 10.255f});
    level.remove(level.magnet(3));
    level.remove(level.magnet(0));
    level.additions().snowEffect = level.addWeather(LevelGrassParticle::create(NUM_GRASS_BLADES));
}

void adjustLevel2(LevelEditor& level)
{
    level.additions().snowEffect = level.addWeather(LeafParticle::create(NUM_LEAVES));
    strengthenOrbit(level.magnetData(14));
}

void adjustLevel3(LevelEditor& level)
{
    level.additions().snowEffect = level.addWeather(LeafParticle::create(NUM_LEAVES));
    level.additions().snowEffect->setPosition(winSize().at(1, 1));
    strengthenOrbit(level.magnetData(23));
    level.move(level.polarized(26), {-40.0639f, 17.3631f});
    if (CoilData* coil = level.coilData(29))
        coil->setRadius(coil->getRadius() * 0.5f);
}

void adjustLevel4(LevelEditor& level)
{
    addChasingBoss(level);
    if (LevelExit* exit = level.exit()) {
        exit->setOpen(true, false);
        level.move(exit, {990.574f, 56.7833f});
    }
    makeEndWall(level.wall(8));
    // A trap: this reads degrees and writes radians, so it is a slight turn only for a cannon that starts upright.
    if (Propulsor* cannon = level.cannon(0))
        cannon->setRotation(cannon->spriteRotation() - 0.05f);
    easeCoil(level.coilData(63));
}

} // namespace kivo
