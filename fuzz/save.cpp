// The input is a level's digit, then the text of the save.

#include "Fuzz.h"
#include "frame/SpriteManager.h"
#include "objects/hero/Hero.h"
#include "ui/screens/WorldMap.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const int level = takeLevel(input);
    game.restart([&] { game.userFolder().write("kivo.dat", input); });
    game.show(WorldMap::create());
    game.tap(winSize().center());
    playBriefly(game, level);
    if (Hero* hero = SpriteManager::sharedInstance()->getKivo())
        hero->completeCurrentLevel();
}
