/*
 * Paints a level into PNG pages on which its layout can be looked over. writeOverview builds two
 * pictures once for the whole level, the scenery and the markers, then renders both for each page
 * with a fresh grid between them. Holders and cannons take their p and c numbers from Lineup,
 * while flowers, checkpoints, creatures and enemies are numbered from 0 by their place in the
 * layout's lists. Nothing here judges the level: the overview recipe draws first and refuses
 * afterwards, so a faulty layout has to be drawable too.
 */
#include "levels/Overview.h"

#include "builder/PackFolder.h"
#include "levels/kit/Demands.h"
#include "levels/kit/Lineup.h"
#include "levels/kit/Sizes.h"
#include "levels/scenery/Features.h"
#include "levels/scenery/Scenery.h"
#include "paint/Palette.h"
#include "paint/Text.h"

namespace kivo::content::levels {
namespace {

// The page limit is in level units, so at this scale a full page is 1920 by 1440 pixels.
constexpr double pixelsPerUnit = 8;
constexpr Point largestPage{240, 180};
constexpr int gridStep = 10;
constexpr Color fixtureColor = rgb(0xff9af0);

void label(Picture& picture, const std::string& text, Point at, Color color, Align align = Align::Centre)
{
    // Letters come with y pointing down, but here it points up, so they are flipped. The flip has
    // to come before the move, or it would mirror the position as well.
    const Path letters = textPath(text, {}, {.size = 1.7, .align = align}).scaled(1, -1).moved(at);
    picture.stroke(letters, palette::black, 0.45);
    picture.fill(letters, color);
}

void marker(Picture& picture, Point at, double radius, Color color, const std::string& text)
{
    // The dark ring goes first and is wider, 0.55 against 0.3, which leaves a rim of 0.125 on
    // either side of the colour and keeps it visible on pale scenery.
    picture.stroke(Path::circle(at, radius), palette::black.faded(0.6), 0.55);
    picture.stroke(Path::circle(at, radius), color, 0.3);
    label(picture, text, at + Point{0, radius + 0.7}, color);
}

Color colorOf(int polarity)
{
    return polarity == 0 ? palette::mint : polarity > 0 ? palette::polarBlue : palette::polarRed.lighter(0.2);
}

void mark(Picture& picture, const Magnet& magnet, const std::string& name)
{
    picture.stroke(Path::circle(magnet.at, magnet.pullRadius), colorOf(magnet.polarity).faded(0.5), 0.12);
    marker(picture, magnet.at, 2, colorOf(magnet.polarity), name + (magnet.timing ? " timed" : ""));
    if (const std::optional<Door>& door = magnet.door) {
        // The foot is the middle of the door's lower edge: a foot at x 87.5 gives a bar from 86.5
        // to 88.5. The line then ties the door's top to the magnet that opens it.
        picture.fill(Path::rectangle({door->foot.x - 1, door->foot.y, 2, door->height}), palette::amber);
        picture.stroke(Path::line(magnet.at, door->foot + Point{0, door->height}), palette::amber, 0.12);
    }
}

void mark(Picture& picture, const Coil& coil, const std::string& name)
{
    picture.stroke(Path::polyline(coil.route), colorOf(coil.polarity), 0.3);
    marker(picture, coil.at, 1, colorOf(coil.polarity), name);
}

/// Where a shot from a fixed cannon goes, if nothing is in its way.
Points flightFrom(const Cannon& cannon, const Layout& level)
{
    Points flight = flightOf(cannon, 10);
    const auto isStopped = [&](Point at) { return !level.bounds.contains(at) || level.rock.contains(at); };
    // The search starts at the second point, so the cannon's own position stays even if it lies in
    // rock. Everything from the first stopped point on is dropped, including points that would be
    // in open air again.
    flight.erase(std::find_if(flight.begin() + 1, flight.end(), isStopped), flight.end());
    return flight;
}

void markHolders(Picture& picture, const Layout& level)
{
    const Lineup lineup(level);
    // Magnets and coils share one run of p numbers, and the visit picks the mark overload that
    // suits each.
    for (std::size_t index = 0; index < lineup.holders.size(); ++index)
        std::visit([&](const auto& holder) { mark(picture, holder, "p" + std::to_string(index)); },
                   lineup.holders[index]);
    for (std::size_t index = 0; index < lineup.cannons.size(); ++index) {
        const Cannon& cannon = lineup.cannons[index];
        const bool turns = cannon.turnRate != 0;
        // A turning cannon has no single line of fire, so its label says that it turns and no
        // flight is drawn.
        if (!turns)
            picture.stroke(Path::polyline(flightFrom(cannon, level)), palette::amber.faded(0.8), 0.15);
        marker(picture, cannon.at, 3, palette::amber, "c" + std::to_string(index) + (turns ? " turns" : ""));
    }
}

void markTheRest(Picture& picture, const Layout& level)
{
    const auto markAll = [&](const Points& places, double radius, Color color, const std::string& name) {
        for (std::size_t index = 0; index < places.size(); ++index)
            marker(picture, places[index], radius, color, name + " " + std::to_string(index));
    };
    markAll(level.flowers, 3, palette::cream, "flower");
    markAll(level.checkpoints, 2, palette::mint, "checkpoint");
    markAll(level.creatures, 1, palette::moonlight, "creature");
    for (std::size_t index = 0; index < level.enemies.size(); ++index) {
        const Enemy& enemy = level.enemies[index];
        // Indexed by the enemy's kind, so the order must follow Enemy::Kind.
        constexpr std::string_view kinds[] = {"walker ", "shooter ", "", "spider "};
        picture.stroke(Path::polyline(enemy.beat), palette::orchid, 0.3);
        marker(picture, enemy.at(), 1.6, palette::orchid,
               std::string(kinds[static_cast<int>(enemy.kind)]) + std::to_string(index));
    }
    for (const Point firefly : level.fireflies) {
        picture.fill(Path::circle(firefly, 0.75), palette::black);
        picture.fill(Path::circle(firefly, 0.55), palette::gold);
    }
    marker(picture, level.start, heroRadius, palette::white, "start");
    // A level without an exit is refused only after it has been drawn, so the exit may be missing
    // here.
    if (level.exit)
        marker(picture, *level.exit, 4, palette::white, "exit");
}

void markFixtures(Picture& picture, int level)
{
    for (const Fixture& fixture : demandsOf(level).fixtures) {
        picture.stroke(Path::polyline(fixture.points), fixtureColor, 0.2);
        // A fixture of one point has no line to show and gets a full ring. A longer one is already
        // drawn as a line, so a dot at its first point just carries the label.
        marker(picture, fixture.points.front(), fixture.points.size() == 1 ? 2 : 0.2, fixtureColor,
               std::string(fixture.label));
    }
}

Picture gridOver(Area page)
{
    Picture grid;
    // Rounds up to a multiple of the step, also below zero: a page that begins at -156 gets its
    // first line at -150.
    const auto firstLine = [](double from) { return static_cast<int>(std::ceil(from / gridStep)) * gridStep; };
    const auto ink = [](int value) { return palette::white.faded(value % 50 == 0 ? 0.4 : 0.16); };
    // A line exactly on the right edge is left to the next page, which begins with it.
    for (int x = firstLine(page.left); x < page.right; x += gridStep) {
        grid.stroke(Path::line({1.0 * x, page.bottom}, {1.0 * x, page.top}), ink(x), 0.12);
        label(grid, std::to_string(x), {1.0 * x, page.bottom + 0.6}, palette::white);
    }
    for (int y = firstLine(page.bottom); y < page.top; y += gridStep) {
        grid.stroke(Path::line({page.left, 1.0 * y}, {page.right, 1.0 * y}), ink(y), 0.12);
        label(grid, std::to_string(y), {page.left + 0.5, y - 0.6}, palette::white, Align::Left);
    }
    return grid;
}

Picture playfieldOf(const Layout& level)
{
    std::vector<Layer> layers = sceneryOf(level);
    // Layers are painted in order of rising depth, so later ones cover earlier ones. The stable
    // sort keeps layers of equal depth in the order the scenery gave them.
    std::ranges::stable_sort(layers, {}, &Layer::depth);

    Picture picture;
    const Theme& theme = themeOf(level.number);
    picture.fill(Path::polygon(level.bounds.corners()), mix(theme.near.front().color, theme.near.front().haze, 0.4));
    for (Layer& layer : layers) {
        // Parallax layers shift against the playfield as the camera moves, so they have no one
        // place on a still map.
        if (!layer.isParallax() && layer.name != caveCoverName)
            picture.place(std::move(layer.picture));
    }
    return picture;
}

} // namespace

void writeOverview(const Layout& level, const PackFolder& folder)
{
    const Picture playfield = playfieldOf(level);
    Picture markers;
    markFixtures(markers, level.number);
    markHolders(markers, level);
    markTheRest(markers, level);

    const Area all = level.bounds;
    // The pages share the level evenly, so none is left as a thin strip. Level 10 is 324 by 336,
    // which makes two across and two down, each 162 by 168. The third page is column 0 of row 1,
    // with its top left corner at (-156, 12).
    const int across = static_cast<int>(std::ceil(all.width() / largestPage.x));
    const int down = static_cast<int>(std::ceil(all.height() / largestPage.y));
    const Point size{all.width() / across, all.height() / down};
    for (int page = 0; page < across * down; ++page) {
        const int column = page % across;
        const int row = page / across;
        const Point corner{all.left + column * size.x, all.top - row * size.y};
        const Area area{corner.x, corner.y - size.y, corner.x + size.x, corner.y};
        Canvas canvas = playfield.render(area, pixelsPerUnit);
        canvas.draw(gridOver(area).render(area, pixelsPerUnit));
        canvas.draw(markers.render(area, pixelsPerUnit));
        const std::string number = across * down == 1 ? "" : "-" + std::to_string(page + 1);
        folder.writePng("level" + std::to_string(level.number) + number + ".png", canvas);
    }
}

} // namespace kivo::content::levels
