/*
 * Passes a movie request to the host, waits for the finish notice as an observer, and then runs
 * the stored callback if its target still lives.
 */
#include "frame/MovieManager.h"

#include "engine/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "frame/host/HostBridge.h"

namespace kivo {

void MovieManager::setDidFinishCallback(std::function<void()> callback, Object* target)
{
    m_callback = std::move(callback);
    m_delegate = target;
}

void MovieManager::playMovieWithFileName(const std::string& name, const std::string& /*extension*/)
{
    if (m_isPlayingMovie)
        return;

    m_isPlayingMovie = true;
    NotificationCenter::shared().addObserver(this, VIDEO_PLAYBACK_FINISHED, [this] { moviePlayerDidFinishCallback(); });
    // Posted a tick later, so a host without movies ends by the same path as one with them, and
    // this call has returned before the callback runs.
    if (!currentHost().openVideo(name))
        Scheduler::shared().callNextTick([] { NotificationCenter::shared().post(VIDEO_PLAYBACK_FINISHED); });
    Director::shared().purgeCachedData();
}

void MovieManager::moviePlayerDidFinishCallback()
{
    NotificationCenter::shared().removeObserver(this, VIDEO_PLAYBACK_FINISHED);
    // Cleared before the callback, which can therefore start the next movie at once.
    m_isPlayingMovie = false;

    // Held here, because the callback usually begins by clearing itself.
    const Ref<Object> delegate = m_delegate.get();
    const std::function<void()> callback = m_callback;
    if (delegate && callback)
        callback();
}

} // namespace kivo
