/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kivo::test {

TempDir::TempDir() : m_path(std::filesystem::temp_directory_path() / "kivo-XXXXXX")
{
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot make " + m_path);
    // Added only now, because `mkdtemp` needs a template that ends in the X's.
    m_path += '/';
}

TempDir::~TempDir()
{
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::write(const std::string& name, std::string_view contents) const
{
    std::string file = m_path + name;
    // Opening a link for writing would overwrite the file it points to, so the link goes first.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

} // namespace kivo::test
