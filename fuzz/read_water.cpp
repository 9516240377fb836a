// The input is a level's digit, then its water file. The level's background has three grids, of three scales.

#include "Fuzz.h"
#include "frame/SpriteManager.h"
#include "scene/scenery/WaterHighlights.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const ReaderInput reading;
    // The registry does not keep what it lists.
    static const std::vector<Ref<Node>> grids = [] {
        std::vector<Ref<Node>> made;
        for (const float scale : {1.0f, 0.5f, 2.5f}) {
            Node* grid = made.emplace_back(makeRef<Node>());
            grid->setScale(scale);
            SpriteManager::sharedInstance()->addObj(grid, GAME_BACKGROUND_KEY);
        }
        return made;
    }();

    constexpr int LEVELS[] = {3, 5, 6};
    const int level = LEVELS[takeDigit(input, 3)];
    game.assets().write("level" + std::to_string(level) + "_water_highlights-hd.txt", input);

    const Ref<WaterHighlights> highlights = WaterHighlights::create();
    highlights->loadSpritesForLevel(level);
    for (int index = 0; index < std::ssize(highlights->getHighlights()); ++index)
        WaterHighlights::getBoundingBoxForImageAtLevel(level, index, highlights->getHighlights()[index]);
}
