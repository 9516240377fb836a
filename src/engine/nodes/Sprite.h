#pragma once

#include "engine/nodes/Node.h"
#include "engine/nodes/Tintable.h"
#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"

namespace kivo {

/// A picture, anchored at its centre. Making one never fails: if the file, texture or frame is missing, the sprite
/// is blank, 1 x 1 and has no texture.
class Sprite : public Node, public Tintable {
public:
    /// Empty, of size 0.
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(const SpriteFrame* frame);

    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    bool initWithFile(const std::string& path);
    bool initWithTexture(Texture* texture);
    bool initWithTextureRect(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(const SpriteFrame* frame);

    Texture* getTexture() const { return m_texture; }
    /// Keeps the rectangle.
    void setTexture(Texture* texture) { m_texture = texture; }
    /// In pixels from the texture's top-left corner; it also is the content size.
    const Rect& getTextureRect() const { return m_rect; }
    void setTextureRect(const Rect& rect);
    void setDisplayFrame(const SpriteFrame* frame) { initWithSpriteFrame(frame); }

    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

    void draw() override;

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    BlendFunc m_blend;
};

} // namespace kivo
