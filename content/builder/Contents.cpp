#include "builder/Contents.h"

namespace kivo::content {

Recipes allRecipes()
{
    // The slowest come first, so that the quick ones fill the idle cores at the end.
    Recipes recipes;
    addMovies(recipes);
    addSounds(recipes);
    addLevels(recipes);
    addMenus(recipes);
    addArt(recipes);
    return recipes;
}

} // namespace kivo::content
