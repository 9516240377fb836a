#pragma once

#include "engine/core/Shared.h"
#include "frame/streaming/AsyncImageLoader.h"

#include <set>

namespace kivo {

/// The queue through which background tiles reach the texture cache. Clients queue what they need every frame, and
/// the level scene starts a run whenever the last one is over; whatever was dropped is simply asked for again.
class AsyncImageLoaderManager final : public AsyncImageLoaderManagerDelegate {
public:
    static constexpr std::size_t QUEUE_LIMIT = 16;
    static constexpr int PRIORITY_FRONT = -1;
    static constexpr int DEFAULT_MAX_NUM_IMAGE_INFO = 15;

    static AsyncImageLoaderManager* sharedManager() { return &sharedInstanceOf<AsyncImageLoaderManager>(); }

    AsyncImageLoaderManager() { init(); }
    bool init();

    /// Dropped if the queue is full, the file is known to be missing or, with `dedupe`, the name is already queued.
    void addImageToQueue(const std::string& name, int priority, int tag, AsyncImageLoaderDelegate* delegate,
                         bool dedupe, PixelFormat format = PixelFormat::RGBA8888);
    /// Has no limit, and PRIORITY_FRONT jumps the queue.
    void overrideMaxAddImageToQueue(const std::string& name, int priority, int tag, AsyncImageLoaderDelegate* delegate,
                                    bool dedupe);
    /// Queues all the images and reports their textures together.
    void addImageGroup(const std::vector<std::string>& names, AsyncImageLoaderDelegate* delegate,
                       const std::string& key, int priority);
    void addNonExistingImage(const std::string& name);

    /// Starts a run unless one is under way; without `async` the whole run happens within this call.
    void commenceLoadingImagesAsync(bool async);
    /// Called at the end of every run while its target lives, until it is cleared with two nulls.
    void setDidFinishCallback(std::function<void()> callback, Object* target);
    const std::function<void()>& getDidFinishCallback() const { return m_didFinishCallback; }

    void firstTimeLoading() { m_loader.setShouldStop(false); }
    void safeResetManager() { m_loader.setShouldStop(true); }
    /// Drops the queue and the run. A level scene calls it when it goes.
    void resetManager();

    /// Only stored: the queue's limit is fixed.
    int getMaxNumImageInfo() const { return m_maxNumImageInfo; }
    void setMaxNumImageInfo(int count) { m_maxNumImageInfo = count; }
    const std::vector<ImageInfo>& getArrayImageInfo() const { return m_queue; }

    void removeImageGroup(const ImageGroup* group) override;
    void imageFileDidEncounterError(const std::string& name) override { addNonExistingImage(name); }
    /// The end of a run: drops the queue and calls the finish callback.
    void arrayImageInfoDidExhaust();

private:
    bool admits(const std::string& path, bool dedupe);
    void initLoader();
    void dropQueue();

    AsyncImageLoader m_loader{*this};
    std::vector<ImageInfo> m_queue;
    std::set<std::string> m_queuedNames;
    std::set<std::string> m_missingNames;
    std::vector<Ref<ImageGroup>> m_imageGroups;
    Weak<Object> m_finishTarget;
    std::function<void()> m_didFinishCallback;
    int m_maxNumImageInfo = DEFAULT_MAX_NUM_IMAGE_INFO;
};

} // namespace kivo
