/*
 * Formats log lines and passes them to the sink or to stderr, with file reports filtered through a
 * shared set of names.
 */
#include "engine/core/Log.h"

#include "engine/core/Files.h"
#include "engine/core/Shared.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace kivo {

namespace {

std::function<void(std::string_view)> logSink;

// A type of its own, since sharedInstanceOf keeps one instance per type; shutdown destroys it and
// so forgets the names.
struct ReportedNames {
    std::set<std::string> names;
};

void reportOnce(const char* problem, const std::string& name)
{
    // The name alone is the key, so one already logged as missing is not logged again as
    // unreadable.
    if (sharedInstanceOf<ReportedNames>().names.insert(name).second)
        logLine("%s: %s", problem, name.c_str());
}

} // namespace

void logLine(const char* format, ...)
{
    char line[2048];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 2047 characters and the terminator.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%s\n", line);
}

void reportBadFile(const std::string& path)
{
    reportOnce(files::exists(path) ? "unreadable" : "missing", path);
}

void reportMissing(const std::string& name)
{
    reportOnce("missing", name);
}

void setLogSink(std::function<void(std::string_view)> sink)
{
    logSink = std::move(sink);
}

} // namespace kivo
