/*
 * Stands in for the game's platform services, with most calls reduced to a printed line. Movie and
 * dialog requests travel the other way: a call from the game fills an optional member, and the
 * program later empties it with takeMoviePath or takeDialog. Each member holds one request, so a
 * newer one overwrites an older one that was not yet taken.
 */
#pragma once

#include "frame/host/Host.h"

#include <optional>
#include <utility>

namespace kivo {

/// Answers the game's calls on a desktop, and prints each. There are no online services: nothing is sent anywhere.
/// Movies and dialogs are only noted, for the program to show between frames.
class DesktopHost final : public Host {
public:
    struct Dialog {
        std::string title;
        std::string message;
        std::string firstButton;
        std::string secondButton;
    };

    DesktopHost(std::string assetsFolder, bool opensLinks)
        : m_assetsFolder(std::move(assetsFolder)), m_opensLinks(opensLinks)
    {
    }

    // The exchange empties the member as it hands the value over, so one request is seen once and
    // later calls give nothing until the game asks again.
    std::optional<std::string> takeMoviePath() { return std::exchange(m_moviePath, std::nullopt); }
    std::optional<Dialog> takeDialog() { return std::exchange(m_dialog, std::nullopt); }

    std::string getExternalPath() override;
    std::string getDeviceModel() override;
    void addGoogleSignInButton() override { print("addGoogleSignInButton"); }
    void hideGoogleSignInButton() override { print("hideGoogleSignInButton"); }
    void loadAds() override { print("loadAds"); }
    void showAds() override { print("showAds"); }
    void postAchievement(int number) override { print("postAchievement " + std::to_string(number)); }
    void saveToCloud() override { print("saveToCloud"); }
    void openUrl(const std::string& url) override;
    bool openVideo(const std::string& bareName) override;
    void showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                    const std::string& secondButton) override;
    // The key is left out of the printed line, which may end up in a log.
    void startAnalyticsSession(const std::string& /*serviceKey*/) override { print("startAnalyticsSession"); }
    void endAnalyticsSession() override { print("endAnalyticsSession"); }
    void logAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    static void print(const std::string& call);

    // Must end in "/", because openVideo appends the bare name directly to it.
    std::string m_assetsFolder;
    bool m_opensLinks;
    std::optional<std::string> m_moviePath;
    std::optional<Dialog> m_dialog;
};

} // namespace kivo
