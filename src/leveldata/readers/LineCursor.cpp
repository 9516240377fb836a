/*
 * Turns the lines of a file into typed values, one after another. The typed reads all draw their
 * line through text, the one place that moves the index and notices the end of the file. The
 * constructor trims the view, not the caller's lines.
 */
#include "leveldata/readers/LineCursor.h"

#include "frame/Constants.h"
#include "frame/ResourceUtil.h"
#include "frame/util/Utilities.h"

#include <algorithm>
#include <limits>

namespace kivo {

LineCursor::LineCursor(Lines lines, std::size_t start) : m_lines(lines), m_index(start)
{
    // What follows the last line feed is not a value; a file cut short by one line must not pass with a 0 there.
    if (!m_lines.empty() && m_lines.back().empty())
        m_lines = m_lines.first(m_lines.size() - 1);
}

const std::string& LineCursor::text(const char* what)
{
    if (m_index >= m_lines.size())
        throw MissingLine{m_index + 1, std::string("the ") + what + " of the " + m_subject};
    return m_lines[m_index++];
}

std::string LineCursor::file(const char* what)
{
    return ResourceUtil::getFile(text(what));
}

bool LineCursor::flag(const char* what)
{
    return Utilities::BoolWithString(text(what));
}

int LineCursor::integer(const char* what)
{
    return Utilities::stringToInt(text(what));
}

float LineCursor::number(const char* what, float factor)
{
    // The factor is applied before the check, so a product that overflows also becomes 0.
    const float value = Utilities::stringToFloat(text(what)) * factor;
    return std::isfinite(value) ? value : 0;
}

int LineCursor::truncated(const char* what)
{
    using Int = std::numeric_limits<int>;
    // Both int limits fit a double exactly, so the cast stays in range: "3e10" gives 2147483647.
    // NaN can't get here, since number has made it 0.
    return static_cast<int>(std::clamp<double>(number(what), Int::min(), Int::max()));
}

float LineCursor::scaled(const char* what)
{
    return number(what, LEVELSCALEFACTOR);
}

float LineCursor::scaledInteger(const char* what)
{
    return static_cast<float>(integer(what)) * LEVELSCALEFACTOR;
}

void LineCursor::skipBlock()
{
    // A count of 3 takes four lines in all; 0 or less takes just the count.
    for (int left = integer("number of lines to skip"); left > 0; --left)
        text("skipped lines");
}

} // namespace kivo
