/*
 * Turns a finished `Layout` into the text of a level file. The writer's constructor sorts
 * backgrounds, objects, walls, enemies and movers into sections that count their own records, and
 * `text` then joins the sections in a fixed order. Movers and doors refer to things by their index
 * in a list, so that index must match the order in which the things are written. The level's
 * `Demands` decide which places are shifted beforehand and which wall indexes are kept for spares.
 */
#include "levels/kit/LevelFile.h"

#include "levels/kit/Demands.h"
#include "levels/kit/Lines.h"
#include "levels/kit/Lineup.h"
#include "levels/kit/Sizes.h"

namespace kivo::content::levels {
namespace {

constexpr int opaque = 255;
constexpr bool visible = true;
constexpr bool unlit = false;
/// Of all the image names in the file, the game loads only the backgrounds'.
constexpr std::string_view noImage = "none";
constexpr Point gravity{0, -10};

// The numbers in these enums go into the file as they stand, so they must not be renumbered.
enum PolarizedType { MagnetType = 0, CoilType = 1, CannonType = 3 };
enum ObjectType { WallObject = 1, CreatureObject = 3, FlowerObject = 4, CheckpointObject = 5 };
enum WallType { Plain = 0, Water = 1, Deadly = 3, ShotThrough = 4 };
enum MoverType { LineMover = 0, CircleMover = 1, PathMover = 2 };
// Says which list a mover's index counts in, since magnets, coils and cannons share one list and
// enemies have another.
enum MovedList { PolarizedList = 0, EnemyList = 3 };

/// A section that starts with the number of its records.
class Section final {
public:
    // Counts a record and returns the lines to write it to. Call it once per record, however many
    // `add` calls the record takes, or the count at the top will be wrong.
    Lines& record()
    {
        ++m_count;
        return m_lines;
    }

    std::string text() const { return std::to_string(m_count) + '\n' + m_lines.text(); }

private:
    int m_count = 0;
    Lines m_lines;
};

// Writes the number of points first, then each point relative to `origin`. With the default origin
// they stay as they are in the level.
void addPoints(Lines& lines, const Points& points, Point origin = {})
{
    lines.add(points.size());
    for (const Point point : points)
        lines.add(point - origin);
}

class Writer final {
public:
    // Keeps references to the level and its demands, so the level must outlive the writer.
    Writer(const Layout& level, const std::vector<BackgroundRecord>& backgrounds)
        : m_level(level), m_demands(demandsOf(level.number))
    {
        for (const BackgroundRecord& background : backgrounds)
            addBackground(background);
        addLineup();
        // Throws `std::bad_optional_access` if the level was never given an exit.
        m_exits.record().add(level.exit.value(), noImage, noImage, 0);
        addWalls();
        addStandingThings();
        for (std::size_t index = 0; index < level.enemies.size(); ++index)
            addEnemy(level.enemies[index], static_cast<int>(index));
        for (const Point firefly : level.fireflies)
            m_fireflies.record().add(firefly);
    }

    std::string text() const
    {
        // An empty section is just a count of 0. The names below show which section each 0 stands
        // for.
        const std::string none = "0\n";
        const std::string highlightImage = std::string(noImage) + '\n';
        const std::string& skippedLines = none;
        const std::string& lightedObjects = none;
        const std::string& particles = none;
        const std::string wind = none + none + none + none;
        // The sections carry no names, so only this order tells them apart.
        return header() + m_backgrounds.text() + highlightImage + m_polarized.text() + m_exits.text() +
               m_objects.text() + skippedLines + m_enemies.text() + lightedObjects + m_movers.text() + m_doors.text() +
               particles + wind + m_fireflies.text();
    }

private:
    std::string header() const
    {
        constexpr int world = 1;
        constexpr bool bounces = false;
        const Area camera = m_level.cameraLimits();
        Lines lines;
        lines.add(world, m_level.number, std::lround(m_level.bounds.width()), std::lround(m_level.bounds.height()));
        // The limits go out as left, right, bottom, top, which is not the order of an `Area`.
        lines.add(camera.left, camera.right, camera.bottom, camera.top, m_level.start, gravity, bounces, m_level.name);
        return lines.text();
    }

    void addBackground(const BackgroundRecord& background)
    {
        // The game stretches each picture by one game point, except on level 8.
        const double stretch = m_level.number == 8 ? 0 : 1 / gamePointsPerUnit;
        constexpr int priority = 0;
        m_backgrounds.record().add(background.centre, background.depth, background.size - Point{stretch, stretch},
                                   background.moveFactor, 0, 0, 1, 1, priority, opaque, background.name);
    }

