/*
 * Turns UTF-8 text into one path. The bytes are decoded to code points, each is looked up in a
 * typeface that is loaded once, and the outlines are laid along a pen that moves in ems. Size and
 * alignment are applied last, so the same stored glyphs serve any text size.
 */
#include "paint/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <bit>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace kivo::content {
namespace {

using Typeface = std::map<char32_t, Glyph>;

// Font outlines have y pointing up, so its sign is turned here, before anything is built on it.
Point toPoint(const FT_Vector* vector)
{
    return {static_cast<double>(vector->x), static_cast<double>(-vector->y)};
}

Path toPath(FT_Outline& outline)
{
    FT_Outline_Funcs steps{};
    steps.move_to = [](const FT_Vector* to, void* path) {
        // FreeType reports no end of a contour, so each new one closes the one before; the last is
        // closed after the walk.
        static_cast<Path*>(path)->close().moveTo(toPoint(to));
        return 0;
    };
    steps.line_to = [](const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->lineTo(toPoint(to));
        return 0;
    };
    steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->quadTo(toPoint(control), toPoint(to));
        return 0;
    };
    steps.cubic_to = [](const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->curveTo(toPoint(control1), toPoint(control2), toPoint(to));
        return 0;
    };
    Path path;
    FT_Outline_Decompose(&outline, &steps, &path);
    return path.close();
}

/// Reads the unhinted outlines straight from the file, so the machine's font settings have no say in the pack.
Typeface loadTypeface(const std::string& fileName)
{
    const std::string file = KIVO_TYPEFACE_DIR "/" + fileName;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Freeing the library frees its faces too, also when the throw below leaves early. The glyphs
    // outlive both because their outlines are built as separate paths.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closesFaceToo(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read the typeface " + file);

    Typeface typeface;
    // Unscaled glyphs come in font units: an advance of 600 in an em of 1000 is stored as 0.6.
    const double em = face->units_per_EM;
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0)
            typeface[code] = {toPath(face->glyph->outline).scaled(1 / em), face->glyph->advance.x / em};
    }
    return typeface;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        // The shift binds tighter than the mask, so the leading marker bits drop out. Bytes C3 A9
        // give 0x03 and 0x29, which join as 0x03 << 6 | 0x29 = 0xE9.
        const char32_t payload = byte & 0x7f >> leadingOnes;
        if (leadingOnes == 1 && !codePoints.empty())
            codePoints.back() = codePoints.back() << 6 | payload;
        else
            codePoints.push_back(payload);
    }
    return codePoints;
}

} // namespace

// The first call loads both weights, whichever is asked for. The maps never change afterwards, so
// the returned reference stays good until the program ends.
const Glyph& glyphOf(char32_t codePoint, Weight weight)
{
    static const Typeface medium = loadTypeface("Quicksand-Medium.ttf");
    static const Typeface bold = loadTypeface("Quicksand-Bold.ttf");
    const Typeface& typeface = weight == Weight::Bold ? bold : medium;
    const auto found = typeface.find(codePoint);
    if (found == typeface.end())
        throw std::runtime_error("the typeface has no letter for code point " + std::to_string(codePoint));
    return found->second;
}

Path textPath(std::string_view text, Point anchor, const TextStyle& style)
{
    Path line;
    double pen = 0;
    for (const char32_t codePoint : decodeUtf8(text)) {
        const Glyph& glyph = glyphOf(codePoint, style.weight);
        line.add(glyph.outline.moved({pen, 0}));
        pen += glyph.advance + style.tracking;
    }
    const double shareLeftOfAnchor = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5 : 1;
    // The pen counts in ems but `textWidth` in final units, so the shift has to follow the
    // scaling.
    return line.scaled(style.size).moved(anchor - Point{textWidth(text, style) * shareLeftOfAnchor, 0});
}

double textWidth(std::string_view text, const TextStyle& style)
{
    double ems = 0;
    for (const char32_t codePoint : decodeUtf8(text))
        ems += glyphOf(codePoint, style.weight).advance + style.tracking;
    // No gap follows the last letter: three advances of 0.6 with a tracking of 0.1 make 2.0 ems,
    // not 2.1. Empty text has no gap to take off.
    return text.empty() ? 0 : (ems - style.tracking) * style.size;
}

} // namespace kivo::content
