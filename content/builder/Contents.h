#pragma once

#include "builder/Recipes.h"

namespace kivo::content {

// Each folder of content/ adds its own recipes.
void addMovies(Recipes& recipes);

void addSounds(Recipes& recipes);

void addLevels(Recipes& recipes);

void addMenus(Recipes& recipes);

void addArt(Recipes& recipes);

/// The whole default pack.
Recipes allRecipes();

} // namespace kivo::content
