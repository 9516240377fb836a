/*
 * Fills a scratch file beside the target and renames it into place, so readers never meet a
 * half-written file. Both write and writePng end up in writeThrough.
 */
#include "builder/PackFolder.h"

#include "paint/Png.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace kivo::content {

namespace fs = std::filesystem;

PackFolder::PackFolder(fs::path root) : m_root(std::move(root))
{
    fs::create_directories(m_root);
}

void PackFolder::write(const std::string& name, std::string_view bytes) const
{
    writeThrough(name, [&](const fs::path& scratch) {
        std::ofstream file(scratch, std::ios::binary);
        file << bytes;
        // Closing flushes the buffer, so a full disk may show only now; the check has to come
        // after it.
        file.close();
        if (!file)
            throw std::runtime_error("cannot write " + (m_root / name).string());
    });
}

void PackFolder::writePng(const std::string& name, const Canvas& picture) const
{
    write(name, encodePng(picture));
}

void PackFolder::remove(const std::string& name) const
{
    fs::remove(m_root / name);
}

// `name` must be a plain file name, because the scratch prefix goes in front of it. Threads must
// not write the same name at once: they would share a scratch file.
void PackFolder::writeThrough(const std::string& name, const std::function<void(const fs::path&)>& writer) const
{
    // The process id keeps two builds that share the folder out of each other's scratch files.
    const fs::path scratch = m_root / ("." + std::to_string(getpid()) + "-" + name);
    try {
        writer(scratch);
        fs::rename(scratch, m_root / name);
    } catch (...) {
        std::error_code ignored;
        // The error code keeps a failed clean-up from replacing the exception that is rethrown
        // below.
        fs::remove(scratch, ignored);
        throw;
    }
}

} // namespace kivo::content
