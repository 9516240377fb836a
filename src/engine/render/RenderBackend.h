#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Image.h"
#include "engine/render/PixelFormat.h"

#include <array>
#include <span>

namespace kivo {

struct Vertex {
    /// Pixels from the lower-left corner of the target.
    Point position;
    /// Fractions of the texture, from its top-left corner.
    Point uv;
    Color4 color;
};

/// Lower left, lower right, upper right, upper left.
using Quad = std::array<Vertex, 4>;

/// Covers an area with a whole texture. Each corner is mapped by itself, so neighbouring tiles share theirs exactly.
constexpr Quad quadOver(const Rect& area, const Transform& transform, Color4 color)
{
    return {{{transform.apply({area.minX(), area.minY()}), {0, 1}, color},
             {transform.apply({area.maxX(), area.minY()}), {1, 1}, color},
             {transform.apply({area.maxX(), area.maxY()}), {1, 0}, color},
             {transform.apply({area.minX(), area.maxY()}), {0, 0}, color}}};
}

/// What the renderer needs of a graphics card.
class RenderBackend {
public:
    /// As a target it is the window; as a texture, plain white.
    static constexpr unsigned NO_TEXTURE = 0;

    virtual ~RenderBackend() = default;

    /// Starts over in a new context, where no earlier handle means anything.
    virtual void restart() = 0;
    /// Whether images need decoding at all.
    virtual bool needsPixels() const = 0;

    /// An image without pixels gives a texture to draw into.
    virtual unsigned createTexture(const Image& image, PixelFormat format) = 0;
    virtual void destroyTexture(unsigned texture) = 0;

    virtual void setTarget(unsigned texture, Size size) = 0;
    virtual void clear(ColorF color) = 0;
    virtual void draw(std::span<const Quad> quads, unsigned texture, BlendFunc blend) = 0;
    /// The current target's picture.
    virtual Image readPixels() = 0;
};

} // namespace kivo