    // Writes magnets and coils first and cannons after them, under one running index. With 30
    // magnets and coils, the first cannon has index 30 for its mover, though `Demands` knows it as
    // cannon 0.
    void addLineup()
    {
        const Lineup lineup(m_level);
        int index = 0;
        const auto addWithMover = [&](const auto& thing) {
            add(thing, index);
            // Picks the `addMover` that fits the thing's motion. The index passed on is that of
            // the record just written, so it may go up only afterwards.
            std::visit([&](const auto& motion) { addMover(motion, thing.at, PolarizedList, index); }, thing.motion);
            ++index;
        };
        for (const auto& holder : lineup.holders)
            std::visit(addWithMover, holder);
        std::ranges::for_each(lineup.cannons, addWithMover);
    }

    /// How far the game will move the magnet or coil at this index.
    Point shiftOf(int index) const
    {
        const Slot* slot = m_demands.slot(false, index);
        return slot ? slot->shift : Point{};
    }

    void add(const Magnet& magnet, int index)
    {
        constexpr double grabRadius = 4, orbitRadius = 2, orbitSpeed = 1, repulsion = 10, pull = 20;
        constexpr double launchFactor = 4;
        // Takes off beforehand what the game will add, so that the magnet ends up where the level
        // put it. A door's shift replaces the slot's and is not added to it.
        const Point at = magnet.at - (magnet.door ? doorMagnetShift : shiftOf(index));
        // The game's own count leaves out the growing and the blinking, and takes half a second from the rest.
        const auto [on, off] = magnet.timing.value_or(Magnet::Timing{2, 0});

        Lines& lines = m_polarized.record();
        lines.add(MagnetType, 0, grabRadius, magnet.pullRadius, orbitRadius, orbitSpeed, false);
        lines.add(magnet.launchSpeed / launchFactor, repulsion, opaque, magnet.polarity, pull, at, visible, true);
        // A timing of 4 on and 1 off is written as 2 and 1.5. Without a timing the first value is
        // false, and the default gives 0 and 0.5.
        lines.add(magnet.timing.has_value(), unlit, 0, on - 2, off + 0.5, 0, noImage, noImage, 0);
        if (magnet.door)
            addDoor(*magnet.door, index);
    }

    void add(const Coil& coil, int index)
    {
        Lines& lines = m_polarized.record();
        lines.add(CoilType, coil.catchRadius, coil.speed, coil.isClosed);
        // The route is written relative to the coil's place, and the shift comes off every point.
        // On level 4 the pinned coil's first point, which is the place itself, becomes about
        // (1.43, 0).
        addPoints(lines, coil.route, coil.at + shiftOf(index));
        addTail(lines, coil.polarity, coil.at, 0);
    }

    void add(const Cannon& cannon, int)
    {
        constexpr double catchRadius = 2, fireFactor = 1.5, radiansPerDegree = pi / 180;
        // Null both for a cannon that is not pinned and for a pin without a row, so the two lines
        // below test it first.
        const Slot* slot = cannon.pinnedTo ? m_demands.slot(true, *cannon.pinnedTo) : nullptr;
        // A cannon that the game moves leaves a magnet behind, and one that it points is turned from straight up.
        const Point at = slot && slot->at ? parkingPlace(m_level) : cannon.at;
        // The file measures radians from straight up: a heading of 90 becomes 0, and a heading of
        // 0 becomes about -1.57.
        const double angle = slot && slot->heading ? 0 : (cannon.heading - 90) * radiansPerDegree;

        Lines& lines = m_polarized.record();
        lines.add(CannonType, 2 * cannon.turnRate * radiansPerDegree, catchRadius, cannon.fireSpeed / fireFactor);
        addTail(lines, cannon.polarity, at, angle);
    }

    static void addTail(Lines& lines, int polarity, Point at, double angle)
    {
        lines.add(opaque, polarity, 0, at, visible, true, false, unlit, 0, 0, 0, 0, noImage, noImage, angle);
    }

    // A door is placed by its centre and opens upwards by its whole height: with its foot at (10,
    // 0) and a height of 8, its centre is (10, 4) and it rises by 8. The index ties it to its
    // magnet's record.
    void addDoor(const Door& door, int magnetIndex)
    {
        constexpr int grateType = 0;
        const Point size{2, door.height};
        const Point lift{0, door.height};
        m_doors.record().add(grateType, opaque, visible, size, noImage, door.foot + lift / 2, lift,
                             Point{0, -door.magnetSinks}, door.openSeconds, door.closeSeconds, door.waitSeconds,
                             magnetIndex);
    }

    // A thing that stays put gets no record. The overload must exist all the same, because
    // `std::visit` needs one for every kind of motion.
    void addMover(std::monostate, Point, MovedList, int) {}

    void addMover(const Shuttle& shuttle, Point at, MovedList list, int index)
    {
        // Written backwards: where an object moves only while it is ridden, it waits at the line's end.
        m_movers.record().add(LineMover, shuttle.to, at, shuttle.seconds, true, list, index);
    }

