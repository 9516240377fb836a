/*
 * Plays level 1 from left to right as a fixed list of moves. Each starts where the last one ended,
 * so changing one target can upset the next.
 */
#include "play/routes/Routes.h"
#include "progress/GameSaveManager.h"

namespace kivo::test {

void playLevel1(Pilot& pilot)
{
    pilot.walkTo(-25);
    // The first jump comes once the save says that the move tutorial is done.
    pilot.until("the lesson on jumping", [] { return GameSaveManager::sharedManager()->hasTakenMoveTutorial(); });
    pilot.look("meadow");
    pilot.jumpTo({-13, -0.5f});
    pilot.jumpTo({4, 4});
    pilot.runTo(11);
    pilot.jumpTo({24.7f, 10.3f});
    pilot.look("dell");
    pilot.launchTo({44, 17}, Arc::High);

    pilot.runTo(61);
    pilot.jumpTo({73, 24});
    pilot.launchTo({91, 27});
    pilot.look("lake");
    pilot.launchTo({110, 19});
    pilot.runTo(118);
    pilot.jumpTo({129, 26});
    pilot.launchAlong({{146, 31}, {163, 28}, {184, 21}});
    pilot.look("hilltop");
    pilot.runTo(206);
}

} // namespace kivo::test
