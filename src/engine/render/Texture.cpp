/*
 * Ties one backend handle to the life of an object and finds which part of the image is worth
 * drawing. Each texture registers with the shared renderer, which calls restore after a context
 * loss. The object stays and only its handle changes, so whoever holds the texture need not act.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace kivo {

namespace {

/// With a pixel to spare all round, which filtering blends in.
Rect paintedAreaOf(const Image& image)
{
    // Without pixels nothing is known about the content, so all of it counts as painted.
    if (image.pixels.empty())
        return {{}, {float(image.width), float(image.height)}};

    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        int first = 0, end = image.width;
        while (first < end && image.at(first, y).a == 0)
            ++first;
        while (first < end && image.at(end - 1, y).a == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0)
        return {};
    // Painted columns 3 to 5 give left 3 and right 6, so the area starts at 2 and is 5 wide. It
    // may reach one pixel past the image; drawImage cuts it to the source.
    return {{float(left - 1), float(top - 1)}, {float(right - left + 2), float(bottom - top + 2)}};
}

} // namespace

Texture::Texture(const Image& image, PixelFormat format, std::string path)
    : m_width(image.width),
      m_height(image.height),
      m_paintedArea(paintedAreaOf(image)),
      m_format(format),
      m_path(std::move(path)),
      m_handle(Renderer::shared().backend().createTexture(image, format))
{
    Renderer::shared().track(*this);
}

Texture::~Texture()
{
    Renderer::shared().forget(*this);
    Renderer::shared().backend().destroyTexture(m_handle);
}

void Texture::restore()
{
    RenderBackend& backend = Renderer::shared().backend();
    std::optional<Image> image =
        m_path.empty() ? Image{m_width, m_height} : Image::loadPng(m_path, backend.needsPixels());
    if (!image) {
        reportBadFile(m_path);
        // One pixel stands in for the lost image. The recorded size stays, so texture coordinates
        // and layout do not change.
        image = Image{1, 1, {Color4{}}};
    }
    // The old handle is not destroyed, since it means nothing in the new context.
    m_handle = backend.createTexture(*image, m_format);
}

} // namespace kivo
