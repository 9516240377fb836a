#include "objects/CutScene.h"

#include "frame/GameManager.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"

namespace kivo::cutscene {

void begin()
{
    GameManager::sharedManager()->softPauseGame();
    running::scene()->setEnableCameraFocusOnMagnet(false);
}

void travelTo(Node& target, float distance)
{
    GameCamera::sharedCamera()->followObj(&target, distance / CAMERA_FOLLOW_SPEED_LEVEL_EXIT);
}

bool hasArrived()
{
    return GameCamera::sharedCamera()->checkTargetInsideCamera();
}

void end()
{
    // A deposit forbids pausing and resuming alike, and the finger that lit the flower may still be down.
    running::scene()->endDeposit();
    running::scene()->setEnableCameraFocusOnMagnet(true);
    GameManager::sharedManager()->resumeGame();
    GameCamera::sharedCamera()->followObj(running::hero(), CAMERA_FOLLOWSPEED);
}

} // namespace kivo::cutscene
