// The input is a level's digit, then its level, grid and water files with a form feed between them.

#include "Fuzz.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const int level = takeLevel(input);
    const std::string number = std::to_string(level);
    for (const std::string& name : {"origlevel" + number + ".txt", "level" + number + "_img_parts_info-hd.txt",
                                    "level" + number + "_water_highlights-hd.txt"}) {
        const auto [file, rest] = splitAtFormFeed(input);
        game.assets().write(name, file);
        input = rest;
    }
    game.restart([&] { game.userFolder().write("kivo.dat", "{}"); });
    playBriefly(game, level);
}
