#pragma once

#include "engine/core/Shared.h"

#include <map>
#include <string>

namespace kivo {

/// Reports play to the host's analytics service.
class AnalyticManager final {
public:
    static AnalyticManager* sharedInstance() { return &sharedInstanceOf<AnalyticManager>(); }

    void startAnalytics();
    void endAnalytics();

    void triggerEventAtLevel(int level, float fireflyRatio, float kills, int deaths, int seconds);
    /// The restarts go out with the level's next event.
    void triggerRestartsEvent(int count, int level);
    void triggerCompletedTheGame();
    void triggerRestartGameAfterCompletion();
    void triggerReopenGameInSeconds(double seconds);
    void logDevice();
    /// Sends one of each event, to introduce them to the service.
    void sendAllEvents();

    /// These two only reach `analyticLog`.
    void triggerAchievementUnlock(int level, const std::string& name);
    void triggerCozOfDeathEvent(const std::string& cause, int level);

    /// "LEVEL_3_"
    static std::string getLevelStringFromLevel(int level);
    /// A place for a breakpoint; the text goes nowhere.
    void analyticLog(const std::string& /*text*/) {}

private:
    void send(const std::string& event, const std::map<std::string, std::string>& parameters = {});

    std::map<int, int> m_unreportedRestarts;
};

} // namespace kivo
