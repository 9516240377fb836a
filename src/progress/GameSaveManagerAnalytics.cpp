// The little that the save manager remembers for the analytics.

#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "progress/AnalyticManager.h"
#include "progress/GameSaveManager.h"
#include "progress/SaveKeys.h"

#include <ctime>

namespace kivo {
namespace {

double secondsSince1970()
{
    return static_cast<double>(std::time(nullptr));
}

} // namespace

AnalyticSaveData AnalyticSaveData::load()
{
    const auto read = [](const char* stem, int fallback) {
        return ResourceUtil::readIntWithKey(joinedSaveKey(stem), fallback);
    };
    return {
        .secTimeClosed = static_cast<double>(read("m_secTimeClosed", 0)),
        .secTimeReopened = static_cast<double>(read("m_secTimeReopened", 0)),
        .finishedGame = read("m_finishedGame", 0) != 0,
        .firstApplicationStart = read("m_fistApplicationStart", 1) != 0,
    };
}

void GameSaveManager::loadAnalyticData()
{
    m_analyticData = AnalyticSaveData::load();
    saveAppSecondOpen();
}

void GameSaveManager::saveAppSecondOpen()
{
    AnalyticSaveData& data = m_analyticData;
    if (data.secTimeClosed > 0 && data.secTimeReopened == 0) {
        data.secTimeReopened = secondsSince1970();
        AnalyticManager::sharedInstance()->triggerReopenGameInSeconds(data.secTimeReopened - data.secTimeClosed);
    }
}

void GameSaveManager::saveAppFirstClose()
{
    if (m_analyticData.secTimeClosed == 0)
        m_analyticData.secTimeClosed = secondsSince1970();
}

void GameSaveManager::triggerResetEvent() const
{
    AnalyticManager::sharedInstance()->triggerRestartsEvent(m_resetCount,
                                                            SpriteManager::sharedInstance()->getLevelNum());
}

void GameSaveManager::triggerCompletedTheGame()
{
    m_analyticData.finishedGame = true;
    AnalyticManager::sharedInstance()->triggerCompletedTheGame();
}

void GameSaveManager::triggerStartNewGameAfterCompletion()
{
    if (std::exchange(m_analyticData.finishedGame, false))
        AnalyticManager::sharedInstance()->triggerRestartGameAfterCompletion();
}

} // namespace kivo
