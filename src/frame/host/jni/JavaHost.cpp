/*
 * Forwards the host's requests to static Java methods, which are named by class, method and
 * signature. Most members pass through a free function ending in JNI, while the others build their
 * StaticCall directly. Each call is a temporary that lives to the end of its statement, so its
 * references are gone when the function returns. Apart from openVideo, the calls that return
 * nothing to the game ignore whether the method was found or threw.
 */
#include "frame/host/jni/JavaHost.h"

#include "frame/host/jni/Java.h"

namespace kivo {
namespace {

using java::StaticCall;

// JNI wants slashes, not dots, between the parts of a class name.
constexpr char BRIDGE[] = "org/kivo/KivoBridge";
constexpr char ACTIVITY[] = "org/kivo/KivoActivity";

// A signature lists the parameter types in brackets and then the result, V being void. The
// arguments given to run must agree with it in number, order and type, because the variadic JNI
// call does not check them.
constexpr char TAKES_NOTHING[] = "()V";
constexpr char TAKES_INT[] = "(I)V";
constexpr char TAKES_TEXT[] = "(Ljava/lang/String;)V";
constexpr char TAKES_FOUR_TEXTS[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
// The leading [ marks an array, which is what run makes of a vector of texts.
constexpr char TAKES_TEXT_AND_TWO_LISTS[] = "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V";
constexpr char GIVES_TEXT[] = "()Ljava/lang/String;";

} // namespace

void addGoogleSignInButtonJNI()
{
    StaticCall(BRIDGE, "addGoogleSignInButton", TAKES_NOTHING).run();
}

void hideGoogleSignInButtonJNI()
{
    StaticCall(BRIDGE, "hideGoogleSignInButton", TAKES_NOTHING).run();
}

void loadAdsJNI()
{
    StaticCall(BRIDGE, "loadAds", TAKES_NOTHING).run();
}

void showAdsJNI()
{
    StaticCall(BRIDGE, "showAds", TAKES_NOTHING).run();
}

void postAchievementJNI(int number)
{
    StaticCall(BRIDGE, "postAchievement", TAKES_INT).run(number);
}

void saveToCloudJNI()
{
    StaticCall(BRIDGE, "saveToCloud", TAKES_NOTHING).run();
}

std::string getExternalPathJNI()
{
    // The answer is copied into a std::string before the temporary and its Java references go; a
    // missing method gives the empty text.
    return StaticCall(BRIDGE, "getExternalPath", GIVES_TEXT).runForText();
}

void openUrlJNI(const std::string& url)
{
    // The Java name ends in capital URL, unlike the C++ one, and lookup is case-sensitive.
    StaticCall(BRIDGE, "openURL", TAKES_TEXT).run(url);
}

bool openVideoJNI(const std::string& bareName)
{
    // The one call that goes to the activity class. The Java method returns void, so true means
    // that it was found and did not throw, not that the movie has played.
    return StaticCall(ACTIVITY, "openVideo", TAKES_TEXT).run(bareName);
}

void showDialogJNI(const std::string& title, const std::string& message, const std::string& firstButton,
                   const std::string& secondButton)
{
    StaticCall(BRIDGE, "showDialog", TAKES_FOUR_TEXTS).run(title, message, firstButton, secondButton);
}

std::string JavaHost::getWritablePath()
{
    // Has no JNI function of its own, like the device model and the analytics calls below.
    return StaticCall(BRIDGE, "getWritablePath", GIVES_TEXT).runForText();
}

std::string JavaHost::getExternalPath()
{
    return getExternalPathJNI();
}

std::string JavaHost::getDeviceModel()
{
    return StaticCall(BRIDGE, "getDeviceModel", GIVES_TEXT).runForText();
}

void JavaHost::addGoogleSignInButton()
{
    addGoogleSignInButtonJNI();
}

void JavaHost::hideGoogleSignInButton()
{
    hideGoogleSignInButtonJNI();
}

void JavaHost::loadAds()
{
    loadAdsJNI();
}

void JavaHost::showAds()
{
    showAdsJNI();
}

void JavaHost::postAchievement(int number)
{
    postAchievementJNI(number);
}

void JavaHost::saveToCloud()
{
    saveToCloudJNI();
}

void JavaHost::openUrl(const std::string& url)
{
    openUrlJNI(url);
}

bool JavaHost::openVideo(const std::string& bareName)
{
    return openVideoJNI(bareName);
}

void JavaHost::showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                          const std::string& secondButton)
{
    showDialogJNI(title, message, firstButton, secondButton);
}

void JavaHost::startAnalyticsSession(const std::string& serviceKey)
{
    StaticCall(BRIDGE, "startAnalyticsSession", TAKES_TEXT).run(serviceKey);
}

void JavaHost::endAnalyticsSession()
{
    StaticCall(BRIDGE, "endAnalyticsSession", TAKES_NOTHING).run();
}

void JavaHost::logAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    // The map crosses as two parallel lists in which equal positions belong together: {level: 3,
    // mode: easy} becomes [level, mode] and [3, easy]. Both are filled in the same loop, which
    // keeps them equally long; an empty map gives two empty arrays.
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key);
        values.push_back(value);
    }
    StaticCall(BRIDGE, "logAnalyticsEvent", TAKES_TEXT_AND_TWO_LISTS).run(name, keys, values);
}

} // namespace kivo
