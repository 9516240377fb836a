/*
 * Splits a text file into lines, without their line feeds or a carriage return before them, and
 * gives an empty list if files::read returns nothing.
 */
#include "engine/core/Files.h"
#include "frame/ResourceUtil.h"

#include <algorithm>

namespace kivo {

std::vector<std::string> ResourceUtil::readTextFileToArray(const std::string& path)
{
    const std::optional<std::string> contents = files::read(path);
    if (!contents)
        return {};

    const std::string_view text = *contents;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1);
    // With <=, text after the last line feed counts even when empty: "a\nb\n" gives "a", "b" and
    // "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace kivo
