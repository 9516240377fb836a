#pragma once

#include "frame/host/AchievementId.h"
#include "frame/host/Host.h"

/// The game's calls into its host. The two-button dialog is the engine's `showMessageBox`.
namespace kivo {

/// The host of the running game.
Host& currentHost();

inline void addGoogleSignInButton()
{
    currentHost().addGoogleSignInButton();
}
inline void hideGoogleSignInButton()
{
    currentHost().hideGoogleSignInButton();
}
inline void loadAds()
{
    currentHost().loadAds();
}
inline void showAds()
{
    currentHost().showAds();
}
/// Repeats are left to the platform's game services.
inline void postAchievement(AchievementId achievement)
{
    currentHost().postAchievement(static_cast<int>(achievement));
}
inline void saveToCloud()
{
    currentHost().saveToCloud();
}
inline std::string getExternalPath()
{
    return currentHost().getExternalPath();
}
inline void openUrl(const std::string& url)
{
    currentHost().openUrl(url);
}

} // namespace kivo
