#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace kivo {

/// A table of glyphs and the one image they are cut from. All measures are pixels.
class BitmapFont final : public Object {
public:
    struct Glyph {
        Rect source;
        /// From the pen to the glyph's left edge, and from the top of the line down to the glyph's top.
        Point offset;
        float advance = 0;
    };

    bool initWithFile(const std::string& path);

    Texture& texture() const { return *m_texture; }
    float lineHeight() const { return m_lineHeight; }
    /// Null if the font lacks it.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    void readLine(std::string_view line, const std::string& folder);

    Ref<Texture> m_texture;
    float m_lineHeight = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
};

/// Reads each font once.
class FontCache final {
public:
    static FontCache& shared();

    /// Null, and a line in the log, if the font is missing or broken.
    BitmapFont* font(const std::string& path);
    void removeUnusedFonts();

private:
    std::unordered_map<std::string, Ref<BitmapFont>> m_fonts;
};

} // namespace kivo
