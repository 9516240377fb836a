#pragma once

#include "builder/Recipes.h"
#include "levels/kit/Level.h"

namespace kivo::content::levels {

// One file each, Level01.cpp to Level10.cpp.
void layOutLevel1(Level& level);
void layOutLevel2(Level& level);
void layOutLevel3(Level& level);
void layOutLevel4(Level& level);
void layOutLevel5(Level& level);
void layOutLevel6(Level& level);
void layOutLevel7(Level& level);
void layOutLevel8(Level& level);
void layOutLevel9(Level& level);
void layOutLevel10(Level& level);

struct LevelSource {
    int number;
    std::string name;
    std::function<void(Level&)> layOut;

    Layout layout() const;
};

/// Adds the recipes "levelN/..." that check each level and write all its files.
void addRecipes(Recipes& recipes, const std::vector<LevelSource>& sources);

/// Recipes by the same names that draw each level's overview instead. A faulty level is drawn and then refused.
Recipes overviewRecipes();

} // namespace kivo::content::levels
