#pragma once

#include <map>
#include <string>

namespace kivo {

/// Everything the game asks of the program around it: a Java activity or the desktop window.
class Host {
public:
    using AnalyticsParameters = std::map<std::string, std::string>;

    virtual ~Host() = default;

    /// The assets folder, ending in "/".
    virtual std::string getExternalPath() = 0;
    virtual std::string getDeviceModel() = 0;

    virtual void addGoogleSignInButton() = 0;
    virtual void hideGoogleSignInButton() = 0;
    virtual void loadAds() = 0;
    virtual void showAds() = 0;
    virtual void postAchievement(int number) = 0;
    virtual void saveToCloud() = 0;
    virtual void openUrl(const std::string& url) = 0;

    /// True if the host will report the movie's end, later, through `Runtime::videoFinished`.
    virtual bool openVideo(const std::string& bareName) = 0;
    /// Returns at once; the answer comes through `Runtime::setDialogResult`.
    virtual void showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                            const std::string& secondButton) = 0;

    virtual void startAnalyticsSession(const std::string& serviceKey) = 0;
    virtual void endAnalyticsSession() = 0;
    virtual void logAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

} // namespace kivo
