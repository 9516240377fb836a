#pragma once

#include "frame/streaming/ImageInfo.h"

namespace kivo {

class ImageGroup;

/// What a loader and the image groups tell their owner.
class AsyncImageLoaderManagerDelegate {
public:
    virtual ~AsyncImageLoaderManagerDelegate() = default;

    virtual void removeImageGroup(const ImageGroup* group) = 0;
    virtual void imageFileDidEncounterError(const std::string& name) = 0;
};

/// Works through one run of images, strictly in order and with one request under way at a time. It is a streaming
/// client as well, one that ignores every report.
class AsyncImageLoader final : public Object, public AsyncImageLoaderDelegate {
public:
    explicit AsyncImageLoader(AsyncImageLoaderManagerDelegate& manager) : m_manager(&manager) {}

    /// Idle, and no longer stopped.
    bool init() override;
    void loadImagesWithArrayImageInfo(std::vector<ImageInfo> images, bool async);
    /// Abandons the run; what it has already requested is dropped on arrival.
    void reset();
    /// Resets, unless a run is under way: then the wish is only noted.
    void safeReset();

    const std::vector<ImageInfo>& getArrayImageInfo() const { return m_images; }
    void setArrayImageInfo(std::vector<ImageInfo> images) { m_images = std::move(images); }
    std::size_t getIndexCurrentLoaded() const { return m_current; }
    void setIndexCurrentLoaded(std::size_t index) { m_current = index; }
    bool getIsLoadingTextures() const { return m_isLoadingTextures; }
    void setIsLoadingTextures(bool loading) { m_isLoadingTextures = loading; }
    bool getWillSafeStop() const { return m_willSafeStop; }
    void setWillSafeStop(bool stop) { m_willSafeStop = stop; }
    bool getWillAsyncLoad() const { return m_willAsyncLoad; }
    void setWillAsyncLoad(bool async) { m_willAsyncLoad = async; }
    /// Called once the last image of a run has been handled.
    const std::function<void()>& getDidFinishCallback() const { return m_didFinishCallback; }
    void setDidFinishCallback(std::function<void()> callback) { m_didFinishCallback = std::move(callback); }
    AsyncImageLoaderManagerDelegate& getManager() const { return *m_manager; }
    void setManager(AsyncImageLoaderManagerDelegate& manager) { m_manager = &manager; }
    /// While set, arrivals are ignored and the run stands still.
    bool getShouldStop() const { return m_shouldStop; }
    void setShouldStop(bool stop) { m_shouldStop = stop; }

private:
    void startLoadingImages();
    void localTextureDidLoadTexture(Texture* texture, unsigned run);
    void report(const ImageInfo& image, Texture* texture);

    AsyncImageLoaderManagerDelegate* m_manager;
    std::function<void()> m_didFinishCallback;
    std::vector<ImageInfo> m_images;
    std::size_t m_current = 0;
    /// Tells the arrivals of this run from those of abandoned ones.
    unsigned m_run = 0;
    bool m_isLoadingTextures = false;
    bool m_willSafeStop = false;
    bool m_willAsyncLoad = true;
    bool m_shouldStop = false;
};

} // namespace kivo
