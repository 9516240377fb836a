/*
 * Roughens outlines of rock and paints faces of stone, rear walls and sheets of ice. The painters
 * share one pattern: a flat body gives the shape, a coating starts with the grain and gathers
 * veils and rims, and Picture::coat() keeps the coating within the body. The grain is drawn on
 * demand for the part that is wanted, and takes its chances from positions alone, so a spot looks
 * the same whichever part is asked for. paintRearWall() weathers its outline itself, while
 * paintRock() and paintIceSheet() paint the region just as they get it.
 */
#include "levels/scenery/Rock.h"

#include "levels/kit/Shapes.h"
#include "paint/Palette.h"
#include "paint/Random.h"

#include <array>

namespace kivo::content::levels {
namespace {

/// A grain is drawn cell by cell, each from a seed of its own, so that tiles agree where they meet.
struct Cell {
    int column;
    int row;

    // Starts the same sequence at each call, so a caller that wants several numbers must keep the
    // generator. Negative columns and rows wrap around in the cast, which is well defined.
    Random chance() const
    {
        return Random(static_cast<std::uint64_t>(column) * 73856093 ^ static_cast<std::uint64_t>(row) * 19349663);
    }
};

void forEachCell(Area area, Point size, const auto& draw)
{
    // A plain cast would round -0.4 to 0, and cells left of or below the origin would be off by
    // one.
    const auto index = [](double value) { return static_cast<int>(std::floor(value)); };
    // Two spare cells on each side catch shapes that reach in from outside. The order is fixed,
    // top row first, so that overlaps come out alike in neighbouring tiles.
    for (int row = index(area.top / size.y) + 2; row >= index(area.bottom / size.y) - 2; --row) {
        for (int column = index(area.left / size.x) - 2; column <= index(area.right / size.x) + 2; ++column)
            draw(Cell{column, row});
    }
}

/// A corner of a grid whose corners have been shaken.
Point shakenCorner(Cell cell, Point size, double shake)
{
    // Seeded by the corner and not by the facet that asks, so the facets around it agree on where
    // it is. The braces below fix the order of the two draws.
    Random random = cell.chance();
    return {(cell.column + random.around(shake)) * size.x, (cell.row + random.around(shake)) * size.y};
}

Color varied(Color face, Color rim, double by)
{
    // 0.16 mixes in 6.4% of the rim colour, and -0.12 darkens the face by 0.12.
    return by > 0 ? mix(face, rim, by * 0.4) : face.darker(-by);
}

void drawCobbles(Canvas& canvas, Area area, Color face, Color rim)
{
    constexpr Point size{3.4, 2.3};
    forEachCell(area, size, [&](Cell cell) {
        Random random = cell.chance();
        // Even rows are set off by half a cell. The test holds below zero too, where odd rows give
        // -1.
        const Point centre{(cell.column + (cell.row % 2 == 0 ? 0.5 : 0) + random.around(0.2)) * size.x,
                           (cell.row + random.around(0.2)) * size.y};
        const double radius = random.chance(0.3) ? random.between(0.3, 0.6) : random.between(0.9, 1.45);
        Points outline = ring({}, radius, 6);
        for (Point& point : outline)
            point = centre + Point{point.x * 1.35, point.y * 0.85} + random.inDisc(radius * 0.25);
        const Path stone = Path::blob(outline);
        const Color color = varied(face, rim, random.between(-0.12, 0.16));
        // Shadow to the lower left, light to the upper right, and the stone over both.
        canvas.fill(stone.moved({-0.08, -0.22}), face.darker(0.3));
        canvas.fill(stone.moved({0.05, 0.1}), mix(color, rim, 0.14));
        canvas.fill(stone, color);
    });
}

void drawStrata(Canvas& canvas, Area area, Color face, Color rim)
{
    constexpr double thickness = 1.3;
    // Seams are sampled at whole numbers, so that tiles which meet share the same points.
    const double left = std::floor(area.left) - 1;
    // Top layer first: a layer fills everything beneath its seam, and the next one covers all but
    // a band of it. The spare rows are for seams that the noise carries into the area.
    for (int row = static_cast<int>(area.top / thickness) + 4; row > area.bottom / thickness - 4; --row) {
        Points seam;
        for (double x = left; x < area.right + 2; ++x)
            seam.push_back({x, row * thickness + 1.8 * noise({x / 24, row * 0.09}) + 0.5 * noise({x / 6, row * 1.7})});
        const Color color = varied(face, rim, Cell{0, row}.chance().between(-0.25, 0.45));
        // Rows start above area.bottom - 5.2, so closing the shape at -9 leaves the noise 3.8
        // units before a seam could cross that edge.
        canvas.fill(Path::polygon(join({seam, {{seam.back().x, area.bottom - 9}, {left, area.bottom - 9}}})), color);
        canvas.stroke(Path::polyline(seam), face.darker(0.4).faded(0.35), 0.1);
    }
}

void drawShards(Canvas& canvas, Area area, Color face, Color rim)
{
    constexpr Point size{3, 4.2};
    forEachCell(area, size, [&](Cell cell) {
        const auto corner = [&](int right, int up) {
            return shakenCorner({cell.column + right, cell.row + up}, size, 0.38);
        };
        Random random = cell.chance();
        // Two triangles on either side of the diagonal, which together fill the cell's shaken
        // square.
        for (const Point apex : {corner(1, 0), corner(0, 1)}) {
            const Path facet = Path::polygon({corner(0, 0), apex, corner(1, 1)});
            canvas.fill(facet, varied(face, rim, random.between(-0.3, 0.4)));
        }
    });
}

void drawMasonry(Canvas& canvas, Area area, Color face, Color rim)
{
    constexpr Point size{4, 2};
    // This is the mortar. It shows through the gaps of 0.2 that the inset leaves between blocks.
    canvas.paint(face.darker(0.45));
    forEachCell(area, size, [&](Cell cell) {
        const double left = (cell.column + (cell.row % 2 == 0 ? 0.5 : 0)) * size.x;
        const Box block = Box{left, cell.row * size.y, size.x, size.y}.inset(0.1);
        const Color color = varied(face, rim, cell.chance().between(-0.22, 0.18));
        // The lighter block peeps out by 0.1 on the right and 0.16 at the top.
        canvas.fill(Path::roundedRectangle(block, 0.3), mix(color, rim, 0.1));
        canvas.fill(Path::roundedRectangle({block.x, block.y, block.width - 0.1, block.height - 0.16}, 0.3), color);
    });
}

Picture grainOver(Area area, Stone::Grain grain, Color face, Color rim)
{
    // Indexed by the grain's value, so the order must be that of Stone::Grain.
    constexpr std::array drawers{drawCobbles, drawStrata, drawShards, drawMasonry};
    const auto draw = drawers[static_cast<int>(grain)];
    Picture picture;
    // Captures by value, because the painter runs after this function has returned.
    picture.add(area, [=](Canvas& canvas, Area wanted) { draw(canvas, wanted, face, rim); });
    return picture;
}

Picture filled(const Region& region, Color color)
{
    Picture picture;
    picture.fill(region, color);
    return picture;
}

/// Arched openings, wherever a whole one fits.
Region windowsIn(const Region& wall)
{
    constexpr Point spacing{26, 30};
    Region windows;
    // Keeps windows two units clear of the wall's edges.
    const Region room = wall.grown(-2);
    forEachCell(filled(wall, {}).bounds(), spacing, [&](Cell cell) {
        const Point spring{(cell.column + (cell.row % 2 == 0 ? 0.5 : 0)) * spacing.x, cell.row * spacing.y};
        const Region window(join({bend(spring, 3.5, 0, 180, 12), {spring + Point{-3.5, -9}, spring + Point{3.5, -9}}}));
        // Nothing left over means that the window lies wholly inside. The strip taken out of it,
        // 0.4 wide and higher than the arch, leaves a bar of wall down the middle.
        if ((window - room).isEmpty())
            windows =
                windows + (window - Region(Area{spring.x - 0.2, spring.y - 9, spring.x + 0.2, spring.y + 4}.corners()));
    });
    return windows;
}

} // namespace

Region weathered(const Region& rock, const Stone& stone)
{
    if (stone.grain == Stone::Grain::Masonry)
        return rock;
    std::vector<Points> rings;
    for (const Points& ring : rock.rings()) {
        Points& rough = rings.emplace_back();
        // Starting from the last point takes in the edge that closes the ring.
        Point from = ring.back();
        for (const Point to : ring) {
            const Point outwards = (to - from).unit().perpendicular();
            // A floor gets its two ends and nothing between, so it stays straight. Another edge,
            // 6.3 long, gets 10 + 2 points.
            const Points steps =
                line(from, to, isFloor(from, to) ? 2 : static_cast<int>((to - from).length() / 0.6) + 2);
            // With noise between -1 and 1 this runs from 0.1 inwards to 0.35 outwards. Corners are
            // left where they are, which keeps the ends of floors in place.
            for (std::size_t i = 1; i + 1 < steps.size(); ++i)
                rough.push_back(steps[i] + outwards * (0.45 * std::abs(noise(steps[i] * 0.42)) - 0.1));
            rough.push_back(to);
            from = to;
        }
    }
    return Region::ofRings(rings);
}

Picture paintRock(const Region& rock, const Stone& stone, Picture surface)
{
    Picture body = filled(rock, stone.face);
    // Needs the bounds of `body`, which is moved away further down.
    Picture coating = grainOver(body.bounds(), stone.grain, stone.face, stone.rim);

    // Veil upon veil, each further in, and each darkening by the same amount, until the last hides the grain.
    constexpr int veils = 12;
    // Twelve steps reach 7.8 units into the rock.
    constexpr double veilStep = 0.65;
    Region inner = rock;
    for (int veil = 0; veil < veils; ++veil) {
        inner = inner.grown(-veilStep);
        // Alphas go 1/12, 1/11 and so on up to 1. The second takes 1/11 of the 11/12 that is left,
        // again a twelfth. The shift is not carried over to the next veil.
        coating.fill(inner.moved({-0.15, -0.2}), stone.core.faded(1.0 / (veils - veil)));
    }
    // What is left after moving the rock up is a band along its undersides, 0.9 high.
    coating.fill(rock - rock.moved({0, 0.9}), stone.core.faded(0.4));
    coating.fill(rock - rock.grown(-0.16), stone.rim.faded(0.16));
    // Moved to the lower left, the rock uncovers its right and upper edges, where the light falls.
    coating.fill(rock - rock.moved({-0.22, -0.1}), stone.rim.faded(0.45));
    coating.place(std::move(surface));

    Picture picture;
    picture.coat(std::move(body), std::move(coating));
    return picture;
}

Picture paintRearWall(const Region& interior, const Region& rock, const Stone& stone)
{
    // One unit wider than the interior, so that the wall reaches in behind the rock.
    Region wall = weathered(interior.grown(1), stone);
    // Leaves the rock out, so that windows open just where the whole of one can be seen.
    if (stone.grain == Stone::Grain::Masonry)
        wall = wall - windowsIn(wall - rock);

    Picture body = filled(wall, stone.rearWall);
    Picture coating = grainOver(body.bounds(), stone.grain, stone.rearWall, mix(stone.rearWall, stone.rim, 0.6));
    coating.fill(wall, stone.rearWall.faded(0.5));
    // The veils overlap: next to the rock five of them add up to about 30%, and at the outermost
    // reach one gives 7%.
    for (const double reach : {0.8, 1.6, 2.5, 3.5, 4.6})
        coating.fill(rock.grown(reach), stone.core.faded(0.07));
    coating.fill(wall - wall.grown(-0.35), stone.rim.faded(0.2));

    Picture picture;
    picture.coat(std::move(body), std::move(coating));
    return picture;
}

Picture paintIceSheet(const Region& sheet)
{
    constexpr Color ice = rgb(0x8fb0d6);
    Picture body = filled(sheet, ice);
    Picture coating = grainOver(body.bounds(), Stone::Grain::Shards, ice, palette::white);
    coating.fill(sheet, ice.faded(0.55));
    // The bands overlap at the edge: about 49% white in the outer 0.3, then 36%, then 20%.
    for (const double width : {0.3, 0.8, 1.6})
        coating.fill(sheet - sheet.grown(-width), palette::white.faded(0.2));

    Picture picture;
    picture.coat(std::move(body), std::move(coating));
    return picture;
}

} // namespace kivo::content::levels
