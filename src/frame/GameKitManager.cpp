/*
 * Passes sign-in changes to the delegate, if there is one, and clears achievements while marked
 * available.
 */
#include "frame/GameKitManager.h"

namespace kivo {

void GameKitManager::onLocalPlayerAuthenticationChanged() const
{
    if (m_delegate)
        m_delegate->onLocalPlayerAuthenticationChanged();
}

void GameKitManager::resetAchievements()
{
    if (m_isAvailable)
        m_achievements.clear();
}

} // namespace kivo
