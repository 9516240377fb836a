// The input is the description of the sprite sheet that every level loads.

#include "Fuzz.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    game.assets().write("textureAtlasCoords.plist", input);
    game.restart([&] { game.userFolder().write("kivo.dat", "{}"); });
    playBriefly(game, 2);
}
