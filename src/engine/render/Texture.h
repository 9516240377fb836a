#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/PixelFormat.h"

#include <string>

namespace kivo {

struct Image;

/// A picture in the graphics card. It comes back by itself when the GL context was lost.
class Texture final : public Object {
public:
    /// `path` is where the image can be read again; a texture without one keeps nothing across a context loss.
    Texture(const Image& image, PixelFormat format, std::string path = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    /// In pixels.
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    /// Outside these pixels it is clear, so there is nothing to draw.
    const Rect& getPaintedArea() const { return m_paintedArea; }
    PixelFormat getPixelFormat() const { return m_format; }
    unsigned handle() const { return m_handle; }

    void restore();

private:
    int m_width;
    int m_height;
    Rect m_paintedArea;
    PixelFormat m_format;
    std::string m_path;
    unsigned m_handle;
};

} // namespace kivo
