#pragma once

#include "frame/streaming/AsyncImageLoaderDelegate.h"

namespace kivo {

class ImageGroup;

/// One queued image.
struct ImageInfo {
    /// Already mapped into the assets folder.
    std::string fileName = {};
    int priority = 0;
    int tag = 0;
    Weak<AsyncImageLoaderDelegate> delegate = {};
    PixelFormat pixelFormat = PixelFormat::RGBA8888;
};

/// What a loader and the image groups tell their owner.
class AsyncImageLoaderManagerDelegate {
public:
    virtual ~AsyncImageLoaderManagerDelegate() = default;

    virtual void removeImageGroup(const ImageGroup* group) = 0;
    virtual void imageFileDidEncounterError(const std::string& name) = 0;
    /// The last image of a run has been handled.
    virtual void arrayImageInfoDidExhaust() = 0;
};

/// Works through one run of images, strictly in order and with one request under way at a time.
class AsyncImageLoader final : public Object {
public:
    explicit AsyncImageLoader(AsyncImageLoaderManagerDelegate& manager) : m_manager(manager) {}

    void loadImagesWithArrayImageInfo(std::vector<ImageInfo> images, bool async);
    /// Abandons the run; what it has already requested is dropped on arrival.
    void reset();
    /// Resets, unless a run is under way.
    void safeReset();

    bool getIsLoadingTextures() const { return m_isLoadingTextures; }
    /// While set, arrivals are ignored and the run stands still.
    bool getShouldStop() const { return m_shouldStop; }
    void setShouldStop(bool stop) { m_shouldStop = stop; }

private:
    void startLoadingImages();
    void localTextureDidLoadTexture(Texture* texture, unsigned run);
    void report(ImageInfo image, Texture* texture);

    AsyncImageLoaderManagerDelegate& m_manager;
    std::vector<ImageInfo> m_images;
    std::size_t m_current = 0;
    /// Tells the arrivals of this run from those of abandoned ones.
    unsigned m_run = 0;
    bool m_isLoadingTextures = false;
    bool m_willAsyncLoad = true;
    bool m_shouldStop = false;
};

} // namespace kivo
