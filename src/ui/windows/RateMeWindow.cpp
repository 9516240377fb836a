/*
 * Sends a player who agrees to rate the game on to the right store page. The static entry reaches
 * the one shared window, which opens the host's dialog with `alterResult` as its callback.
 * Accepting there is recorded in the save before the store link opens, and any other answer
 * changes nothing.
 */
#include "ui/windows/RateMeWindow.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBox.h"
#include "frame/DeviceManager.h"
#include "frame/host/HostBridge.h"
#include "progress/GameSaveManager.h"

#include <algorithm>

namespace kivo {

void RateMeWindow::show()
{
    logLine("RateMeWindow::show");
    sharedInstanceOf<RateMeWindow>().showWindow();
}

void RateMeWindow::showWindow()
{
    showMessageBox({.message = " Love Kivo? Rate us 5 Stars! ",
                    .title = "Please Rate Kivo",
                    .firstButton = "Rate",
                    .secondButton = "Cancel",
                    .onResult = alterResult,
                    .context = this});
}

void RateMeWindow::alterResult(int result)
{
    // Hosts differ in the sign that they give the first button.
    if (result != 1 && result != -1)
        return;
    GameSaveManager::sharedManager()->saveUserAlreadyRated();
    const Store store = storeForDevice(DeviceManager::sharedManager()->getPlatform());
    postAchievement(AchievementId::RatedTheGame);
    // Indexed by the value of `Store`, so the links must stand in the order of the enum: Default
    // is 0, Kindle is 1.
    constexpr std::array<const char*, 2> LINKS = {KIVO_STORE_LINK, KIVO_KINDLE_STORE_LINK};
    openUrl(LINKS[static_cast<std::size_t>(store)]);
}

RateMeWindow::Store RateMeWindow::storeForDevice(std::string model)
{
    std::ranges::transform(model, model.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return model.find("kindle") == std::string::npos ? Store::Default : Store::Kindle;
}

} // namespace kivo
