/*
 * Turns the selection changes of a menu item into pressed, held and released states, and runs the
 * callback set for each state as it is entered.
 */
#include "scene/extras/GameButton.h"

namespace kivo {
namespace {

constexpr float HOLD_SECONDS = 1.0f / 3;

} // namespace

GameButton* GameButton::create(const std::string& normalPath, const std::string& selectedPath, Callback callback)
{
    return make<GameButton>(&GameButton::initWithImage, normalPath, selectedPath, std::move(callback));
}

bool GameButton::initWithImage(const std::string& normalPath, const std::string& selectedPath, Callback callback)
{
    return initWithSprites(Sprite::create(normalPath), Sprite::create(selectedPath), nullptr, std::move(callback));
}

void GameButton::setCallbackBtnState(Status status, std::function<void()> callback)
{
    m_stateCallbacks[static_cast<std::size_t>(status)] = std::move(callback);
}

void GameButton::selected()
{
    MenuItemImage::selected();
    scheduleOnce(&GameButton::checkHold, HOLD_SECONDS);
    enter(Status::Pressed);
}

void GameButton::unselected()
{
    MenuItemImage::unselected();
    // Stops the pending timer; otherwise a tap shorter than a third of a second would still turn
    // into a hold after its release.
    unschedule(&GameButton::checkHold);
    enter(Status::Released);
}

void GameButton::enter(Status status)
{
    // Stored before the callback runs, so that a callback asking for the status gets the new one.
    m_status = status;
    if (const auto& callback = m_stateCallbacks[static_cast<std::size_t>(status)])
        callback();
}

} // namespace kivo
