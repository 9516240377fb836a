/*
 * Turns drawing functions into finished images: single sprites, animation sheets and a packed
 * atlas with its frame list. The two sheet functions differ only in how they map cells to time,
 * and both paint each cell through sprite(), which keeps a drawing from spilling into its
 * neighbours. packAtlas works on canvases that are already painted.
 */
#include "art/Sheets.h"

#include "paint/Palette.h"

#include <sstream>
#include <stdexcept>

namespace kivo::content {
namespace {

constexpr int atlasSize = 2048;
constexpr int atlasGap = 2;

void fadeEdges(Canvas& canvas)
{
    constexpr double margin = 3;
    Canvas mask(canvas.width(), canvas.height());
    mask.shade([&](Point at) {
        const double toEdge = std::min({at.x, at.y, canvas.width() - at.x, canvas.height() - at.y});
        // Opacity climbs from 0 at half a pixel from the nearest side to 1 at 3 pixels, so artwork
        // that reaches the border ends softly.
        return palette::white.faded(ramp(0.5, margin, toEdge));
    });
    const auto masking = canvas.scope();
    canvas.blend(Blend::Keep);
    canvas.draw(mask);
}

Canvas sheet(const Grid& grid, int cells, double lastStep, const Animation& animation)
{
    Canvas result(grid.cellWidth * grid.columns, grid.cellHeight * grid.rows);
    for (int cell = 0; cell < cells; ++cell) {
        // Cells past the last step hold the final moment. With 10 frames in 12 cells, onceSheet
        // divides by 9, and cells 9 to 11 all show `t` = 1.
        const double t = std::min(1.0, cell / lastStep);
        const int left = cell % grid.columns * grid.cellWidth;
        const int top = cell / grid.columns * grid.cellHeight;
        result.draw(sprite(grid.cellWidth, grid.cellHeight, [&](Canvas& canvas) { animation(canvas, t); }),
                    {static_cast<double>(left), static_cast<double>(top)});
    }
    return result;
}

} // namespace

Canvas sprite(int width, int height, const Drawing& draw, double pixelsPerUnit)
{
    Canvas canvas(width, height);
    {
        // The block ends the centring before fadeEdges, whose mask is laid out in pixels from the
        // corner.
        const auto centred = canvas.placed(canvas.centre(), pixelsPerUnit);
        draw(canvas);
    }
    fadeEdges(canvas);
    return canvas;
}

Canvas loopSheet(const Grid& grid, const Animation& animation)
{
    // Dividing by the full count stops short of 1, which would repeat the first frame: 10 frames
    // end at 0.9.
    return sheet(grid, grid.frames, grid.frames, animation);
}

Canvas onceSheet(const Grid& grid, const Animation& animation)
{
    return sheet(grid, grid.columns * grid.rows, grid.frames - 1, animation);
}

Atlas packAtlas(std::vector<AtlasFrame> frames)
{
    // Tallest first wastes little height on a shelf, and the stable sort keeps pictures of equal
    // height in the given order.
    std::ranges::stable_sort(frames, std::greater{}, [](const AtlasFrame& frame) { return frame.picture.height(); });

    Canvas atlas(atlasSize, atlasSize);
    std::ostringstream list;
    list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
         << "  <key>frames</key>\n  <dict>\n";

    // Shelves, the tallest frames first.
    int left = atlasGap;
    int top = atlasGap;
    int nextShelf = atlasGap;
    for (const auto& [name, picture] : frames) {
        // At left = 2000 a picture 100 wide would end at 2100, so it opens a new shelf.
        if (left + picture.width() > atlasSize) {
            left = atlasGap;
            top = nextShelf;
        }
        // Checked again after the move, this catches a picture too wide for an empty shelf or one
        // that runs past the bottom.
        if (left + picture.width() > atlasSize || top + picture.height() > atlasSize)
            throw std::runtime_error(name + " does not fit into the atlas");

        atlas.draw(picture, {static_cast<double>(left), static_cast<double>(top)});
        list << "    <key>" << name << "</key>\n    <dict><key>frame</key><string>{{" << left << ',' << top << "},{"
             << picture.width() << ',' << picture.height() << "}}</string></dict>\n";
        left += picture.width() + atlasGap;
        nextShelf = std::max(nextShelf, top + picture.height() + atlasGap);
    }

    list << "  </dict>\n</dict>\n</plist>\n";
    // nextShelf includes a trailing gap and can pass the atlas's height, hence the min(). The
    // width stays at 2048.
    return {atlas.cropped(0, 0, atlasSize, std::min(nextShelf, atlasSize)), list.str()};
}

} // namespace kivo::content
