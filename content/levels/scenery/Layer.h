#pragma once

#include "levels/kit/LevelFile.h"
#include "levels/scenery/Picture.h"

namespace kivo::content {
class PackFolder;
}

namespace kivo::content::levels {

/// The game reads one set of tiles on windows up to 1000 pixels wide and another on wider ones.
enum class Definition { Standard, High };

/// One of a level's background pictures, which the game shows as a grid of tiles.
struct Layer {
    struct Resolution {
        double standard; ///< Pixels to a unit.
        double high;

        double in(Definition definition) const { return definition == Definition::High ? high : standard; }
    };

    std::string name;
    Picture picture{};
    Area area{0, 0, 100, 100}; ///< The part of the picture that is shown; whole, even numbers across and up.
    Resolution resolution{1, 1};
    double depth = 0;
    Point pace{1, 1}; ///< How fast it scrolls, against 1 for the playfield.
    Point offset{};   ///< Where the picture's origin lies when the camera is at the level's.

    bool isParallax() const { return pace.x != 1 || pace.y != 1; }
    /// Saves rows of tiles: drops the clear space over and under the picture, and gives up a little sharpness where
    /// the last row would be thin.
    void shrinkToFit();
    BackgroundRecord record() const;
};

/// The text of "levelN_img_parts_info.txt" or its "-hd" twin.
std::string gridFile(const std::vector<Layer>& layers, Definition definition);

/// One of `count` equal shares of some work.
struct Share {
    int index = 0;
    int count = 1;
};

/// Paints and writes a share of the layer's tiles, in both definitions. Empty tiles are left out.
void writeTiles(const Layer& layer, int level, Share share, const PackFolder& folder);

/// "Content_Level3_Texture_Background_", to which an image's name is added.
std::string backgroundPrefix(int level);

/// "-hd" or nothing.
std::string suffixOf(Definition definition);

} // namespace kivo::content::levels
