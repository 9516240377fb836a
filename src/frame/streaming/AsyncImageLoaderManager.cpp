/*
 * Collects image requests and hands them to the loader as one run at a time. Requests pass
 * admits(), which turns away files known to be missing and, on request, names queued already.
 * commenceLoadingImagesAsync gives the loader the queue; when the run ends, the loader calls
 * arrayImageInfoDidExhaust, which empties the queue and tells the finish callback. Failed files
 * are remembered, so they are not asked for again.
 */
#include "frame/streaming/AsyncImageLoaderManager.h"

#include "frame/ResourceUtil.h"
#include "frame/streaming/ImageGroup.h"

namespace kivo {

bool AsyncImageLoaderManager::init()
{
    m_maxNumImageInfo = DEFAULT_MAX_NUM_IMAGE_INFO;
    initLoader();
    return true;
}

void AsyncImageLoaderManager::initLoader()
{
    m_loader.init();
    m_loader.setDidFinishCallback([this] { arrayImageInfoDidExhaust(); });
    m_loader.setManager(*this);
}

void AsyncImageLoaderManager::addImageToQueue(const std::string& name, int priority, int tag,
                                              AsyncImageLoaderDelegate* delegate, bool dedupe, PixelFormat format)
{
    if (m_queue.size() >= QUEUE_LIMIT)
        return;
    const std::string path = ResourceUtil::getFile(name);
    if (admits(path, dedupe))
        m_queue.push_back(ImageInfo::create(path, priority, tag, delegate, format));
}

void AsyncImageLoaderManager::overrideMaxAddImageToQueue(const std::string& name, int priority, int tag,
                                                         AsyncImageLoaderDelegate* delegate, bool dedupe)
{
    const std::string path = ResourceUtil::getFile(name);
    if (admits(path, dedupe)) {
        // Only PRIORITY_FRONT affects the place; other values all go to the back. Of several front
        // requests the newest comes first: a, then b, gives b, a.
        const auto place = priority == PRIORITY_FRONT ? m_queue.begin() : m_queue.end();
        m_queue.insert(place, ImageInfo::create(path, priority, tag, delegate));
    }
}

bool AsyncImageLoaderManager::admits(const std::string& path, bool dedupe)
{
    // The missing test comes first, so a refused path never enters m_queuedNames. Without dedupe
    // the path is not recorded either, and a later request with dedupe still gets in.
    return !m_missingNames.contains(path) && (!dedupe || m_queuedNames.insert(path).second);
}

void AsyncImageLoaderManager::addImageGroup(const std::vector<std::string>& names, AsyncImageLoaderDelegate* delegate,
                                            const std::string& key, int priority)
{
    // This list keeps the group alive while it waits, since the queued images hold their delegate
    // weakly.
    ImageGroup* group = m_imageGroups.emplace_back(ImageGroup::create(names, delegate, key));
    group->setManager(this);
    int tag = 0;
    // No dedupe: the group counts its arrivals against its names, so a name queued by another
    // client must still be queued for it.
    for (const std::string& name : names)
        overrideMaxAddImageToQueue(name, priority, tag++, group, false);
}

void AsyncImageLoaderManager::removeImageGroup(const ImageGroup* group)
{
    std::erase(m_imageGroups, group);
}

void AsyncImageLoaderManager::addNonExistingImage(const std::string& name)
{
    m_missingNames.insert(ResourceUtil::getFile(name));
}

void AsyncImageLoaderManager::commenceLoadingImagesAsync(bool async)
{
    // The loader gets a copy of the queue. Images added during the run are not part of it, and are
    // dropped with the rest when it ends.
    if (!m_loader.getIsLoadingTextures() && !m_queue.empty())
        m_loader.loadImagesWithArrayImageInfo(m_queue, async);
}

void AsyncImageLoaderManager::setDidFinishCallback(std::function<void()> callback, Object* target)
{
    m_didFinishCallback = std::move(callback);
    m_finishTarget = target;
}

void AsyncImageLoaderManager::arrayImageInfoDidExhaust()
{
    // Loader and queue are cleared before the callback, so what it queues or starts is not wiped
    // afterwards.
    m_loader.reset();
    dropQueue();

    // Held here, because the callback may clear itself.
    const Ref<Object> target = m_finishTarget.get();
    const std::function<void()> callback = m_didFinishCallback;
    if (target && callback)
        callback();
}

void AsyncImageLoaderManager::resetManager()
{
    dropQueue();
    m_imageGroups.clear();
    // Puts the loader's callback and manager back as well. The missing names and the finish
    // callback outlast a reset.
    initLoader();
}

void AsyncImageLoaderManager::dropQueue()
{
    m_queue.clear();
    m_queuedNames.clear();
}

} // namespace kivo
