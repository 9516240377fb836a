// The input is the font's glyph table, and also the text to set in it.

#include "Fuzz.h"
#include "engine/nodes/Label.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const std::string path = game.assets().write("kivoFont.fnt", input);
    game.restart();
    game.show(Label::create(std::string(input), path));
}
