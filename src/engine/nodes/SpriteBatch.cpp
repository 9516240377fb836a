/*
 * Stores a texture given directly or loaded through the shared cache; initialisation succeeds even
 * when that texture is null.
 */
#include "engine/nodes/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace kivo {

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture)
{
    return make<SpriteBatch>(&SpriteBatch::initWithTexture, texture);
}

bool SpriteBatch::initWithFile(const std::string& path)
{
    return initWithTexture(TextureCache::shared().addImage(path));
}

bool SpriteBatch::initWithTexture(Texture* texture)
{
    m_texture = texture;
    return true;
}

} // namespace kivo
