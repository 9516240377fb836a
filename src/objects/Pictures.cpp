/*
 * Turns resource names into textures and sprites, passing each name through
 * ResourceUtil::getFile() before asking a shared cache.
 */
#include "objects/Pictures.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"

namespace kivo {

Texture* textureNamed(const std::string& name)
{
    return TextureCache::shared().addImage(ResourceUtil::getFile(name));
}

Texture* effectTextureNamed(const std::string& name)
{
    // Must be a named local: it then lives until textureNamed() has returned, so it covers the
    // load.
    const LowerPixelFormat lowered;
    return textureNamed(name);
}

Sprite* spriteNamed(const std::string& name)
{
    return Sprite::createWithTexture(textureNamed(name));
}

Sprite* effectSpriteNamed(const std::string& name)
{
    return Sprite::createWithTexture(effectTextureNamed(name));
}

Sprite* atlasSpriteNamed(const std::string& name)
{
    return Sprite::createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(ResourceUtil::getFile(name)));
}

void scaleToSize(Node& node, Size size)
{
    // Neither natural side may be zero. A 64 by 64 picture stretched to 32 by 128 gets the scales
    // 0.5 and 2.
    const Size natural = node.getContentSize();
    node.setScaleXY(size.width / natural.width, size.height / natural.height);
}

} // namespace kivo
