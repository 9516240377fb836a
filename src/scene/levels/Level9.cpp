/*
 * Builds the boss, the stair, the storm and the tower images of level 9, then corrects
 * checkpoints, cannons, a coil and two magnets. The boss comes first because the storm's lightning
 * takes it as its delegate through the editor's additions. The stair depends on a magnet of the
 * level and is left out without it. Checkpoints and cannons are found by index, which makes the
 * order of the steps matter within arrangeCheckpoints().
 */
#include "enemies/bosses/BossLevel9.h"
#include "enemies/bosses/LightningLayer.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "leveldata/records/CoilData.h"
#include "leveldata/records/MechanicalObjectData.h"
#include "leveldata/records/PropulsorDataX.h"
#include "objects/machines/MechanicalObjectGrate.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "objects/props/BreakableWalls.h"
#include "scene/GameLayer.h"
#include "scene/effects/SpriteBatchRain.h"
#include "scene/levels/LevelEditor.h"
#include "scene/scenery/GameBackground.h"

namespace kivo {
namespace {

constexpr int BOSS_Z_ORDER = -1;
constexpr float BREAKABLE_WALLS_DEPTH = 0.0015f;
constexpr float FIRST_FLASH_DELAY = 5; // seconds

// The stair is a grate door of four panels, which sink while the hero hangs on its magnet and rise one by one.
constexpr int STAIR_MAGNET = 22;
constexpr float STAIR_DEPTH = -0.002f;
constexpr float STAIR_SLOPE_SHARE = 0.78f;
constexpr struct {
    // Each step lies 11 level units to the right of the one before and 4.5 above it, counted from
    // the first panel at {-26, -121} in stairRecord().
    Point at;
    // Grows by about 0.19 a step, so that the panels follow one another at nearly even gaps.
    float wait;
} FURTHER_STEPS[] = {{{-15, -116.5f}, 0.19f}, {{-4, -112}, 0.37f}, {{7, -107.5f}, 0.56f}};

constexpr int TOWER_TILE_ROWS = 3;
constexpr int TOWER_TILE_COLUMNS = 4;

// `name` comes without folder or ending; the device manager's HD flag decides between the two
// endings.
std::string backgroundFile(const std::string& name)
{
    const char* ending = DeviceManager::sharedManager()->getBIsHD() ? "-hd.png" : ".png";
    return ResourceUtil::getFile("Content/Level9/Texture/Background/" + name + ending);
}

void addBoss(LevelEditor& level)
{
    BossLevel9* boss = BossLevel9::create();
    level.scene().getInGameLayer()->addChild(boss, BOSS_Z_ORDER);
    // addStorm() reads this pointer, so it has to be set by then.
    level.additions().levelNineBoss = boss;
    level.registry().addObj(boss, BOSS9_KEY);
}

MechanicalObjectDataTypeOne* stairRecord()
{
    MechanicalObjectDataTypeOne* record = MechanicalObjectDataTypeOne::create();
    record->loadDefault();
    record->setMagnet(STAIR_MAGNET);
    record->setTextureName(backgroundFile("platforme_mobile"));
    record->setSize(Size{13.185362f, 24.47065f} * LEVELSCALEFACTOR);
    record->setPosition(fromLevelUnits({-26, -121}));
    // The panel's move is 15 level units down, the magnet's just 4.
    record->setOpenMove(fromLevelUnits({0, -15}));
    record->setOpenMagnetMove(fromLevelUnits({0, -4}));
    record->setOpenDuration(1.5f);
    record->setCloseDuration(2.5f);
    record->setCloseWait(2);
    return record;
}

void addStair(LevelEditor& level)
{
    // The record refers to its magnet by index alone, so the stair is built only if a magnet is
    // really there.
    if (!level.magnet(STAIR_MAGNET))
        return;
    MechanicalObjectGrate* stair = MechanicalObjectGrate::create();
    stair->initWithData(stairRecord());
    stair->setSlopePer(STAIR_SLOPE_SHARE);
    // The record describes the first panel; these three make it four.
    for (const auto& [at, wait] : FURTHER_STEPS)
        stair->addGrate(fromLevelUnits(at), wait);
    logLine(" mo %p ", static_cast<void*>(stair));
    level.scene().getParallaxNode()->addStaticChild(stair, STAIR_DEPTH);
    level.registry().createObj(stair, GAME_MECHAOBJECT_LAYER_KEY);
}

void addStorm(LevelEditor& level)
{
    LightningLayer* lightning = LightningLayer::create()->initFullScreenWithColor({255, 255, 255, OPAQUE});
    lightning->scheduleNextFlash(FIRST_FLASH_DELAY);
    lightning->setDelegate(level.additions().levelNineBoss);
    level.scene().addChild(lightning);
    level.registry().setLightningLayer(lightning);
    level.scene().addChild(SpriteBatchRain::create()->initWithDefaultValues());
}

// Runs through twelve names, from tour_bas_20_01_01 to tour_bas_20_03_04. The zeros are fixed
// text, so a row or column above 9 would give three digits.
void preloadTowerTiles()
{
    for (int row = 1; row <= TOWER_TILE_ROWS; ++row) {
        for (int column = 1; column <= TOWER_TILE_COLUMNS; ++column) {
            const std::string tile = "tour_bas_20_0" + std::to_string(row) + "_0" + std::to_string(column);
            // The result is not needed: the image stays in the shared cache, ready for whoever
            // asks for the same path later.
            TextureCache::shared().addImage(backgroundFile(tile));
        }
    }
}

// The level's own checkpoints are turned and moved first, because each addCheckpoint() takes index
// 0 and pushes the others up. At the end the one at {20.94, -103.14} is 0, the one at {-18.83,
// -157} is 1, and the former 0 and 1 are 2 and 3.
void arrangeCheckpoints(LevelEditor& level)
{
    if (Node* first = level.find(CHECKPOINT_KEY, 0, "checkpoint"))
        first->setRotation(-5);
    if (Node* second = level.find(CHECKPOINT_KEY, 1, "checkpoint")) {
        level.move(second, {-26.62f, 59.5f});
        second->setRotation(-6.021386f);
    }
    level.addCheckpoint({-18.83f, -157}, -25);
    level.addCheckpoint({20.94f, -103.14f}, -20);
}

void tuneCannons(LevelEditor& level)
{
    // About 318 degrees counter-clockwise, the same as 42 clockwise: up and to the right.
    level.aimCannon(3, 5.55f);
    if (const Propulsor* cannon = level.cannon(4))
        cannon->getPropulsorData()->setPropulsion(cannon->getPropulsorData()->getPropulsion() * 1.25f);
    // About -340 degrees, the same as 20 counter-clockwise: up and slightly to the left.
    level.aimCannon(8, -5.934119f);
}

} // namespace

void adjustLevel9(LevelEditor& level)
{
    addBoss(level);
    level.scene().getParallaxNode()->addStaticChild(BreakableWalls::create(), BREAKABLE_WALLS_DEPTH);
    addStair(level);
    if (CoilData* coil = level.coilData(38))
        coil->setSpeed(coil->getSpeed() * 2);
    addStorm(level);
    preloadTowerTiles();
    arrangeCheckpoints(level);
    tuneCannons(level);
    for (const int index : {2, 3}) {
        if (Magnet* magnet = level.magnet(index))
            magnet->turnMagnetOn(false, false);
    }
}

} // namespace kivo
