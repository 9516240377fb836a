#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kivo {

/// Writes one printf-style line to the log, which is stderr unless redirected.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Logs "missing: NAME" or "unreadable: NAME", whichever is true of the file, once per name.
void reportBadFile(const std::string& path);
/// Logs "missing: NAME" once per name.
void reportMissing(const std::string& name);

/// Redirects the log; an empty function restores stderr.
void setLogSink(std::function<void(std::string_view line)> sink);

} // namespace kivo
