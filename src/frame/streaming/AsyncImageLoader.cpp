/*
 * Feeds a list of images to the texture cache one by one and tells each image's delegate how it
 * went. loadImagesWithArrayImageInfo starts the first request; each arrival is reported and then
 * starts the next, until the list is used up and the finish callback runs. Every request carries
 * the run number of its time, and a reset raises that number, so late arrivals find themselves
 * outdated.
 */
#include "frame/streaming/AsyncImageLoader.h"

#include "engine/render/TextureCache.h"

namespace kivo {

bool AsyncImageLoader::init()
{
    // reset() leaves m_shouldStop alone, so it is cleared separately.
    reset();
    m_shouldStop = false;
    return true;
}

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
    m_willSafeStop = false;
    m_willAsyncLoad = true;
}

void AsyncImageLoader::safeReset()
{
    if (m_isLoadingTextures)
        m_willSafeStop = true;
    else
        reset();
}

void AsyncImageLoader::startLoadingImages()
{
    m_isLoadingTextures = true;
    const ImageInfo& image = m_images[m_current];
    TextureCache& cache = TextureCache::shared();

    // The format goes with the request, so it need not stay in force while the image is on its way.
    cache.setDefaultPixelFormat(image.getTexture2DPixelFormat());
    if (m_willAsyncLoad) {
        // The weak pointer covers a loader that dies first, and the run number one that has moved
        // on to other images.
        cache.addImageAsync(image.getFileName(), [loader = Weak(this), run = m_run](Texture* texture) {
            if (loader)
                loader->localTextureDidLoadTexture(texture, run);
        });
        cache.setDefaultPixelFormat(PixelFormat::RGBA8888);
    } else {
        Texture* texture = cache.addImage(image.getFileName());
        // Put back before the report, so that anything the delegate loads gets the usual format.
        cache.setDefaultPixelFormat(PixelFormat::RGBA8888);
        localTextureDidLoadTexture(texture, m_run);
    }
}

void AsyncImageLoader::localTextureDidLoadTexture(Texture* texture, unsigned run)
{
    if (m_shouldStop || run != m_run || m_current >= m_images.size())
        return;

    const ImageInfo image = m_images[m_current]; // a copy, as the delegate may replace the queue
    report(image, texture);
    if (run != m_run) // The delegate has reset us.
        return;

    // When loading synchronously, this nests one call deeper for each image.
    if (++m_current < m_images.size()) {
        startLoadingImages();
    } else {
        // Cleared before the callback, so that the callee finds the loader idle and can start
        // another run.
        m_isLoadingTextures = false;
        // A copy, as the callee may point the loader elsewhere.
        if (const std::function<void()> didFinish = m_didFinishCallback)
            didFinish();
    }
}

void AsyncImageLoader::report(const ImageInfo& image, Texture* texture)
{
    AsyncImageLoaderDelegate* delegate = image.getDelegate();
    if (delegate && texture)
        delegate->textureDidLoadSingleTexture(texture, image.getTag());
    else if (delegate)
        delegate->textureDidEncounterError(image.getFileName(), image.getTag());

    // The manager hears of a failure even if the image has no living delegate.
    if (!texture)
        m_manager->imageFileDidEncounterError(image.getFileName());
}

} // namespace kivo
