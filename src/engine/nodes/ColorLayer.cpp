/*
 * Draws a rectangle as a single quad without an image, in one colour or shading from a bottom
 * colour to a top one.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace kivo {

ColorLayer* ColorLayer::create(Color4 color, Size size)
{
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

bool ColorLayer::initWithColor(Color4 color)
{
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::fill(Color4 top, Color4 bottom) const
{
    Renderer& renderer = Renderer::shared();
    Quad quad = quadOver({{}, getContentSize()}, renderer.transform(), top);
    // Every corner starts with the top colour; corners 0 and 1 are the lower pair.
    quad[0].color = quad[1].color = bottom;
    renderer.drawQuad(quad, nullptr, BLEND_STRAIGHT_ALPHA);
}

GradientLayer* GradientLayer::create(Color4 top, Color4 bottom)
{
    return make<GradientLayer>(&GradientLayer::initWithColors, top, bottom);
}

bool GradientLayer::initWithColors(Color4 top, Color4 bottom)
{
    // The tint stays untouched, so the opacity that draw multiplies in is separate from either
    // colour's alpha.
    m_top = top;
    m_bottom = bottom;
    return true;
}

void GradientLayer::draw()
{
    const auto faded = [this](Color4 color) {
        // Multiplies before dividing, because a partial opacity divided by OPAQUE first would
        // round down to 0.
        color.a = static_cast<std::uint8_t>(color.a * getOpacity() / OPAQUE);
        return color;
    };
    fill(faded(m_top), faded(m_bottom));
}

} // namespace kivo
