#pragma once

#include "engine/nodes/Sprite.h"

namespace kivo {

class RenderTarget;

/// An off-screen image, shown upright and centred on the node's position. Between `begin` and `end`, whatever is
/// visited is drawn into it, one unit to a pixel from the lower-left corner. It keeps its contents, even across a
/// context loss.
class RenderTexture final : public Node {
public:
    static RenderTexture* create(int width, int height);

    bool initWithSize(int width, int height);

    void begin();
    void beginWithClear(ColorF color);
    void end();

    /// Shows the image; its blending and tint are the caller's to set.
    Sprite* getSprite() const { return m_sprite; }

private:
    Ref<RenderTarget> m_target;
    Ref<Sprite> m_sprite;
};

} // namespace kivo
