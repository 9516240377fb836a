/*
 * Turns UTF-8 text into placed glyphs of a bitmap font and draws them. All the layout happens when
 * the string is set: characters are decoded one by one while a pen moves along each line. Drawing
 * only replays the stored glyphs. Without a font none are stored, so drawing never reaches for its
 * texture.
 */
#include "engine/nodes/Label.h"

#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>

namespace kivo {

namespace {

/// Takes one character off the front of a UTF-8 text; a stray byte stands for itself.
char32_t takeCharacter(std::string_view& text)
{
    // The text must not be empty. The leading one bits of the first byte give the length of the
    // sequence: 0xC3 has two, ASCII has none.
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return lead;
    }
    // For 0xC3 0xA9 the mask is 0x1F, which leaves 3, and 3 << 6 | 0x29 makes 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (const char continuation : text.substr(1, length - 1))
        character = character << 6 | (static_cast<unsigned char>(continuation) & 0x3FU);
    text.remove_prefix(length);
    return character;
}

} // namespace

Label* Label::create(const std::string& text, const std::string& fontPath)
{
    return make<Label>(&Label::initWithString, text, fontPath);
}

bool Label::initWithString(const std::string& text, const std::string& fontPath)
{
    m_font = FontCache::shared().font(fontPath);
    setString(text);
    return true;
}

void Label::setString(const std::string& text)
{
    m_text = text;
    m_glyphs.clear();
    if (!m_font) {
        setContentSize({1, 1});
        return;
    }

    // Counts one line more than there are breaks, so even empty text is one line high.
    Size size{0, m_font->lineHeight() * static_cast<float>(std::ranges::count(m_text, '\n') + 1)};
    Point pen{0, size.height}; // On the top of the line.
    char32_t previous = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == '\n') {
            pen = {0, pen.y - m_font->lineHeight()};
        } else if (const BitmapFont::Glyph* glyph = m_font->glyph(character)) {
            pen.x += m_font->kerning(previous, character);
            // The pen is at the line's top and y grows upwards: with the top at 20, an offset of 3
            // and a height of 10, the lower corner is at 7.
            m_glyphs.push_back(
                {glyph->source, pen + Point{glyph->offset.x, -glyph->offset.y - glyph->source.size.height}});
            pen.x += glyph->advance;
            size.width = std::max(size.width, pen.x);
        }
        // A character without a glyph takes no room, yet still counts as the neighbour for
        // kerning.
        previous = character;
    }
    setContentSize(size);
}

void Label::draw()
{
    const Color4 color = tint().premultiplied();
    for (const PlacedGlyph& glyph : m_glyphs)
        Renderer::shared().drawImage(m_font->texture(), glyph.source, glyph.corner, color, BLEND_NORMAL);
}

} // namespace kivo
