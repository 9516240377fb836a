/*
 * Stands in for the platform and keeps a record of the game's requests for tests to read. Requests
 * without data worth checking go by name into `calls`; achievements, videos, links, dialogs and
 * analytics events go into lists of their own instead. The few requests that need an answer get it
 * from public fields, which a test can change at any time. Nothing here clears the lists, so they
 * grow for as long as the host lives.
 */
#pragma once

#include "frame/host/AchievementId.h"
#include "frame/host/Host.h"

#include <algorithm>
#include <vector>

namespace kivo::test {

/// A host that only notes what it is asked.
class RecordingHost final : public Host {
public:
    struct Dialog {
        std::string title, message, firstButton, secondButton;
    };
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    // `TestGame` fills this in before it launches the game.
    std::string assetsFolder;
    std::string deviceModel = "Test device";
    // The answer `openVideo` gives. The video is noted in `videos` even when this is false.
    bool canPlayVideos = true;

    /// The name of every call that has no answer, oldest first.
    std::vector<std::string> calls;
    std::vector<int> achievements;
    std::vector<std::string> videos;
    std::vector<std::string> urls;
    std::vector<Dialog> dialogs;
    std::vector<Event> events;

    // Matches the exact method name. Requests with their own list are not in `calls`, so
    // `countOf("openUrl")` is 0 however many links were opened.
    int countOf(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }
    // Achievements arrive as plain numbers, so the id is compared by its numeric value.
    bool wasPosted(AchievementId id) const { return std::ranges::count(achievements, static_cast<int>(id)) > 0; }

    std::string getExternalPath() override { return assetsFolder; }
    std::string getDeviceModel() override { return deviceModel; }
    void addGoogleSignInButton() override { calls.emplace_back("addGoogleSignInButton"); }
    void hideGoogleSignInButton() override { calls.emplace_back("hideGoogleSignInButton"); }
    void loadAds() override { calls.emplace_back("loadAds"); }
    void showAds() override { calls.emplace_back("showAds"); }
    void saveToCloud() override { calls.emplace_back("saveToCloud"); }
    // Only the fact that a session began is kept; the argument is dropped.
    void startAnalyticsSession(const std::string&) override { calls.emplace_back("startAnalyticsSession"); }
    void endAnalyticsSession() override { calls.emplace_back("endAnalyticsSession"); }
    void postAchievement(int number) override { achievements.push_back(number); }
    void openUrl(const std::string& url) override { urls.push_back(url); }

    bool openVideo(const std::string& bareName) override
    {
        videos.push_back(bareName);
        return canPlayVideos;
    }

    void showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                    const std::string& secondButton) override
    {
        dialogs.push_back({title, message, firstButton, secondButton});
    }

    void logAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters) override
    {
        events.push_back({name, parameters});
    }
};

} // namespace kivo::test
