/*
 * Parses a line-based text font table into glyphs, kerning pairs and one image, and caches the
 * fonts by path. Each line is recognised by its first word and its fields are searched by name, so
 * their order doesn't matter. A font counts as loaded only with an image, a positive line height
 * and at least one glyph.
 */
#include "engine/render/BitmapFont.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <charconv>
#include <sstream>

namespace kivo {

namespace {

/// What follows `field` in the line; empty if it is not there.
std::string_view after(std::string_view line, std::string_view field)
{
    const std::size_t at = line.find(field);
    return at == std::string_view::npos ? std::string_view() : line.substr(at + field.size());
}

template <class Number>
Number numberAfter(std::string_view line, std::string_view field)
{
    const std::string_view text = after(line, field);
    Number number = 0;
    // On a missing, malformed or overflowing number from_chars leaves the zero in place.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

bool BitmapFont::initWithFile(const std::string& path)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the folder is empty.
    // "fonts/a.fnt" gives "fonts/".
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    std::istringstream text(files::read(path).value_or(""));
    for (std::string line; std::getline(text, line);)
        readLine(line, folder);
    return m_texture && m_lineHeight > 0 && !m_glyphs.empty();
}

void BitmapFont::readLine(std::string_view line, const std::string& folder)
{
    // The signed type admits negative offsets and kerning; a value beyond 16 bits reads as 0.
    const auto pixels = [line](std::string_view field) -> float { return numberAfter<std::int16_t>(line, field); };
    const auto character = [line](std::string_view field) -> char32_t {
        return numberAfter<std::uint32_t>(line, field);
    };

    // The blank after each word matters: "chars count=" must not pass for a "char " line.
    if (line.starts_with("common ")) {
        m_lineHeight = pixels(" lineHeight=");
    } else if (line.starts_with("page ") && !m_texture) {
        const std::string_view quoted = after(line, " file=\"");
        const std::string_view name = quoted.substr(0, quoted.find('"'));
        if (name.find('/') == std::string_view::npos) // The image lies beside the table, and nowhere else.
            m_texture = TextureCache::shared().addImage(folder + std::string(name));
    } else if (line.starts_with("char ")) {
        m_glyphs[character(" id=")] = {{{pixels(" x="), pixels(" y=")}, {pixels(" width="), pixels(" height=")}},
                                       {pixels(" xoffset="), pixels(" yoffset=")},
                                       pixels(" xadvance=")};
    } else if (line.starts_with("kerning ")) {
        m_kerning[{character(" first="), character(" second=")}] = pixels(" amount=");
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const
{
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const
{
    // The order of the pair counts, and a pair without an entry needs no adjustment.
    const auto found = m_kerning.find({first, second});
    return found == m_kerning.end() ? 0 : found->second;
}

BitmapFont* FontCache::font(const std::string& path)
{
    // A font that fails stays in the map as null, so its file isn't read again on each request.
    const auto [entry, isNew] = m_fonts.try_emplace(path);
    if (isNew)
        entry->second = make<BitmapFont>(&BitmapFont::initWithFile, path);
    if (!entry->second)
        reportBadFile(path);
    return entry->second;
}

void FontCache::removeUnusedFonts()
{
    // A count of 1 means that only the cache still holds the font. Failed entries go too, which
    // lets a later request try the file again.
    std::erase_if(m_fonts, [](const auto& entry) { return !entry.second || entry.second->referenceCount() == 1; });
}

} // namespace kivo
