#pragma once

#include "engine/render/RenderBackend.h"

namespace kivo {

/// Draws nothing, so that the game runs without a graphics card; the renderer's statistics count as ever.
class CountingBackend final : public RenderBackend {
public:
    void restart() override {}
    bool needsPixels() const override { return false; }
    unsigned createTexture(const Image& /*image*/, PixelFormat /*format*/) override { return ++m_texturesMade; }
    void destroyTexture(unsigned /*texture*/) override {}
    void setTarget(unsigned /*texture*/, Size /*size*/) override {}
    void clear(ColorF /*color*/) override {}
    void draw(std::span<const Quad> /*quads*/, unsigned /*texture*/, BlendFunc /*blend*/) override {}
    Image readPixels() override { return {}; }

private:
    unsigned m_texturesMade = 0;
};

} // namespace kivo
