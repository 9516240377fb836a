#pragma once

#include "paint/Geometry.h"

#include <sstream>

namespace kivo::content::levels {

/// The text of one of the game's level files: one value to a line, and two lines to a point.
class Lines final {
public:
    Lines() { m_text << std::boolalpha; }

    void add(const auto&... values) { (addOne(values), ...); }
    std::string text() const { return m_text.str(); }

private:
    void addOne(const auto& value) { m_text << value << '\n'; }
    void addOne(const Point& point) { add(point.x, point.y); }

    /// Rounded, so that the last bits of a sine do not show.
    void addOne(const double& value)
    {
        m_text.precision(10);
        m_text << std::round(value * 1e6) / 1e6 + 0.0 << '\n';
    }

    std::ostringstream m_text;
};

} // namespace kivo::content::levels
