/*
 * Draws a rectangle of a texture. The ways to set one up all lead to initWithTextureRect, which
 * stores the texture and makes the rectangle's size the node's content size; a missing file or
 * frame arrives there as a null texture with a blank rectangle.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace kivo {

namespace {

/// Not empty, because layouts divide by a sprite's size.
constexpr Rect BLANK{{}, {1, 1}};

} // namespace

Sprite* Sprite::create(const std::string& path)
{
    return make<Sprite>(&Sprite::initWithFile, path);
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return make<Sprite>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    return make<Sprite>(&Sprite::initWithTextureRect, texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame* frame)
{
    return make<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

bool Sprite::initWithFile(const std::string& path)
{
    return initWithTexture(TextureCache::shared().addImage(path));
}

bool Sprite::initWithTexture(Texture* texture)
{
    return initWithTextureRect(texture, texture ? Rect{{}, texture->getContentSize()} : BLANK);
}

bool Sprite::initWithSpriteFrame(const SpriteFrame* frame)
{
    // A null frame clears the old texture too, so setDisplayFrame(nullptr) blanks a sprite in use.
    return frame ? initWithTextureRect(frame->getTexture(), frame->getRect()) : initWithTexture(nullptr);
}

bool Sprite::initWithTextureRect(Texture* texture, const Rect& rect)
{
    m_texture = texture;
    setTextureRect(rect);
    return true;
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_rect = rect;
    if (getContentSize() != rect.size)
        setContentSize(rect.size);
}

void Sprite::draw()
{
    // The tint is premultiplied to match the textures: white at opacity 128 multiplies all four
    // channels by 128/255, fading colour and alpha together.
    if (m_texture)
        Renderer::shared().drawImage(*m_texture, m_rect, {}, tint().premultiplied(), m_blend);
}

} // namespace kivo
