#include "frame/ForceManager.h"

#include "frame/SpriteManager.h"

namespace kivo {

ForceManager* ForceManager::sharedInstance()
{
    ForceManager& manager = sharedInstanceOf<ForceManager>();
    manager.tuneFor(SpriteManager::sharedInstance()->getLevelNum());
    return &manager;
}

void ForceManager::tuneFor(int level)
{
    if (m_tunedLevel == level)
        return;
    m_tunedLevel = level;
    m_coilRelease = level == 4 ? FIXCOEFF_COILRELEASE : 1.0f;
    m_propulsorRelease = level == 9 ? FC_G * 4 : FIXCOEFF_PROPULSOR_RELEASE;
}

} // namespace kivo
