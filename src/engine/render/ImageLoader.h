#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace kivo {

/// The one thread beside the game's: it reads and decodes images, in the order asked, and touches nothing else.
class ImageLoader final {
public:
    using Result = std::future<std::optional<Image>>;

    Result load(std::string path);

private:
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::packaged_task<std::optional<Image>()>> m_jobs;
    /// Last, so that it stops before the rest goes.
    std::jthread m_thread{[this](const std::stop_token& stop) { work(stop); }};
};

} // namespace kivo
