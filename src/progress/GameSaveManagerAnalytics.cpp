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
    AnalyticSaveData data;
    data.m_secTimeClosed = read("m_secTimeClosed", 0);
    data.m_secTimeReopened = read("m_secTimeReopened", 0);
    data.m_finishedGame = read("m_finishedGame", 0) != 0;
    data.m_firstApplicationStart = read("m_fistApplicationStart", 1) != 0;
    return data;
}

bool AnalyticSaveData::init()
{
    *this = AnalyticSaveData();
    return true;
}

void GameSaveManager::loadAnalyticData()
{
    m_analyticData = AnalyticSaveData::load();
    saveAppSecondOpen();
}

void GameSaveManager::saveAppSecondOpen()
{
    AnalyticSaveData& data = m_analyticData;
    if (data.getSecTimeClosed() > 0 && data.getSecTimeReopened() == 0) {
        data.setSecTimeReopened(secondsSince1970());
        AnalyticManager::sharedInstance()->triggerReopenGameInSeconds(data.getSecTimeReopened() -
                                                                      data.getSecTimeClosed());
    }
}

void GameSaveManager::saveAppFirstClose()
{
    if (m_analyticData.getSecTimeClosed() == 0)
        m_analyticData.setSecTimeClosed(secondsSince1970());
}

void GameSaveManager::triggerResetEvent() const
{
    AnalyticManager::sharedInstance()->triggerRestartsEvent(m_resetCount,
                                                            SpriteManager::sharedInstance()->getLevelNum());
}

void GameSaveManager::triggerCompletedTheGame()
{
    m_analyticData.setFinishedGame(true);
    AnalyticManager::sharedInstance()->triggerCompletedTheGame();
}

void GameSaveManager::triggerStartNewGameAfterCompletion()
{
    if (m_analyticData.getFinishedGame()) {
        AnalyticManager::sharedInstance()->triggerRestartGameAfterCompletion();
        m_analyticData.setFinishedGame(false);
    }
}

} // namespace kivo
