// The input is the text of a save, as a host hands it over; every reader of progress then reads it, and one write
// must leave a text that reads back.

#include "Fuzz.h"
#include "frame/Constants.h"
#include "progress/GameSaveManager.h"
#include "progress/store/SaveDocument.h"
#include "progress/store/SaveStore.h"

#include <cstdlib>

void kivo::test::fuzz(TestGame& /*game*/, std::string_view input)
{
    const ReaderInput reading;
    if (!SaveStore::shared().replace(std::string(input)))
        return;

    GameSaveManager& saves = *GameSaveManager::sharedManager();
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        saves.computePercentProgressInLevel(level);
        saves.bestTimeForSlot(0, level);
        saves.kivoLastPosition(level);
        saves.currentCheckpointIndexForLevel(level);
        saves.arrayEnemyIndexDeadForLevel(level);
        saves.dictionaryFlowerIndexAndFireflyNumberFromSlot(0, level);
        saves.integerFirefliesCollectedByKivoFromSlot(0, level);
        saves.arrayInGameFirefliesRemainingFromSlot(0, level);
        saves.initSingleLevelFireflyInfo(level);
    }
    saves.arraySingleLevelSaveFile();
    saves.arrayBreakableWallIndexDestroyed();
    saves.arrayFirefliesLevelNine();
    saves.numFirefliesDepositedBossNine();
    saves.arrayIndexAttackerAlive();
    saves.arrayTutorialProgressIndices();
    saves.retrieveOptionsSaveFile();
    GameSaveManager::getCurrentLevel();

    saves.saveKivoLastPosition({1, 2}, 1);
    if (!SaveDocument::parse(SaveStore::shared().text()))
        std::abort();
}
