#pragma once

#include "builder/Recipes.h"

/// The parts of addMenus.
namespace kivo::content::menus {

/// The pictures that fill a screen: title, loading, credits and the last level.
void addPosters(Recipes& recipes);
/// The ring of worlds and the map.
void addWorlds(Recipes& recipes);
/// The windows' panel, and every button and word.
void addWidgets(Recipes& recipes);

} // namespace kivo::content::menus
