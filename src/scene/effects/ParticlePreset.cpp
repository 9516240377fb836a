/*
 * Sets up an emitter with a fixed look, scale and picture, once the base emitter has accepted the
 * particle count.
 */
#include "scene/effects/ParticlePreset.h"

#include "engine/render/TextureCache.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"

namespace kivo {

bool ParticlePreset::initPreset(int totalParticles, const char* image, float scale, const ParticleSettings& look)
{
    if (!ParticleEmitter::initWithTotalParticles(totalParticles))
        return false;
    settings() = look;
    setScale(scale);
    // Lives until the function returns, so it spans the image load below.
    const LowerPixelFormat lowered;
    setTexture(TextureCache::shared().addImage(ResourceUtil::getFile(image)));
    return true;
}

} // namespace kivo
