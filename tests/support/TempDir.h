#pragma once

#include <string>
#include <string_view>

namespace kivo::test {

/// A fresh folder that goes with this object.
class TempDir final {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// Ends in "/".
    const std::string& path() const { return m_path; }
    /// Replaces a file or link of that name and gives the path.
    std::string write(const std::string& name, std::string_view contents) const;

private:
    std::string m_path;
};

} // namespace kivo::test
