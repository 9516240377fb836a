/*
 * Finishes the last level: puts in the boss node, settles whether the exit stands open or is taken
 * away, adds a magnet and sets six attack points in motion. Attack points are looked up by index,
 * and their positions at that moment become the middle of a swing or the centre of a circle. So
 * whatever moves an attack point for good has to run before addSwings() and addOrbits().
 */
#include "enemies/bosses/BossLevel10.h"
#include "leveldata/records/MoveControllerData.h"
#include "objects/exits/LevelExit.h"
#include "objects/machines/MoveController.h"
#include "progress/GameSaveManager.h"
#include "scene/GameLayer.h"
#include "scene/levels/LevelEditor.h"

namespace kivo {
namespace {

constexpr int CONTROLLER_Z_ORDER = 100;

constexpr ExtraMagnet MAGNETS[] = {{.at = {53.9319f, -134.3842f}, .polarity = 1, .onDuration = 2, .offDuration = 0}};

/// These attack points swing from their place less `reach` to their place plus `reach`, and back.
constexpr struct {
    int attacker;
    // In level units. The sign picks the starting side: {3.5, 0} starts 3.5 to the left and {-3.5,
    // 0} starts 3.5 to the right, so points 3 and 5 set out in opposite directions.
    Point reach;
} SWINGS[] = {{3, {3.5f, 0}}, {5, {-3.5f, 0}}, {6, {0, 3.5f}}, {8, {0, -3.5f}}};
constexpr float SWING_DURATION = 5;

/// These circle another one, half a round apart.
constexpr struct {
    int attacker;
    // 7.5 - 2.5 = 5 is half of ORBIT_DURATION, which keeps the two opposite each other; a new
    // duration needs new values here.
    float initialTime;
} ORBITS[] = {{9, 2.5f}, {11, 7.5f}};
constexpr int ORBITED_ATTACKER = 10;
// Already scaled, unlike `reach`, so it goes to the mover without fromLevelUnits().
constexpr float ORBIT_RADIUS = 7 * LEVELSCALEFACTOR;
constexpr float ORBIT_DURATION = 10;

void addController(LevelEditor& level)
{
    BossLevel10* controller = BossLevel10::create();
    controller->setVisible(true);
    level.scene().getInGameLayer()->addChild(controller, CONTROLLER_Z_ORDER, BOSS_10_TAG);
    level.registry().addObj(controller, BOSS10_KEY);
}

/// The first time, the only way out is the ending.
void prepareExit(LevelExit* exit)
{
    if (!exit)
        return;
    if (GameSaveManager::sharedManager()->retrieveSaveFileForLevel(NUM_LEVELS).getBIsUnlocked())
        exit->setOpen(true, false);
    else
        exit->removeFromParent();
}

const Node* attacker(LevelEditor& level, int index)
{
    return level.find(KEY_LIST_ATTACKER, index, "attack point");
}

// The record names its target by type and list index, not by pointer, so `attacker` must be the
// same index that was used for the look-up.
void addMover(LevelEditor& level, MoveControllerDataBaseClass* record, int attacker)
{
    record->setObjectType(MoveControllerDataBaseClass::ATTACK_POINT);
    record->setObjectIndex(attacker);
    MoveController* mover = MoveController::create(record);
    level.registry().addObj(mover, MOVE_CONTROLLER_KEY);
    level.scene().addChild(mover);
}

void addSwings(LevelEditor& level)
{
    for (const auto& [index, reach] : SWINGS) {
        const Node* swinging = attacker(level, index);
        if (!swinging)
            continue;
        MoveControllerLinear* line = MoveControllerLinear::create();
        line->setInitialPosition(swinging->getPosition() - fromLevelUnits(reach));
        line->setFinalPosition(swinging->getPosition() + fromLevelUnits(reach));
        line->setDuration(SWING_DURATION);
        line->setAutoReverse(true);
        addMover(level, line, index);
    }
}

void addOrbits(LevelEditor& level)
{
    const Node* center = attacker(level, ORBITED_ATTACKER);
    for (const auto& [index, initialTime] : ORBITS) {
        // A missing centre skips both circles, a missing outer point just its own.
        if (!center || !attacker(level, index))
            continue;
        MoveControllerCircular* circle = MoveControllerCircular::create();
        circle->setInitialPosition(center->getPosition());
        circle->setRadius(ORBIT_RADIUS);
        circle->setDuration(ORBIT_DURATION);
        circle->setInitialTime(initialTime);
        circle->setSens(true);
        addMover(level, circle, index);
    }
}

} // namespace

void adjustLevel10(LevelEditor& level)
{
    addController(level);
    prepareExit(level.exit());
    level.addMagnets(MAGNETS);
    addSwings(level);
    addOrbits(level);
}

} // namespace kivo
