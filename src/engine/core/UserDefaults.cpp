/*
 * Loads quoted names and numbers from a text file into a map, and rewrites the whole file when a
 * value changes.
 */
#include "engine/core/UserDefaults.h"

#include "engine/core/Files.h"

#include <iomanip>
#include <sstream>

namespace kivo {

UserDefaults::UserDefaults(std::string path) : m_path(std::move(path))
{
    // An unreadable file counts as empty, so getFloat then gives its fallbacks.
    std::istringstream text(files::read(m_path).value_or(""));
    std::string key;
    // Reading stops at the first pair that does not parse; earlier pairs are kept.
    for (double value = 0; text >> std::quoted(key) >> value;)
        m_values[key] = value;
}

float UserDefaults::getFloat(const std::string& key, float fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : static_cast<float>(found->second);
}

void UserDefaults::set(const std::string& key, double value)
{
    // try_emplace leaves an existing value in place for the comparison, so setting an equal number
    // costs no disk write.
    const auto [entry, isNew] = m_values.try_emplace(key, value);
    if (!isNew && entry->second == value)
        return;
    entry->second = value;

    std::ostringstream text;
    text.precision(10); // Enough for any float and any int.
    for (const auto& [name, number] : m_values)
        text << std::quoted(name) << ' ' << number << '\n';
    files::writeAtomically(m_path, text.str());
}

} // namespace kivo
