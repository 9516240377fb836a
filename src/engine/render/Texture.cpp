#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace kivo {

Texture::Texture(const Image& image, PixelFormat format, std::string path)
    : m_width(image.width),
      m_height(image.height),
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
        image = Image{1, 1, {Color4{}}};
    }
    m_handle = backend.createTexture(*image, m_format);
}

} // namespace kivo
