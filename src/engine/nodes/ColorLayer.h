#pragma once

#include "engine/nodes/Layer.h"
#include "engine/nodes/Tintable.h"

namespace kivo {

/// A filled rectangle, window-sized unless given a size. The colour's alpha is its opacity.
class ColorLayer : public Layer, public Tintable {
public:
    static ColorLayer* create(Color4 color) { return make<ColorLayer>(&ColorLayer::initWithColor, color); }
    static ColorLayer* create(Color4 color, Size size);

    bool initWithColor(Color4 color);

    void draw() override { fill(tint(), tint()); }

protected:
    void fill(Color4 top, Color4 bottom) const;
};

/// A rectangle that shades from one colour at the top to another at the bottom.
class GradientLayer final : public ColorLayer {
public:
    static GradientLayer* create(Color4 top, Color4 bottom);

    bool initWithColors(Color4 top, Color4 bottom);

    void draw() override;

private:
    Color4 m_top;
    Color4 m_bottom;
};

} // namespace kivo
