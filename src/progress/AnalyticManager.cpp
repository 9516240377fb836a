/*
 * Turns game events into named events with text parameters and passes them to the host. Most
 * triggers go through `send`, which reports to the host and then logs. Restarts are held per level
 * until that level's next event carries them out. Achievement unlocks and causes of death are only
 * logged.
 */
#include "progress/AnalyticManager.h"

#include "frame/Constants.h"
#include "frame/DeviceManager.h"
#include "frame/host/HostBridge.h"
#include "progress/GameSaveManager.h"

#include <charconv>

namespace kivo {
namespace {

constexpr char APPLICATION_STARTED[] = "APPLICATION_STARTED";
constexpr char ANALYTIC_EVENT_DEVICE[] = "DEVICE";
constexpr char ANALYTIC_EVENT_REOPENED_GAME[] = "TIME_REOPENED_GAME";
constexpr char ANALYTIC_EVENT_COMPLETE_THE_LAST_STAGE[] = "COMPLETE_THE_LAST_STAGE";
constexpr char ANALYTIC_EVENT_START_NEW_GAME_AFTER_COMPLETION[] = "START_NEW_GAME_AFTER_COMPLETION";
constexpr char ANALYTIC_EVENT_ACHIEVEMENT_UNLOCK[] = "ACHIEVEMENT_UNLOCK_EVENT";

constexpr char FIREFLY_PERCENTAGE[] = "FIREFLY_PERCENTAGE";
constexpr char ENEMIES_KILLED_PERCENTAGE[] = "ENEMIES_KILLED_PERCENTAGE";
constexpr char NUMBER_OF_DEATHS[] = "NUMBER_OF_DEATHS";
constexpr char TIME_FINISHED[] = "TIME_FINISHED";
constexpr char RESTART[] = "RESTART";
constexpr char DEATH_CAUSE[] = "DEATH_CAUSE";

/// By level. Where it is 0, the kills are reported as they are.
constexpr float ENEMY_TOTALS[NUM_LEVELS + 1] = {0, 0, 0, 1, 0, 4, 3, 7, 4, 3, 0};

// Maps any number that is no level to 0, which keeps the lookup in ENEMY_TOTALS within bounds.
int levelOrZero(int level)
{
    return level >= 1 && level <= NUM_LEVELS ? level : 0;
}

/// As "%f" writes it, but with a point in every language.
std::string withSixDecimals(double value)
{
    // The largest double has 309 digits before the point; with a sign, the point and six decimals
    // that makes 317. `to_chars` writes no terminator, so the string is built from the start and
    // end pointers.
    char text[320]; // The longest double.
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, 6).ptr};
}

} // namespace

void AnalyticManager::startAnalytics()
{
    // The session is opened before anything is sent.
    currentHost().startAnalyticsSession(ANALYTIC_ID);
    analyticLog("START ANALYTIC");

    GameSaveManager* saves = GameSaveManager::sharedManager();
    saves->loadAnalyticData();
    if (saves->isFirstApplicationRun())
        send(APPLICATION_STARTED);
}

void AnalyticManager::endAnalytics()
{
    currentHost().endAnalyticsSession();
}

void AnalyticManager::triggerEventAtLevel(int level, float fireflyRatio, float kills, int deaths, int seconds)
{
    // Turns the count into a ratio, and the division is skipped where the total is 0. Two kills in
    // level 5, which has 4 enemies, give 0.5 and go out as "50.000000".
    if (const float enemies = ENEMY_TOTALS[levelOrZero(level)]; enemies > 0)
        kills /= enemies;

    const Host::AnalyticsParameters parameters = {
        {FIREFLY_PERCENTAGE, withSixDecimals(fireflyRatio * 100)},
        {ENEMIES_KILLED_PERCENTAGE, withSixDecimals(kills * 100)},
        {NUMBER_OF_DEATHS, std::to_string(deaths)},
        {TIME_FINISHED, std::to_string(seconds)},
        {RESTART, std::to_string(std::exchange(m_unreportedRestarts[level], 0))},
    };
    send(getLevelStringFromLevel(level) + "EVENT", parameters);
}

void AnalyticManager::triggerRestartsEvent(int count, int level)
{
    analyticLog("RESTART LEVEL:" + std::to_string(level));
    // Counts add up under the level as given, starting from 0 for a new entry.
    // `triggerEventAtLevel` must be called with the same number to find them.
    m_unreportedRestarts[level] += count;
}

void AnalyticManager::triggerCompletedTheGame()
{
    send(ANALYTIC_EVENT_COMPLETE_THE_LAST_STAGE);
}

void AnalyticManager::triggerRestartGameAfterCompletion()
{
    send(ANALYTIC_EVENT_START_NEW_GAME_AFTER_COMPLETION);
}

void AnalyticManager::triggerReopenGameInSeconds(double seconds)
{
    send(ANALYTIC_EVENT_REOPENED_GAME, {{"Second Closed", withSixDecimals(seconds)}});
}

void AnalyticManager::logDevice()
{
    send(ANALYTIC_EVENT_DEVICE, {{"Platform", DeviceManager::sharedManager()->getPlatform()}});
}

void AnalyticManager::sendAllEvents()
{
    // These calls are ordinary events, so they also carry off any restarts still waiting for
    // levels 1 to NUM_LEVELS.
    for (int level = 1; level <= NUM_LEVELS; ++level)
        triggerEventAtLevel(level, 0, 0, 0, 0);
    triggerCompletedTheGame();
    triggerRestartGameAfterCompletion();
    triggerReopenGameInSeconds(0);
}

void AnalyticManager::triggerAchievementUnlock(int level, const std::string& name)
{
    analyticLog(getLevelStringFromLevel(level) + "\n" + ANALYTIC_EVENT_ACHIEVEMENT_UNLOCK + ":" + name);
}

void AnalyticManager::triggerCozOfDeathEvent(const std::string& cause, int level)
{
    analyticLog(getLevelStringFromLevel(level) + "\n" + DEATH_CAUSE + ":" + cause);
}

// The result is a prefix for event names: level 3 sends "LEVEL_3_EVENT", and a number that is no
// level gives "LEVEL_0_".
std::string AnalyticManager::getLevelStringFromLevel(int level)
{
    return "LEVEL_" + std::to_string(levelOrZero(level)) + "_";
}

void AnalyticManager::send(const std::string& event, const Host::AnalyticsParameters& parameters)
{
    currentHost().logAnalyticsEvent(event, parameters);
    analyticLog(event);
    for (const auto& [name, value] : parameters)
        analyticLog("\nkey: " + name + " " + value);
}

} // namespace kivo
