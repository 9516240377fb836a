/*
 * Retunes both release factors when the instance is fetched under a new level number, so values
 * given to the setters last only until then.
 */
#include "frame/ForceManager.h"

#include "frame/SpriteManager.h"

namespace kivo {

ForceManager* ForceManager::sharedInstance()
{
    ForceManager& manager = sharedInstanceOf<ForceManager>();
    if (manager.m_tunedLevel != SpriteManager::sharedInstance()->getLevelNum())
        manager.init();
    return &manager;
}

bool ForceManager::init()
{
    m_tunedLevel = SpriteManager::sharedInstance()->getLevelNum();
    // Level 4 gives coil 1.6 and cannon 1.5; level 9 gives 1 and 4; other levels give 1 and 1.5.
    m_coilRelease = m_tunedLevel == 4 ? FIXCOEFF_COILRELEASE : 1.0f;
    m_propulsorRelease = m_tunedLevel == 9 ? FC_G * 4 : FIXCOEFF_PROPULSOR_RELEASE;
    return true;
}

} // namespace kivo
