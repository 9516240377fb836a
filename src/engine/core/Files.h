#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivo::files {

/// The folder for the player's own files, ending in "/".
const std::string& writablePath();

bool exists(const std::string& path);

/// The whole of a regular file, or nothing if it cannot be read.
std::optional<std::string> read(const std::string& path);

/// Replaces a file so that a crash at any moment leaves either the old or the new contents. A failure is logged.
bool writeAtomically(const std::string& path, std::string_view contents);

} // namespace kivo::files
