/*
 * Adds the cave thresholds, magnets, a checkpoint and the snow of level 8, and corrects two coils,
 * a magnet and a cannon. Coils and magnets are picked by their index among the polarized objects,
 * so a removal put before those look-ups would make them hit other objects. The two emitters are
 * also noted in the editor's additions, from which the scene gets them.
 */
#include "engine/Director.h"
#include "leveldata/records/CoilData.h"
#include "leveldata/records/MagnetData.h"
#include "objects/polarity/Coil.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"
#include "scene/effects/WeatherParticles.h"
#include "scene/levels/CaveLine.h"
#include "scene/levels/LevelEditor.h"

namespace kivo {
namespace {

/// In game points.
constexpr struct {
    // Passed on as they stand, without the fromLevelUnits() that the magnets and the checkpoint go
    // through.
    Point start;
    Point end;
    CaveLine::Tag tag;
} CAVE_MOUTHS[] = {
    {{-268.91f, 109.22f}, {-273.94f, 169}, CaveLine::WEST_MOUTH},
    {{590, -160}, {673, -250}, CaveLine::EAST_MOUTH},
};

constexpr ExtraMagnet MAGNETS[] = {
    {.at = {-17, 90}, .polarity = 1, .onDuration = 2, .offDuration = 0},
    {.at = {-11.53f, -50.65f}, .polarity = 1, .onDuration = 2, .offDuration = 0},
    {.at = {-80.58f, -13.72f}, .polarity = 1, .onDuration = 2, .offDuration = 0},
    {.at = {39.0865f, 40.003f}, .polarity = 1, .onDuration = 2, .offDuration = 0},
};

constexpr int NUM_SNOWFLAKES = 500;
constexpr int NUM_FOG_BANKS = 50;

void addCaveMouths(LevelEditor& level)
{
    for (const auto& [start, end, tag] : CAVE_MOUTHS) {
        const Ref<CaveLine> line = makeRef<CaveLine>(start, end, tag);
        level.scene().getWall()->addChild(line);
        level.registry().addObj(line, CAVE_COLLISION_LINES);
    }
}

void addSnow(LevelEditor& level)
{
    LevelAdditions& added = level.additions();
    added.snowEffect = level.addWeather(SnowFx::create(NUM_SNOWFLAKES));
    // The snow is moved to the corner (1, 1) of the window; the fog stays where its own creation
    // put it.
    added.snowEffect->setPosition(winSize().at(1, 1));
    added.snowFog = level.addWeather(SnowFog::create(NUM_FOG_BANKS));
}

} // namespace

void adjustLevel8(LevelEditor& level)
{
    addCaveMouths(level);
    level.addMagnets(MAGNETS);
    if (CoilData* coil = level.coilData(13))
        coil->setIsClosed(true);
    if (Coil* slide = level.coil(19))
        slide->setSlideReleaseSpeedMin(55 * LEVELSCALEFACTOR);
    if (MagnetData* magnet = level.magnetData(14))
        magnet->setOrbitRadius(magnet->getOrbitRadius() * 1.2f);
    level.addCheckpoint({-88.04f, 38.85f});
    addSnow(level);
    // About -160 degrees: clockwise from straight up, so it points down and slightly to the right.
    level.aimCannon(1, -2.7925267f);
}

} // namespace kivo
