/*
 * Cuts the layers into tiles of 256 pixels and writes them, along with the list that tells the
 * game how many there are. Grid works out rows, columns and sizes for both jobs, so the list and
 * the files agree. shrinkToFit() changes the area and the resolution, and therefore has to run
 * before the records, the list and the tiles are made from them.
 */
#include "levels/scenery/Layer.h"

#include "builder/PackFolder.h"
#include "levels/kit/Lines.h"
#include "paint/Dither.h"
#include "paint/IndexedPng.h"

namespace kivo::content::levels {
namespace {

constexpr int tilePixels = 256;

struct Grid {
    // Part of a tile counts as a whole one: 600 pixels take (600 + 255) / 256 = 3. An empty
    // picture still has one tile.
    Grid(const Layer& layer, Definition definition)
        : pixelsPerUnit(layer.resolution.in(definition)),
          width(static_cast<int>(std::lround(layer.area.width() * pixelsPerUnit))),
          height(static_cast<int>(std::lround(layer.area.height() * pixelsPerUnit))),
          rows(layer.picture.isEmpty() ? 1 : (height + tilePixels - 1) / tilePixels),
          columns(layer.picture.isEmpty() ? 1 : (width + tilePixels - 1) / tilePixels)
    {
    }

    // Set in the order of their declaration, and the later ones are worked out from earlier ones,
    // so the order must stay.
    double pixelsPerUnit;
    int width;
    int height;
    int rows;
    int columns;
};

/// The game hangs a tile by its top-left corner, so clear pixels on the right and at the bottom need not be kept,
/// loaded or drawn. One row of them stays, for the edge to fade into.
Canvas trimmed(const Canvas& tile)
{
    int width = 0;
    int height = 0;
    auto pixel = tile.pixels().begin();
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (*pixel++ != 0) {
                // One past the pixel makes it a count and one more adds the clear edge: a last
                // pixel at 99 gives 101. Rows are read downwards, so the height needs no max().
                width = std::max(width, x + 2);
                height = y + 2;
            }
        }
    }
    return tile.cropped(0, 0, std::min(width, tile.width()), std::min(height, tile.height()));
}

/// The tip of a leaf or the last breath of a glow is not worth a draw call.
bool isNearlyEmpty(const Canvas& tile)
{
    constexpr std::uint32_t faint = 3;
    constexpr int speck = 12;
    return std::ranges::count_if(tile.pixels(), [](std::uint32_t pixel) { return pixel >> 24 > faint; }) <= speck;
}

std::optional<Canvas> paintTile(const Layer& layer, const Grid& grid, int row, int column)
{
    const double side = tilePixels / grid.pixelsPerUnit;
    const double left = layer.area.left + column * side;
    const double top = layer.area.top - row * side;
    const Area area{left, std::max(top - side, layer.area.bottom), std::min(left + side, layer.area.right), top};
    if (!layer.picture.touches(area))
        return std::nullopt;
    const Canvas tile = layer.picture.render(area, grid.pixelsPerUnit);
    // Has to be asked before trimming, which would cut a clear tile to nothing.
    return isNearlyEmpty(tile) ? std::nullopt : std::optional(trimmed(tile));
}

} // namespace

void Layer::shrinkToFit()
{
    const Area painted = picture.bounds();
    // Rounds outwards to even numbers, 73.2 to 74, and never makes the area larger than it was.
    area.top = std::min(area.top, 2 * std::ceil(painted.top / 2));
    area.bottom = std::max(area.bottom, 2 * std::floor(painted.bottom / 2));

    constexpr double softest = 0.75;
    for (double* pixelsPerUnit : {&resolution.standard, &resolution.high}) {
        // 2.4 rows give a factor of 0.83 and become 2. 1.9 rows would need 0.53, which is too
        // soft, so they stay. Under one row the factor is 0 and nothing changes either.
        const double rows = area.height() * *pixelsPerUnit / tilePixels;
        if (const double factor = std::floor(rows) / rows; factor >= softest)
            *pixelsPerUnit *= factor;
    }
}

BackgroundRecord Layer::record() const
{
    // The pace is recorded as a difference from the playfield, so 1 becomes 0.
    return {
        "Texture/Background/" + name, offset + area.centre(), {area.width(), area.height()}, depth, pace - Point{1, 1}};
}

std::string gridFile(const std::vector<Layer>& layers, Definition definition)
{
    Lines lines;
    for (const Layer& layer : layers) {
        const Grid grid(layer, definition);
        lines.add(layer.name, grid.rows, grid.columns, grid.width, grid.height);
    }
    return lines.text();
}

void writeTiles(const Layer& layer, int level, Share share, const PackFolder& folder)
{
    for (const Definition definition : {Definition::Standard, Definition::High}) {
        const Grid grid(layer, definition);
        // Share 1 of 3 paints cells 1, 4, 7 and so on, so shares with the same count do not
        // overlap and together cover the grid.
        for (int cell = share.index; cell < grid.rows * grid.columns; cell += share.count) {
            const int row = cell / grid.columns;
            const int column = cell % grid.columns;
            // The 0 is fixed and not padding: row 10 is written as 010.
            const std::string name = backgroundPrefix(level) + layer.name + "_0" + std::to_string(row + 1) + "_0" +
                                     std::to_string(column + 1) + suffixOf(definition) + ".png";
            const std::optional<Canvas> tile = paintTile(layer, grid, row, column);
            if (!tile)
                folder.remove(name); // The level may have had something here before it was changed.
            else if (layer.isParallax() && definition == Definition::Standard) // It is loaded at 16 bits.
                folder.write(name, encodeIndexedPng(ditheredTo4444(*tile, Dither::Ordered)));
            else
                folder.write(name, encodeIndexedPng(*tile));
        }
    }
}

std::string backgroundPrefix(int level)
{
    return "Content_Level" + std::to_string(level) + "_Texture_Background_";
}

std::string suffixOf(Definition definition)
{
    return definition == Definition::High ? "-hd" : "";
}

} // namespace kivo::content::levels
