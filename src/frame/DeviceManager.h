#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"

#include <string>

namespace kivo {

/// What layout and loading need to know about the device.
class DeviceManager final {
public:
    static DeviceManager* sharedManager() { return &sharedInstanceOf<DeviceManager>(); }

    /// Decides, and logs, what kind of screen this is.
    DeviceManager();
    /// Creation does not need it.
    bool init() { return true; }

    /// Decided once, at the first use.
    bool getBIsHD() const { return m_isHD; }
    void setBIsHD(bool isHD) { m_isHD = isHD; }
    bool getBIsIPad() const { return m_isIPad; }
    void setBIsIPad(bool isIPad) { m_isIPad = isIPad; }
    bool getBIsAndo() const { return m_isAndo; }
    void setBIsAndo(bool isAndo) { m_isAndo = isAndo; }

    static bool _isPlatformHD();
    static bool _isPlatformIPad() { return false; }
    static bool _isPlatformIos() { return false; }
    static bool _isPlatformAndo() { return true; }
    /// The device model, as the host names it.
    std::string getPlatform() const;

    /// Textures loaded between these two take 16 bits a pixel, unless the screen is high definition.
    void setLowerPixelFormat() const;
    void resetPixelFormat() const;

private:
    bool m_isHD;
    bool m_isIPad = false;
    bool m_isAndo = false;
};

/// The two pixel-format calls as a scope.
class LowerPixelFormat final {
public:
    LowerPixelFormat() { DeviceManager::sharedManager()->setLowerPixelFormat(); }
    LowerPixelFormat(const LowerPixelFormat&) = delete;
    LowerPixelFormat& operator=(const LowerPixelFormat&) = delete;
    ~LowerPixelFormat() { DeviceManager::sharedManager()->resetPixelFormat(); }
};

} // namespace kivo
