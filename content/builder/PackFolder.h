#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kivo::content {

class Canvas;

/// The folder that the pack is written to. A file appears in it whole or not at all; a failure throws.
class PackFolder final {
public:
    explicit PackFolder(std::filesystem::path root);

    void write(const std::string& name, std::string_view bytes) const;
    void writePng(const std::string& name, const Canvas& picture) const;
    /// Does nothing if there is no such file.
    void remove(const std::string& name) const;

    /// For libraries that open the file themselves: `writer` fills the scratch path, which then becomes `name`.
    void writeThrough(const std::string& name, const std::function<void(const std::filesystem::path&)>& writer) const;

private:
    std::filesystem::path m_root;
};

} // namespace kivo::content