    void addMover(const Orbit& orbit, Point at, MovedList list, int index)
    {
        const Point arm = at - orbit.centre;
        const double seconds = std::abs(orbit.seconds);
        // The angle becomes a head start in time: on an orbit of 8 seconds, a quarter turn is 2
        // seconds. The sign of `seconds` gives only the direction and is written as a separate
        // flag.
        m_movers.record().add(CircleMover, orbit.centre, arm.length(), seconds, seconds * arm.angle() / tau,
                              orbit.seconds > 0, false, list, index);
    }

    void addMover(const Journey& journey, Point at, MovedList list, int index)
    {
        Lines& lines = m_movers.record();
        lines.add(PathMover, at, journey.seconds, true);
        // The thing's own place leads the path, so the first point written is (0, 0) and the stops
        // follow relative to it.
        addPoints(lines, join({{at}, journey.stops}), at);
        lines.add(list, index);
    }

    void addWalls()
    {
        std::vector<std::pair<WallType, Points>> walls;
        const auto addRegion = [&](WallType type, const Region& region) {
            for (const Points& ring : region.rings())
                walls.emplace_back(type, ring);
        };
        addRegion(Plain, m_level.rock);
        addRegion(Deadly, m_level.thorns);
        addRegion(ShotThrough, m_level.lattice);
        // Only the top unit of a pond becomes a wall, however deep the pond is.
        for (const Pond& pond : m_level.ponds)
            walls.emplace_back(Water, Area{pond.left, pond.surface - 1, pond.right, pond.surface}.corners());

        // The bottom of the bounds holds the hero but is no floor: without this, a fall would never end.
        const Area edge = m_level.bounds;
        walls.emplace_back(Deadly, Area{edge.left, edge.bottom - 4, edge.right, edge.bottom + 0.2}.corners());

        const std::pair spare{Plain, ring(parkingPlace(m_level), 1, 3)};
        for (const int index : m_demands.spareWalls) {
            // Fills a list that is too short, so that the insertion lands exactly on the index.
            // With 5 walls and index 8, three spares take places 5 to 7 and the next goes in at 8.
            // A longer list keeps its length here, and its walls from that index on move up by
            // one.
            walls.resize(std::max<std::size_t>(walls.size(), index), spare);
            walls.insert(walls.begin() + index, spare);
        }

        for (const auto& [type, outline] : walls) {
            Lines& lines = m_objects.record();
            lines.add(WallObject, opaque, visible, unlit, type, 0, noImage, noImage);
            addPoints(lines, outline);
            lines.add(0);
        }
    }

    void addStandingThings()
    {
        const auto addAll = [&](ObjectType type, const Points& places, footprint::Footprint picture) {
            for (const Point at : places)
                m_objects.record().add(type, opaque, visible, unlit, 0, 0, 0, noImage, noImage, at, sizeOf(picture), 0);
        };
        addAll(CreatureObject, m_level.creatures, footprint::creature);
        addAll(FlowerObject, m_level.flowers, footprint::flower);
        for (const Point at : m_level.checkpoints)
            m_objects.record().add(CheckpointObject, opaque, visible, noImage, at, sizeOf(footprint::checkpoint));
    }

    void addEnemy(const Enemy& enemy, int index)
    {
        // The kind goes out as its number, so the order of `Enemy::Kind` is part of the file's
        // format.
        m_enemies.record().add(static_cast<int>(enemy.kind), opaque, visible, unlit, 0, noImage, noImage, enemy.at(),
                               sizeOf(footprintOf(enemy.kind)), 0, false);
        // Always a path: a line mover turns an enemy upside down when it starts leftwards or downhill.
        if (enemy.beat.size() > 1) {
            // The path starts at the enemy's own place, so only the later stops are passed on. The
            // time is length over speed: 30 units at 5 a second take 6 seconds. A shooter's beat
            // is a single point, so it gets no mover.
            const Journey patrol{{enemy.beat.begin() + 1, enemy.beat.end()}, lengthOf(enemy.beat) / enemy.speed};
            addMover(patrol, enemy.at(), EnemyList, index);
        }
    }

    const Layout& m_level;
    const Demands& m_demands;
    Section m_backgrounds;
    Section m_polarized;
    Section m_exits;
    Section m_objects;
    Section m_enemies;
    Section m_movers;
    Section m_doors;
    Section m_fireflies;
};

} // namespace

// Passes on what the writer throws, such as for a level without an exit or with a number outside 1
// to 10.
std::string levelFile(const Layout& level, const std::vector<BackgroundRecord>& backgrounds)
{
    return Writer(level, backgrounds).text();
}

} // namespace kivo::content::levels
