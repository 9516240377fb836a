#pragma once

#include "support/TestGame.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace kivo::test {

/// Counts how often a file in the player's folder is replaced; each time is a wait for the disk.
class SaveWatcher final {
public:
    explicit SaveWatcher(const TestGame& game)
    {
        inotify_add_watch(m_events, game.userFolder().path().c_str(), IN_MOVE);
    }
    SaveWatcher(const SaveWatcher&) = delete;
    SaveWatcher& operator=(const SaveWatcher&) = delete;
    ~SaveWatcher() { close(m_events); }

    /// Since the last call.
    int writes() const
    {
        alignas(inotify_event) char buffer[16384];
        const ssize_t length = read(m_events, buffer, sizeof buffer);
        int count = 0;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            count += (event->mask & IN_MOVED_TO) != 0;
            offset += static_cast<ssize_t>(sizeof *event + event->len);
        }
        return count;
    }

private:
    int m_events = inotify_init1(IN_NONBLOCK);
};

} // namespace kivo::test
