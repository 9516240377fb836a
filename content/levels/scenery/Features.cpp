/*
 * Paints the things a player has to recognise, split between a picture that lies behind the rock
 * and a picture of lights. Thorns come first, then ponds, the lattice, coils, and the tracks and
 * doors of other objects, each over the ones before. waterOf() and trackOf() work out shapes and
 * routes without painting. Randomness is seeded from the level number or the pond's place, so the
 * same level gives the same picture.
 */
#include "levels/scenery/Features.h"

#include "paint/Palette.h"
#include "paint/Random.h"

namespace kivo::content::levels {
namespace {

Points closed(Points route)
{
    // The route must have a point. Repeating it makes the last side count when the route is
    // measured or stroked.
    route.push_back(route.front());
    return route;
}

Points every(double spacing, const Points& route)
{
    return along(route, static_cast<int>(lengthOf(route) / spacing) + 2);
}

void paintPond(const Pond& pond, const Region& rock, const Theme& theme, Picture& picture, Picture& lights)
{
    const Region water = waterOf(pond, rock);
    const double top = pond.surface;
    const Region basin(Area{pond.left, pond.bottom, pond.right, top}.corners());
    // The water is spread half a unit under the rock, so no gap shows along the banks, and cut to
    // the basin so that it does not rise over the surface.
    picture.fill(water.grown(0.5).within(basin), Brush::vertical(top, top - 11,
                                                                 {{0, theme.water.lighter(0.25)},
                                                                  {0.18, theme.water},
                                                                  {1, mix(theme.water, theme.stone.core, 0.8)}}));

    // Seeded by place, so a pond keeps its foam when others change. The abs() is needed because
    // turning a negative double into an unsigned number is undefined.
    Random random(static_cast<std::uint64_t>(std::abs(pond.left * 31 + top)));
    const Color foam = theme.water.lighter(0.7);
    for (int i = 0; i < pond.right - pond.left; ++i) {
        // Squaring draws the streaks towards the surface: 0.5 gives a depth of 1.25 and not 2.5.
        const Point at{random.between(pond.left, pond.right), top - 0.5 - 5 * std::pow(random.unit(), 2)};
        const Point half{random.between(0.5, 1.8), 0};
        if (water.contains(at - half) && water.contains(at + half))
            lights.fill(Path::ellipse(at, half.x, 0.08), foam.faded(0.5 * ramp(top - 7, top, at.y)));
    }
    if (theme.isShaded())
        lights.fill(water, rising(top - 7, theme.water.faded(0), top, theme.water.faded(0.4)));
    lights.fill(water - Region(Area{pond.left - 1, pond.bottom - 1, pond.right + 1, top - 0.22}.corners()), foam);
}

void paintThorns(const Layout& level, Picture& picture, Picture& lights)
{
    Random random(level.number);
    for (const Points& ring : level.thorns.rings()) {
        const Points edge = every(0.7, closed(ring));
        for (std::size_t i = 1; i < edge.size(); ++i) {
            // Which side this points to depends on the direction in which the ring runs.
            const Point outwards = (edge[i] - edge[i - 1]).unit().perpendicular();
            if (level.rock.contains(edge[i] + outwards * 0.2))
                continue;
            // Rooted 0.9 inside the edge, so that the body, which is painted last and starts 0.5
            // inside, covers the foot.
            const Point base = edge[i] - outwards * 0.9;
            const Point spike = polar(outwards.angle() + random.around(0.45), 1);
            const Point tip = base + spike * random.between(1.2, 2.1);
            const Point side = spike.perpendicular() * 0.42;
            const Path thorn = Path::polygon({base - side, tip, base + side});
            picture.fill(thorn, Brush::linear(base, tip, {{0.2, palette::gloom}, {1, palette::violet}}));
            lights.fill(thorn, Brush::linear(base, tip, {{0.4, palette::orchid.faded(0)}, {0.9, palette::orchid}}));
            if (i % 3 == 0)
                lights.glow(edge[i], 2.6, palette::violet.faded(0.3));
        }
    }
    picture.fill(level.thorns.grown(-0.5), palette::gloom);
}

void paintLattice(const Region& lattice, const Theme& theme, Picture& lights)
{
    const Color glass = mix(theme.plants.glow, palette::haze, 0.6);
    Picture pane;
    pane.fill(lattice, glass.darker(0.5).faded(0.6));
    Picture bars;
    for (const Points& ring : lattice.rings()) {
        const Area area = Area::of(ring);
        // Starts one height to the left, as the slanted bars would otherwise miss a corner. They
        // overrun the ring, and coat() cuts them to the pane.
        for (double x = area.left - area.height(); x < area.right; x += 1.4) {
            bars.stroke(Path::line({x, area.bottom}, {x + area.height(), area.top}), glass, 0.18);
            bars.stroke(Path::line({x, area.top}, {x + area.height(), area.bottom}), glass, 0.18);
        }
    }
    lights.coat(std::move(pane), std::move(bars));
    lights.fill(lattice - lattice.grown(-0.22), glass);
}

void paintCoil(const Coil& coil, Picture& lights)
{
    const Points route = coil.isClosed ? closed(coil.route) : coil.route;
    if (coil.isSlide()) {
        // The game shows nothing of a slide, so this is all that the player has to go by.
        lights.stroke(Path::polyline(route), palette::teal.faded(0.3), 2.6);
        const Points marks = every(2.5, route);
        for (std::size_t i = 1; i < marks.size(); ++i) {
            const Path chevron = Path::polyline({{-0.5, 0.7}, {0.2, 0}, {-0.5, -0.7}});
            lights.stroke(chevron.rotated((marks[i] - marks[i - 1]).angle()).moved(marks[i]), palette::mint.faded(0.85),
                          0.24);
        }
        return;
    }
    const Color color = coil.polarity > 0 ? palette::polarBlue : palette::polarRed;
    lights.stroke(Path::polyline(route), color.faded(0.16), 0.9);
    lights.stroke(Path::polyline(route), color.lighter(0.2).faded(0.75), 0.22);
    // An open coil shows its direction: a ring where the route begins, a dot where it ends.
    if (!coil.isClosed) {
        lights.stroke(Path::circle(route.front(), 1), color, 0.28);
        lights.fill(Path::circle(route.back(), 0.45), color);
    }
}

/// The game draws the grate itself under the shade, where it would not be seen until the hero ran into it.
void paintDoorway(const Door& door, Picture& lights)
{
    for (const double side : {-1.25, 1.25}) {
        const Path post = Path::line(door.foot + Point{side, 0}, door.foot + Point{side, door.height});
        lights.stroke(post, palette::amber.faded(0.14), 1.3);
        lights.stroke(post, palette::amber.faded(0.7), 0.2);
    }
}

void paintTrack(const Points& track, const Theme& theme, Picture& lights)
{
    if (track.empty())
        return;
    for (const Point dot : every(1.5, track)) {
        lights.fill(Path::circle(dot, 0.26), theme.stone.core.faded(0.35));
        lights.fill(Path::circle(dot, 0.16), palette::moonlight.faded(0.7));
    }
}

} // namespace

Region waterOf(const Pond& pond, const Region& rock)
{
    const Region hollows = Region(Area{pond.left, pond.bottom, pond.right, pond.surface}.corners()) - rock;
    Region water;
    // Keeps the hollows that reach the surface: with a surface at 20, a cave that ends at 15 stays
    // dry. The 0.01 allows for rounding.
    for (const Points& ring : hollows.rings()) {
        if (Area::of(ring).top > pond.surface - 0.01)
            water = water + Region(ring);
    }
    // A ring is a bare outline, so rock that stands in the water has been filled over and is taken
    // out again.
    return water - rock;
}

void paintFeatures(const Layout& level, const Theme& theme, Picture& picture, Picture& lights)
{
    paintThorns(level, picture, lights);
    for (const Pond& pond : level.ponds)
        paintPond(pond, level.rock, theme, picture, lights);
    paintLattice(level.lattice, theme, lights);
    for (const Coil& coil : level.coils) {
        // Coils that move are left out here.
        if (std::holds_alternative<std::monostate>(coil.motion))
            paintCoil(coil, lights);
    }
    for (const Magnet& magnet : level.magnets) {
        paintTrack(trackOf(magnet.at, magnet.motion), theme, lights);
        if (magnet.door)
            paintDoorway(*magnet.door, lights);
    }
    for (const Cannon& cannon : level.cannons)
        paintTrack(trackOf(cannon.at, cannon.motion), theme, lights);
}

Points trackOf(Point at, const Motion& motion)
{
    if (const auto* shuttle = std::get_if<Shuttle>(&motion))
        return {at, shuttle->to};
    // The radius comes from where the object starts.
    if (const auto* orbit = std::get_if<Orbit>(&motion))
        return closed(ring(orbit->centre, (at - orbit->centre).length(), 36));
    if (const auto* journey = std::get_if<Journey>(&motion))
        return join({{at}, journey->stops});
    // paintTrack() takes this to mean that there is nothing to draw.
    return {};
}

} // namespace kivo::content::levels
