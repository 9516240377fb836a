/// When a flower opens the exit, and the camera's trip to watch it happen.

#include "objects/CutScene.h"
#include "objects/RunningLevel.h"
#include "objects/exits/LevelExit.h"
#include "objects/flowers/Flower.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"

namespace kivo {

namespace {

constexpr float FLOWER_REQUIRED_PERCENTAGE_OPEN_EXIT = 60;
constexpr float FLOWER_REQUIRED_PERCENTAGE_OPEN_EXIT_LEVEL_TWO = 55;
constexpr float FLOWER_REQUIRED_PERCENTAGE_OPEN_EXIT_LEVEL_THREE = 50;

// Seconds that the camera lingers
constexpr float WAIT_BEFORE_OPENING = 1.5f;
constexpr float WAIT_WHILE_OPENING = 2;
constexpr float WAIT_BACK_AT_HERO = 3;

// Goes by the expected number of flowers; an index with no flower does not count against the
// level.
bool areTheLastLevelsFlowersLit()
{
    const NodeList& flowers = running::registry().arraySpriteWithKey(FLOWERS_KEY);
    for (int index = 0; index < GameSaveManager::numFlowersForLevel(NUM_LEVELS); ++index) {
        const auto* flower = flowers.at<Flower>(index);
        if (flower && !flower->getIsSwitchedOn())
            return false;
    }
    return true;
}

} // namespace

float Flower::percentNeededToOpenForLevel(int level)
{
    switch (level) {
    case 2: return FLOWER_REQUIRED_PERCENTAGE_OPEN_EXIT_LEVEL_TWO;
    case 3: return FLOWER_REQUIRED_PERCENTAGE_OPEN_EXIT_LEVEL_THREE;
    default: return FLOWER_REQUIRED_PERCENTAGE_OPEN_EXIT;
    }
}

bool Flower::areEnoughFirefliesDeposited()
{
    // The share is a fraction, so 0.5 gives 50, which just suffices on level 3 but not on level 2,
    // where 55 are needed.
    return running::fireflyInfo().percentageFirefliesDeposited() * 100 >= percentNeededToOpenForLevel(running::level());
}

bool Flower::checkFirefliesCountShouldOpenExit() const
{
    // An exit that is already open needs no second trip. A missing exit does not stop the check.
    const LevelExit* exit = running::firstExit();
    if (exit && exit->getBIsOpen())
        return false;
    return running::level() == NUM_LEVELS ? areTheLastLevelsFlowersLit() : areEnoughFirefliesDeposited();
}

// Starts a chain in which each step schedules the next, ending in resetCameraSpeedFollow. Apart
// from the travel it waits 1.5 + 2 + 3 = 6.5 seconds. The exit is checked before cutscene::begin,
// since only the chain's last step calls cutscene::end.
void Flower::setCameraTargetToLevelExit()
{
    LevelExit* exit = running::firstExit();
    if (!exit)
        return;

    cutscene::begin();
    cutscene::travelTo(*exit, getPosition().distanceTo(exit->getPosition()));
    schedule(&Flower::checkLevelExitIfInsideCamera);
    running::hero()->stopAllLoopingSounds();
    running::hero()->setCaveIsInsideVisible(true);
}

// Polled on every tick; unscheduling on arrival keeps the delay from being started again.
void Flower::checkLevelExitIfInsideCamera()
{
    if (!cutscene::hasArrived())
        return;
    unschedule(&Flower::checkLevelExitIfInsideCamera);
    scheduleOnce(&Flower::triggerLevelExitOpenDelay, WAIT_BEFORE_OPENING);
}

void Flower::triggerLevelExitOpenDelay()
{
    running::firstExit()->setOpen(true, true);
    scheduleOnce(&Flower::returnCameraToKivo, WAIT_WHILE_OPENING);
}

void Flower::returnCameraToKivo()
{
    // The way back is given the same distance as the way out, flower to exit, wherever the hero
    // is.
    cutscene::travelTo(*running::hero(), getPosition().distanceTo(running::firstExit()->getPosition()));
    schedule(&Flower::checkKivoIfInsideCamera);
}

void Flower::checkKivoIfInsideCamera()
{
    if (!cutscene::hasArrived())
        return;
    unschedule(&Flower::checkKivoIfInsideCamera);
    scheduleOnce(&Flower::resetCameraSpeedFollow, WAIT_BACK_AT_HERO);
}

void Flower::resetCameraSpeedFollow()
{
    cutscene::end();
    GameCamera::sharedCamera()->setEnableTrapOnEnter(true);
    // The cave's inside was shown for the trip; it stays shown if the hero is in the cave.
    if (!running::hero()->getIsInsideCave())
        running::hero()->setCaveIsInsideVisible(false);
}

} // namespace kivo
