/*
 * Turns a level's rock into two pictures, the ground and the lights that go over it. The
 * constructor first works out the weathered outline, the barren region of thorns and water, and
 * the runs of floor; paint() then adds edge glow, props, features, rear grass, the rock with its
 * cover, and front grass. That order decides what hides what: the rock covers the feet of the
 * things painted before it. Props and grass share one random sequence seeded with the level's
 * number, so reordering the steps also changes where things grow.
 */
#include "levels/scenery/Terrain.h"

#include "levels/scenery/Features.h"
#include "levels/scenery/Props.h"
#include "levels/scenery/Rock.h"

namespace kivo::content::levels {
namespace {

/// Edges are followed in steps of about this length.
constexpr double stride = 0.4;

/// Calls `paint` with short stretches of a run, so that a tile need not go through all of a long one.
void inStretches(const Points& run, const auto& paint)
{
    // Neighbouring stretches share a point, so no gap opens between them. A run of 70 points gives
    // the points 0 to 30, 30 to 60 and 60 to 69; a single point left over is skipped, as the
    // stretch before already ended on it.
    constexpr std::ptrdiff_t steps = 30;
    for (auto first = run.begin(); run.end() - first > 1; first += std::min(steps, run.end() - first))
        paint(Points(first, first + std::min(steps + 1, run.end() - first)));
}

// Keeps references to the level and the theme, so both must outlive it. It serves for one
// painting, since paint() moves the result out.
class TerrainPainter final {
public:
    TerrainPainter(const Layout& level, const Theme& theme)
        : m_level(level),
          m_theme(theme),
          m_random(level.number),
          m_outline(weathered(level.rock, theme.stone)),
          m_barren(level.thorns)
    {
        for (const Pond& pond : level.ponds)
            m_barren = m_barren + waterOf(pond, level.rock);
        // Has to follow the loop over the ponds: runsOf() reads m_barren, and floors under water
        // would otherwise count as dry.
        m_floors = runsOf(isFloor);
    }

    Terrain paint() &&
    {
        Picture& ground = m_terrain.ground;
        if (m_theme.airGlow)
            traceEdges(*m_theme.airGlow);
        plantProps();
        paintFeatures(m_level, m_theme, ground, m_terrain.lights);
        // This grass is taller and goes behind the rock, which hides its roots; the shorter grass
        // further down is painted over the rock's edge, so that the floor sits between two rows.
        addBlades(m_theme.cover.bladeHeight * 1.5, m_theme.cover.under.darker(0.2), m_theme.cover.under);
        ground.place(paintRock(m_outline, m_theme.stone, cover()));
        addBlades(m_theme.cover.bladeHeight * 0.8, m_theme.cover.top, mix(m_theme.cover.top, m_theme.stone.rim, 0.6));

        return std::move(m_terrain);
    }

private:
    /// The unbroken stretches of the rock's edge that `qualifies`, leaving out what is under water or thorns.
    std::vector<Points> runsOf(bool (*qualifies)(Point from, Point to)) const
    {
        const Area seen = m_level.bounds.grown(8);
        std::vector<Points> runs;
        for (const Points& ring : m_level.rock.rings()) {
            // Starting from the last point closes the ring. A floor that passes through that point
            // comes out as two runs.
            Point from = ring.back();
            for (const Point to : ring) {
                const Point outwards = (to - from).unit().perpendicular();
                // An edge that does not qualify asks for 0 points, so the loop below skips it. The
                // + 2 keeps both ends of an edge shorter than a stride.
                const Points steps =
                    line(from, to, qualifies(from, to) ? static_cast<int>((to - from).length() / stride) + 2 : 0);
                for (std::size_t i = 1; i < steps.size(); ++i) {
                    // Tests the middle of the step, pushed 0.1 out of the rock, because water and
                    // thorns lie outside the edge and not on it.
                    if (!seen.contains(steps[i]) ||
                        m_barren.contains(mix(steps[i - 1], steps[i], 0.5) + outwards * 0.1))
                        continue;
                    // A step that starts where the last one ended continues the run, even around a
                    // corner of the ring; a skipped step leaves a gap and starts a new run.
                    if (runs.empty() || (runs.back().back() - steps[i - 1]).length() > 0.01)
                        runs.push_back({steps[i - 1]});
                    runs.back().push_back(steps[i]);
                }
                from = to;
            }
        }
        return runs;
    }

