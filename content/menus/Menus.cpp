/*
 * Registers the menus' pictures group by group: posters, worlds, then widgets.
 */
#include "builder/Contents.h"
#include "menus/Pictures.h"

namespace kivo::content {

void addMenus(Recipes& recipes)
{
    menus::addPosters(recipes);
    menus::addWorlds(recipes);
    menus::addWidgets(recipes);
}

} // namespace kivo::content
