#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace kivo {

/// A rectangle of a texture, in pixels from its top-left corner. Without a texture it draws nothing.
class SpriteFrame : public Object {
public:
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    bool initWithTexture(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
};

} // namespace kivo