    void plantProps()
    {
        scatter(m_theme.tall, m_floors);
        for (const Decor& decor : m_level.decor)
            plant(decor, m_theme.plants, m_random, m_terrain.ground, m_terrain.lights);
        scatter(m_theme.small, m_floors);
        // A ceiling is an edge that would be a floor if it were followed the other way, hence the
        // swapped arguments.
        scatter(m_theme.hanging, runsOf([](Point from, Point to) { return isFloor(to, from); }));
    }

    void scatter(const Scatter& props, const std::vector<Points>& runs)
    {
        // Carried over from run to run, so that many short ledges do not each get a prop of their
        // own.
        double untilNext = props.spacing / 2;
        for (const Points& run : runs) {
            for (std::size_t i = 1; i < run.size(); ++i) {
                untilNext -= (run[i] - run[i - 1]).length();
                if (untilNext > 0)
                    continue;
                const Decor decor = pick(props, run[i], m_random);
                const double toEnd = std::min((run[i] - run.front()).length(), (run[i] - run.back()).length());
                // A standing prop 3 high must be 2.4 from both ends of its run, a hanging one 0.9,
                // and 3.5 is enough for the tallest. A refused prop leaves untilNext at or below
                // zero, so the next step tries again with a new pick.
                if (toEnd < std::min(decor.height * (hangs(decor.prop) ? 0.3 : 0.8), 3.5) || !hasRoom(decor))
                    continue;
                plant(decor, m_theme.plants, m_random, m_terrain.ground, m_terrain.lights);
                untilNext = props.spacing * m_random.between(0.4, 1.6);
            }
        }
    }

    /// Clear of the rock, and of anything that the player should see at once.
    bool hasRoom(const Decor& decor) const
    {
        if ((decor.prop == Prop::Tree || decor.prop == Prop::Pine) && m_level.interior.contains(decor.at + Point{0, 2}))
            return false;

        const double height = hangs(decor.prop) ? -decor.height : decor.height;
        const auto isRock = [&](Point unit) {
            return m_level.rock.contains(decor.at + Point{unit.x * decor.height, unit.y * height});
        };
        // Probes in units of the prop's height: up the middle to a little beyond the tip, and to
        // both sides at 0.7. For a tree 10 high that is 3.5, 7 and 11 up, and 3 to each side.
        // Hanging props are probed downwards.
        if (std::ranges::any_of(Points{{0, 0.35}, {0, 0.7}, {0, 1.1}, {-0.3, 0.7}, {0.3, 0.7}}, isRock))
            return false;

        const Area taken =
            Area::of(Points{decor.at - Point{decor.height * 0.3, 0}, decor.at + Point{decor.height * 0.3, height}})
                .grown(2);
        const auto isHidden = [&](Point at) { return taken.contains(at); };
        const auto place = [](const auto& thing) { return thing.at; };
        // Decor placed by hand keeps its surroundings free too, but strewn props are not checked
        // against each other.
        return std::ranges::none_of(m_level.flowers, isHidden) && std::ranges::none_of(m_level.checkpoints, isHidden) &&
               std::ranges::none_of(m_level.creatures, isHidden) &&
               std::ranges::none_of(m_level.decor, isHidden, place) &&
               std::ranges::none_of(m_level.magnets, isHidden, place) &&
               std::ranges::none_of(m_level.cannons, isHidden, place) && !isHidden(m_level.start) &&
               !(m_level.exit && isHidden(*m_level.exit));
    }

