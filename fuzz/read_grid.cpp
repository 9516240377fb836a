// The input is a digit, the number of backgrounds up to 7, then the grid file; the grids are then cut into tiles.

#include "Fuzz.h"
#include "leveldata/readers/GridBackgroundDataParser.h"
#include "leveldata/readers/ParserProtocolX.h"
#include "scene/scenery/GridSprite.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const ReaderInput reading;
    const int count = takeDigit(input, 8);
    game.assets().write("level3_img_parts_info-hd.txt", input);

    // Shared trees are named apart from the level's own scenery.
    Records<BackgroundData> backgrounds;
    for (int index = 0; index < count; ++index) {
        BackgroundData& background = append(backgrounds);
        background.setBackgroundName(index % 2 ? "Texture_Background_arbre_01" : "Texture_Background_cliff");
        background.setSize({512, 256});
    }
    GridBackgroundDataParser parser;
    parser.initWithArrayBackgroundData(backgrounds, 3);
    try {
        parser.parseThenConvertToGridSprite();
    } catch (const MissingLine&) {
        return;
    }

    for (const GridBackgroundData* grid : parser.getArrayGridBackgroundData()) {
        GridSprite* image =
            GridSprite::create(grid->getNumOfRows(), grid->getNumOfColumns(), grid->getWidth(), grid->getHeight());
        image->forceScaleToWidth(grid->getSize().width, grid->getSize().height);
        for (int cell = 0; cell < image->getTotalNumberOfSprites(); ++cell)
            image->getSpritePositionAtIndex(cell);
    }
}
