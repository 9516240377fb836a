/*
 * Pairs a texture with a rectangle, which is stored as given and not compared with the texture's
 * size.
 */
#include "engine/render/SpriteFrame.h"

namespace kivo {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect)
{
    return make<SpriteFrame>(&SpriteFrame::initWithTexture, texture, rect);
}

bool SpriteFrame::initWithTexture(Texture* texture, const Rect& rect)
{
    m_texture = texture;
    m_rect = rect;
    return true;
}

} // namespace kivo
