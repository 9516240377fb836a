// The input is a font's glyph table; then its first bytes are looked up as a label's text would be.

#include "Fuzz.h"
#include "engine/render/BitmapFont.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const ReaderInput reading;
    const Ref<BitmapFont> font =
        make<BitmapFont>(&BitmapFont::initWithFile, game.assets().write("kivoFont.fnt", input));
    if (!font)
        return;
    const std::string_view text = input.substr(0, 256);
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        font->glyph(static_cast<unsigned char>(text[at]));
        font->kerning(static_cast<unsigned char>(text[at]), static_cast<unsigned char>(text[at + 1]));
    }
}
