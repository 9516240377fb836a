/*
 * Reads and replaces whole files through POSIX descriptors that close themselves at the end of
 * their scope. A replacement is written to a draft, synced, renamed over the target and made
 * durable by syncing the folder, in that order. Failed calls come back as an empty optional or
 * false.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kivo::files {

namespace {

// Copying is barred because two owners would close the same number twice.
class Descriptor final {
public:
    Descriptor(const std::string& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (isOpen())
            close(m_number);
    }

    bool isOpen() const { return m_number >= 0; }
    int number() const { return m_number; }

private:
    int m_number;
};

bool writeAndSync(const std::string& path, std::string_view rest)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen())
        return false;
    // A write may accept only part of the data or be interrupted by a signal, so the loop drops
    // what was accepted and tries again.
    while (!rest.empty()) {
        const ssize_t written = write(file.number(), rest.data(), rest.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // The data must reach the disk before the caller renames the draft, or a crash could leave the
    // final name on incomplete contents.
    return fsync(file.number()) == 0;
}

/// Makes a rename outlast a power cut.
void syncFolderOf(const std::string& path)
{
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen())
        fsync(folder.number());
}

} // namespace

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> read(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the S_ISREG test then
    // turns such a path away.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status = {};
    if (!file.isOpen() || fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    // The size is fixed here. A file that shrinks meanwhile ends the loop with nullopt, and an
    // empty one skips the loop and gives an empty string.
    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t filled = 0; filled < contents.size();) {
        const ssize_t count = ::read(file.number(), contents.data() + filled, contents.size() - filled);
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    return contents;
}

bool writeAtomically(const std::string& path, std::string_view contents)
{
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    const std::string draft = path + ".tmp";
    if (!writeAndSync(draft, contents) || std::rename(draft.c_str(), path.c_str()) != 0) {
        logLine("cannot write %s: %s", path.c_str(), std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

} // namespace kivo::files