    /// Turf, sand or snow, with a scalloped hem and a shadow under it.
    Picture cover() const
    {
        const Cover& cover = m_theme.cover;
        Picture picture;
        const auto addCoat = [&](Color color, double depth, double drop) {
            for (const Points& run : m_floors) {
                inStretches(run, [&](const Points& stretch) {
                    // The outline runs backwards along the floor and then forwards along the hem,
                    // which makes a closed shape.
                    Points outline(stretch.rbegin(), stretch.rend());
                    for (const Point at : stretch) {
                        // The sag depends on the position alone, so the hems of two stretches meet
                        // at their shared point and the coats keep the same scallops.
                        const double sag = 0.6 + 0.35 * noise(at * 0.33) + 0.25 * noise(at * 1.1);
                        outline.push_back(at - Point{0, depth * sag + drop});
                    }
                    picture.fill(Path::polygon(outline), color);
                    picture.stroke(Path::polygon(outline), color, depth * 0.8);
                });
            }
        };
        // From the deepest coat to the shallowest, so that each leaves a band of the one before
        // showing. The first is the shadow, dropped by 0.35 to peep out below the hem.
        addCoat(mix(m_theme.stone.face, m_theme.stone.core, 0.75), cover.depth, 0.35);
        addCoat(cover.under, cover.depth, 0);
        addCoat(mix(cover.under, cover.top, 0.5), cover.depth * 0.62, 0);
        addCoat(cover.top, cover.depth * 0.3, 0);
        return picture;
    }

    void addBlades(double height, Color root, Color tip)
    {
        if (height <= 0)
            return;
        for (const Points& run : m_floors) {
            inStretches(run, [&](const Points& stretch) {
                Path dull;
                Path bright;
                for (std::size_t i = 1; i < stretch.size(); ++i) {
                    const double lushness = std::max(0.15, 0.55 + 0.7 * noise(stretch[i] * 0.23));
                    // Each step grows one blade of either colour; the bright ones are filled last
                    // and stand in front.
                    for (Path* blades : {&dull, &bright}) {
                        const Point base = mix(stretch[i - 1], stretch[i], m_random.unit()) - Point{0, 0.1};
                        const Point reach =
                            Point{m_random.between(-0.3, 0.45), m_random.between(0.45, 1)} * (height * lushness);
                        const Point knee = base + Point{0, reach.y * 0.65};
                        blades->moveTo(base - Point{0.11, 0}).quadTo(knee - Point{0.06, 0}, base + reach);
                        blades->quadTo(knee + Point{0.08, 0}, base + Point{0.11, 0}).close();
                    }
                }
                m_terrain.ground.fill(dull, root);
                m_terrain.ground.fill(bright, tip);
            });
        }
    }

    /// In the dark, the rock stands out against a faint glow in the air; walls show by a line, floors by a bright one.
    void traceEdges(Color airGlow)
    {
        const Color rim = m_theme.stone.rim;
        Picture& lights = m_terrain.lights;
        const Region filled = m_outline + m_barren;
        Region air = m_level.rock + m_barren;
        for (int veil = 0; veil < 7; ++veil) {
            // The growth adds up: 0.5, then 0.75 more, up to 2, which is 8.75 in the end. The air
            // next to the rock lies under all seven veils, about 0.18 strong together, and the
            // glow thins out from there.
            air = air.grown(0.5 + 0.25 * veil);
            lights.fill(air - filled, airGlow.faded(0.028));
        }
        const Region dry = m_outline - m_barren.grown(0.6);
        lights.fill(dry - m_outline.grown(-0.24), rim.faded(0.2));
        for (const Points& run : m_floors) {
            const Path floor = Path::polyline(run).moved({0, -0.12});
            lights.stroke(floor.moved({0, -0.2}), rim.faded(0.1), 0.7);
            lights.stroke(floor, rim.faded(0.45), 0.28);
        }
    }

    const Layout& m_level;
    const Theme& m_theme;
    Random m_random;
    Region m_outline;
    Region m_barren;
    std::vector<Points> m_floors;
    Terrain m_terrain;
};

} // namespace

Terrain paintTerrain(const Layout& level, const Theme& theme)
{
    return TerrainPainter(level, theme).paint();
}

} // namespace kivo::content::levels
