/*
 * Builds the text files of a small level from chained calls. Each call adds one or more records to
 * a section, which holds its text and a count of its records. levelText then joins the sections in
 * a fixed order, and write puts the result and the grid descriptions into a folder. The format has
 * no field names, only one value to a line, so the order of the arguments in each record is the
 * format itself.
 */
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kivo::test {
namespace {

constexpr int ALPHA = 255;
constexpr bool VISIBLE = true;
constexpr const char* IMAGE = "none";

template <class Value>
void put(std::ostream& out, const Value& value)
{
    out << value << '\n';
}

void put(std::ostream& out, Point point)
{
    out << point.x << '\n' << point.y << '\n';
}

void put(std::ostream& out, Size size)
{
    put(out, Point{size.width, size.height});
}

void put(std::ostream& out, placed::Carried carried)
{
    out << carried.list << '\n' << carried.index << '\n';
}

template <class Value>
void put(std::ostream& out, const std::vector<Value>& values)
{
    put(out, values.size());
    for (const Value& value : values)
        put(out, value);
}

// Removing first means that a link is replaced by a new file, and the file it leads to is not
// overwritten.
void replaceFile(const std::string& path, const std::string& text)
{
    std::filesystem::remove(path);
    EXPECT_TRUE(std::ofstream(path) << text) << "cannot write " << path;
}

} // namespace

// Appends values without counting a record, so it can continue one that record began. The type of
// an argument matters: false is written as a word but 0 as a digit, so the two cannot be
// exchanged.
template <class... Values>
LevelFixture::Section& LevelFixture::Section::add(const Values&... values)
{
    std::ostringstream out;
    out << std::boolalpha;
    // Nine digits bring any float back exactly. The usual six would turn 1234.567 into 1234.57.
    out.precision(9);
    (put(out, values), ...);
    text += out.str();
    return *this;
}

// Starts a new record. Splitting a long one over several record calls would raise the count too
// far, so the rest goes through add.
template <class... Values>
LevelFixture::Section& LevelFixture::Section::record(const Values&... values)
{
    ++count;
    return add(values...);
}

LevelFixture& LevelFixture::startAt(Point at)
{
    m_start = at;
    return *this;
}

LevelFixture& LevelFixture::gravity(Point gravity)
{
    m_gravity = gravity;
    return *this;
}

LevelFixture& LevelFixture::cameraLimits(Point lowerLeft, Point upperRight)
{
    m_cameraMin = lowerLeft;
    m_cameraMax = upperRight;
    return *this;
}

// Each layer goes into two sections, one for the level and one for the grid files, so the two
// lists keep the same length and order.
LevelFixture& LevelFixture::background(const placed::Background& layer)
{
    m_backgrounds.record(layer.at, layer.depth, layer.size, layer.moveFactor, 0, 0, 1, 1, 0, ALPHA, layer.name);
    m_grid.record(layer.name, layer.rows, layer.columns, layer.width, layer.height);
    return *this;
}

// The leading number tells the kinds of polarized objects apart, and the values after it differ by
// kind. The last fifteen arguments, from ALPHA on, have the same layout for magnets, coils and
// cannons.
LevelFixture& LevelFixture::magnet(const placed::Magnet& magnet)
{
    m_polarized.record(0, 0, magnet.radiusMinimum, magnet.attractionRadius)
        .add(magnet.orbitRadius, magnet.orbitSpeed, false, magnet.orbitForceTangent, magnet.orbitForceRepulsion)
        .add(ALPHA, magnet.polarity, magnet.strength, magnet.at, VISIBLE, true, magnet.timed, false)
        .add(0, magnet.onDuration, magnet.offDuration, 0, IMAGE, IMAGE, 0);
    return *this;
}

LevelFixture& LevelFixture::coil(const placed::Coil& coil)
{
    m_polarized.record(1, coil.radius, coil.speed, coil.closed, coil.points)
        .add(ALPHA, coil.polarity, 20, coil.at, VISIBLE, true, false, false, 0, 0, 0, 0, IMAGE, IMAGE, 0);
    return *this;
}

LevelFixture& LevelFixture::cannon(const placed::Cannon& cannon)
{
    m_polarized.record(3, cannon.turning, cannon.captureRadius, cannon.propulsion)
        .add(ALPHA, 0, 20, cannon.at, VISIBLE, true, false, false, 0, 0, 0, 0, IMAGE, IMAGE, cannon.angle);
    return *this;
}

LevelFixture& LevelFixture::exit(Point at)
{
    m_exits.record(at, IMAGE, IMAGE, 0);
    return *this;
}

LevelFixture& LevelFixture::wall(const placed::Wall& wall)
{
    m_objects.record(1, ALPHA, VISIBLE, false, wall.type, 0, IMAGE, IMAGE, wall.points, 0);
    return *this;
}

// A box is a wall of four corners, clockwise from the upper left: (0, 0) and (10, 5) give (0, 5),
// (10, 5), (10, 0), (0, 0).
LevelFixture& LevelFixture::box(Point lowerLeft, Point upperRight, int type)
{
    return wall({{{lowerLeft.x, upperRight.y}, upperRight, {upperRight.x, lowerLeft.y}, lowerLeft}, type});
}

// Creatures and flowers share this layout and differ in their type number.
void LevelFixture::litObject(int type, Point at, Size size, bool lit)
{
    m_objects.record(type, ALPHA, VISIBLE, lit, 0, 0, 0, IMAGE, IMAGE, at, size, 0);
}

LevelFixture& LevelFixture::creature(Point at)
{
    litObject(3, at, {4, 4}, false);
    return *this;
}

LevelFixture& LevelFixture::flower(const placed::Flower& flower)
{
    litObject(4, flower.at, flower.size, flower.lit);
    return *this;
}

LevelFixture& LevelFixture::checkpoint(Point at, Size size)
{
    m_objects.record(5, ALPHA, VISIBLE, IMAGE, at, size);
    return *this;
}

LevelFixture& LevelFixture::enemy(const placed::Enemy& enemy)
{
    m_enemies.record(enemy.type, ALPHA, VISIBLE, false, 0, IMAGE, IMAGE, enemy.at, enemy.size, 0, enemy.flipped);
    return *this;
}

LevelFixture& LevelFixture::lineMover(const placed::LineMover& mover)
{
    m_movers.record(0, mover.from, mover.to, mover.duration, true, mover.carries);
    return *this;
}

LevelFixture& LevelFixture::circleMover(const placed::CircleMover& mover)
{
    m_movers.record(1, mover.center, mover.radius, mover.duration, mover.initialTime, mover.sens, false, mover.carries);
    return *this;
}

LevelFixture& LevelFixture::pathMover(const placed::PathMover& mover)
{
    m_movers.record(2, mover.from, mover.duration, true, mover.points, mover.carries);
    return *this;
}

LevelFixture& LevelFixture::grate(const placed::Grate& grate)
{
    m_mechanisms.record(0, ALPHA, VISIBLE, grate.size, IMAGE, grate.at, grate.openMove, grate.magnetMove)
        .add(grate.openDuration, grate.closeDuration, grate.closeWait, grate.magnet);
    return *this;
}

LevelFixture& LevelFixture::magnetGroup(const std::vector<int>& order, const std::vector<int>& magnets)
{
    // A group has no size or place of its own, but the lines must be there, so zeros fill them.
    // Both lists carry their own length.
    m_mechanisms.record(1, ALPHA, VISIBLE, Size{}, IMAGE, Point{}, true, order, magnets);
    return *this;
}

// Three from (0, 5) with a step of (2, 0) land at x = 0, 2 and 4. A count of 0 adds none.
LevelFixture& LevelFixture::fireflies(int count, Point first, Point step)
{
    for (int i = 0; i < count; ++i)
        m_fireflies.record(first + step * static_cast<float>(i));
    return *this;
}

std::string LevelFixture::levelText() const
{
    Section header;
    // The limits go out as both x values and then both y values, so they cannot be passed as two
    // points.
    header.add(1, 1, m_cameraMax - m_cameraMin, m_cameraMin.x, m_cameraMax.x, m_cameraMin.y, m_cameraMax.y)
        .add(m_start, m_gravity, false, "test level");
    const std::string highlight = "none\n";
    const std::string nothing = "0\n";
    const std::string noWind = "0\n0\n0\n0\n";
    // Sections the fixture cannot fill still need their line with a count of 0, or all that
    // follows would be read in the wrong place.
    return header.text + m_backgrounds.counted() + highlight + m_polarized.counted() + m_exits.counted() +
           m_objects.counted() + nothing + m_enemies.counted() + nothing + m_movers.counted() + m_mechanisms.counted() +
           nothing + noWind + m_fireflies.counted();
}

void LevelFixture::write(const std::string& folder, int level) const
{
    const std::string number = std::to_string(level);
    replaceFile(folder + "origlevel" + number + ".txt", levelText());
    const std::string grid = folder + "level" + number + "_img_parts_info";
    replaceFile(grid + ".txt", gridText());
    // Both resolutions get the same grid text.
    replaceFile(grid + "-hd.txt", gridText());
}

} // namespace kivo::test
