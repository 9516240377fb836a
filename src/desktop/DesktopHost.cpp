/*
 * Answers the game's host calls on a desktop by printing them, then doing what little a desktop
 * can. A web link may go to the system's browser, while movies and dialogs are stored in members
 * until the program takes them through the header's take methods. Problems with links and movie
 * files go to the log and are not thrown.
 */
#include "desktop/DesktopHost.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdio>

namespace kivo {

void DesktopHost::print(const std::string& call)
{
    std::printf("host: %s\n", call.c_str());
}

std::string DesktopHost::getExternalPath()
{
    print("getExternalPath");
    return m_assetsFolder;
}

std::string DesktopHost::getDeviceModel()
{
    print("getDeviceModel");
    return SDL_GetPlatform();
}

void DesktopHost::openUrl(const std::string& url)
{
    // An empty address is dropped before the print, so it leaves no trace in the output.
    if (url.empty())
        return;
    print("openURL " + url);
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        logLine("not a web link: %s", url.c_str());
    else if (m_opensLinks && SDL_OpenURL(url.c_str()) != 0)
        logLine("cannot open %s: %s", url.c_str(), SDL_GetError());
}

bool DesktopHost::openVideo(const std::string& bareName)
{
    print("openVideo " + bareName);
    const std::string stem = m_assetsFolder + bareName;
    // The .mp4 wins if both exist. A second call before takeMoviePath replaces the first path.
    m_moviePath = files::exists(stem + ".mp4") ? stem + ".mp4" : stem + ".mov";
    if (!files::exists(*m_moviePath))
        reportMissing(*m_moviePath);
    return true;
}

void DesktopHost::showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                             const std::string& secondButton)
{
    print("showDialog " + title + " | " + message + " | " + firstButton + " | " + secondButton);
    m_dialog = {title, message, firstButton, secondButton};
}

void DesktopHost::logAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    std::string call = "logAnalyticsEvent " + name;
    for (const auto& [key, value] : parameters)
        call.append(" ").append(key).append("=").append(value);
    print(call);
}

} // namespace kivo
