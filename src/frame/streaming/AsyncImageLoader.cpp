#include "frame/streaming/AsyncImageLoader.h"

#include "engine/render/TextureCache.h"

namespace kivo {

void AsyncImageLoader::loadImagesWithArrayImageInfo(std::vector<ImageInfo> images, bool async)
{
    reset();
    m_images = std::move(images);
    m_willAsyncLoad = async;
    if (!m_images.empty())
        startLoadingImages();
}

void AsyncImageLoader::reset()
{
    ++m_run;
    m_images.clear();
    m_current = 0;
    m_isLoadingTextures = false;
}

void AsyncImageLoader::safeReset()
{
    if (!m_isLoadingTextures)
        reset();
}

void AsyncImageLoader::startLoadingImages()
{
    m_isLoadingTextures = true;
    const ImageInfo& image = m_images[m_current];
    TextureCache& cache = TextureCache::shared();

    // The format goes with the request, so it need not stay in force while the image is on its way.
    cache.setDefaultPixelFormat(image.pixelFormat);
    if (m_willAsyncLoad) {
        cache.addImageAsync(image.fileName, [loader = Weak(this), run = m_run](Texture* texture) {
            if (loader)
                loader->localTextureDidLoadTexture(texture, run);
        });
        cache.setDefaultPixelFormat(PixelFormat::RGBA8888);
    } else {
        Texture* texture = cache.addImage(image.fileName);
        cache.setDefaultPixelFormat(PixelFormat::RGBA8888);
        localTextureDidLoadTexture(texture, m_run);
    }
}

void AsyncImageLoader::localTextureDidLoadTexture(Texture* texture, unsigned run)
{
    if (m_shouldStop || run != m_run)
        return;

    report(m_images[m_current], texture);
    if (run != m_run) // The delegate has reset us.
        return;

    if (++m_current < m_images.size()) {
        startLoadingImages();
    } else {
        m_isLoadingTextures = false;
        m_manager.arrayImageInfoDidExhaust();
    }
}

void AsyncImageLoader::report(ImageInfo image, Texture* texture)
{
    if (image.delegate && texture)
        image.delegate->textureDidLoadSingleTexture(texture, image.tag);
    else if (image.delegate)
        image.delegate->textureDidEncounterError(image.fileName, image.tag);

    if (!texture)
        m_manager.imageFileDidEncounterError(image.fileName);
}

} // namespace kivo
