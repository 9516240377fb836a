/*
 * Runs queued decodes on one worker thread and gives each caller a future. The lock guards the
 * queue and is released while a job runs, so load never waits for a decode.
 */
#include "engine/render/ImageLoader.h"

namespace kivo {

ImageLoader::Result ImageLoader::load(std::string path)
{
    const std::lock_guard lock(m_mutex);
    m_jobs.emplace_back([path = std::move(path)] { return Image::loadPng(path); });
    m_wake.notify_one();
    return m_jobs.back().get_future();
}

void ImageLoader::work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // After a stop request this still returns true while jobs remain, so the queue is emptied
    // before the thread ends.
    while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace kivo
