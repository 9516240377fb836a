// The input is a level file, then a form feed and its grid file. Only the reader runs, and the rings of the walls.

#include "Fuzz.h"
#include "leveldata/GameLevelDataParser.h"
#include "leveldata/WallPolygonBuilder.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const ReaderInput reading;
    const auto [level, grid] = splitAtFormFeed(input);
    game.assets().write("origlevel3.txt", level);
    game.assets().write("level3_img_parts_info-hd.txt", grid);

    GameLevelDataParser parser;
    parser.initWithLevelNumber(3);
    if (!parser.readRecords())
        return;
    WallPolygonBuilder walls;
    walls.initWithArrayWallPolygonData(parser.getgameLevelData()->kivoGameObjectData()->getArrayPolygonWalls());
    walls.produceCollisionWalls();
}
