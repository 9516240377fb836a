#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <string>

namespace kivo {

using Lines = std::span<const std::string>;

/// Thrown when a file ends too soon; the level reader catches it.
struct MissingLine {
    /// Counted from 1, as an editor shows it.
    std::size_t number;
    std::string expected;
};

/// Walks through the lines of a level or grid file, one value a line. Every read takes a line or throws, so no count
/// in a file can keep a reader busy beyond the file's length. `what` names the value for the error message.
class LineCursor final {
public:
    LineCursor(Lines lines, std::size_t start);

    std::size_t index() const { return m_index; }
    /// Names what the next values belong to, for the error message.
    void enter(const char* subject) { m_subject = subject; }

    const std::string& text(const char* what);
    /// A resource name, as its path in the assets folder.
    std::string file(const char* what);
    bool flag(const char* what);
    int integer(const char* what);
    /// 0 unless the line holds a finite number and the product is finite too.
    float number(const char* what, float factor = 1);
    /// A number without its fraction: unlike `integer`, it understands an exponent.
    int truncated(const char* what);

    // These turn level units into game points.
    float scaled(const char* what);
    float scaledInteger(const char* what);
    Point point(const char* what) { return {scaled(what), scaled(what)}; }
    Size size(const char* what) { return {scaled(what), scaled(what)}; }

    /// Reads a count and passes over that many lines.
    void skipBlock();

private:
    Lines m_lines;
    std::size_t m_index;
    const char* m_subject = "file";
};

} // namespace kivo
