/*
 * Classifies the screen by its width and switches the texture cache's default format, which
 * affects only textures requested afterwards.
 */
#include "frame/DeviceManager.h"

#include "engine/Director.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "frame/host/HostBridge.h"

namespace kivo {
namespace {

// The comparison is strict: a width of 1000 is standard, 1001 is high definition.
constexpr float WIDEST_STANDARD_SCREEN = 1000; // pixels

} // namespace

DeviceManager::DeviceManager() : m_isHD(_isPlatformHD())
{
    logLine("DeviceManager:: isHD :: %i isIPad :: %i", m_isHD, m_isIPad);
}

bool DeviceManager::_isPlatformHD()
{
    return winSize().width > WIDEST_STANDARD_SCREEN;
}

std::string DeviceManager::getPlatform() const
{
    return currentHost().getDeviceModel();
}

void DeviceManager::setLowerPixelFormat() const
{
    if (!m_isHD)
        TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA4444);
}

// Restores RGBA8888 whatever the format was before, so nested LowerPixelFormat scopes end with the
// innermost one.
void DeviceManager::resetPixelFormat() const
{
    TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA8888);
}

} // namespace kivo
