#pragma once

#include "frame/host/Host.h"

namespace kivo {

/// The host as the static methods of the classes in java/org/kivo.
class JavaHost final : public Host {
public:
    /// The folder for the save, ending in "/".
    std::string getWritablePath();

    std::string getExternalPath() override;
    std::string getDeviceModel() override;

    void addGoogleSignInButton() override;
    void hideGoogleSignInButton() override;
    void loadAds() override;
    void showAds() override;
    void postAchievement(int number) override;
    void saveToCloud() override;
    void openUrl(const std::string& url) override;

    bool openVideo(const std::string& bareName) override;
    void showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                    const std::string& secondButton) override;

    void startAnalyticsSession(const std::string& serviceKey) override;
    void endAnalyticsSession() override;
    void logAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

} // namespace kivo
