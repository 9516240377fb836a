/*
 * Draws the bold letters into one page of pixels and writes it out with a text table that tells
 * where each letter sits and how far to move on. Letters are packed in rows from left to right,
 * and both files are written only after all of them have fitted.
 */
#include "art/Pictures.h"
#include "paint/Palette.h"
#include "paint/Text.h"

#include <sstream>
#include <stdexcept>

namespace kivo::content {
namespace {

// In pixels. The game's label scales are all made for an em of 32.
constexpr double em = 32;
constexpr int lineHeight = 40;
constexpr int baseline = 31;
// Margin around each letter's ink. A wider or softer shadow needs more, or it would spill into the
// neighbouring cell.
constexpr int shadowReach = 4;
constexpr int pageSize = 512;

constexpr const char* pageName = "kivoFont.png";

/// Printable ASCII and Latin-1.
std::vector<char32_t> repertoire()
{
    // The loop skips the control codes after '~', the no-break space and the soft hyphen.
    constexpr char32_t noBreakSpace = 0xa0;
    constexpr char32_t softHyphen = 0xad;
    std::vector<char32_t> codePoints;
    for (char32_t code = ' '; code <= 0xff; ++code) {
        if (code <= '~' || (code > noBreakSpace && code != softHyphen))
            codePoints.push_back(code);
    }
    return codePoints;
}

/// The whole pixels that a letter and its shadow cover, from its pen position.
Box cellOf(const Path& outline)
{
    // Rounding outwards keeps cells and page positions whole. Ink from 2.3 to 17.6 covers pixels 2
    // to 18, and with the margin the cell starts at -2 and is 24 wide.
    const Box ink = outline.bounds();
    const Point corner{std::floor(ink.x), std::floor(ink.y)};
    return Box{corner.x, corner.y, std::ceil(ink.right()) - corner.x, std::ceil(ink.bottom()) - corner.y}.inset(
        -shadowReach);
}

void writeFont(const PackFolder& folder)
{
    Canvas page(pageSize, pageSize);
    std::ostringstream description;
    description << "common lineHeight=" << lineHeight << " base=" << baseline << '\n'
                << "page id=0 file=\"" << pageName << "\"\n";

    Point corner;
    // The lowest edge of any cell so far, so a new row clears even the tallest letter above it.
    double nextRow = 0;
    for (const char32_t code : repertoire()) {
        const Glyph& glyph = glyphOf(code, Weight::Bold);
        const Path outline = glyph.outline.scaled(em);
        const Box cell = cellOf(outline);
        if (corner.x + cell.width > pageSize)
            corner = {0, nextRow};
        if (corner.y + cell.height > pageSize)
            throw std::runtime_error("the letters do not fit on the font's page");

        // A faint shadow keeps white captions legible on snow.
        const Path placed = outline.moved(corner - Point{cell.x, cell.y});
        page.softStroke(placed.moved({0, 0.5}), palette::ink.faded(0.6), 1.4, 1);
        page.fill(placed, palette::white);

        // cell.y is measured from the baseline and negative above it, so a cell starting at -27
        // gets a yoffset of 4. The cast is needed because C++20 streams refuse a char32_t.
        description << "char id=" << static_cast<int>(code) << " x=" << corner.x << " y=" << corner.y
                    << " width=" << cell.width << " height=" << cell.height << " xoffset=" << cell.x
                    << " yoffset=" << baseline + cell.y << " xadvance=" << std::lround(glyph.advance * em) << '\n';
        corner.x += cell.width;
        nextRow = std::max(nextRow, corner.y + cell.height);
    }

    folder.writePng(pageName, page);
    folder.write("kivoFont.fnt", description.str());
}

} // namespace

void addFont(Recipes& recipes)
{
    recipes.add("kivoFont", writeFont);
}

} // namespace kivo::content
