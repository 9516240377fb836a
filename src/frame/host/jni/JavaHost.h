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

// The calls into the Java side that the JavaHost goes through. Each looks its static method up afresh, and does
// nothing, or gives the empty text, when the host lacks it.

void addGoogleSignInButtonJNI();
void hideGoogleSignInButtonJNI();
void loadAdsJNI();
void showAdsJNI();
void postAchievementJNI(int number);
void saveToCloudJNI();
std::string getExternalPathJNI();
void openUrlJNI(const std::string& url);
/// On the activity, by the movie's bare name. False if the activity cannot play movies.
bool openVideoJNI(const std::string& bareName);
/// The runtime has kept the answer's receiver before this is called.
void showDialogJNI(const std::string& title, const std::string& message, const std::string& firstButton,
                   const std::string& secondButton);

} // namespace kivo
