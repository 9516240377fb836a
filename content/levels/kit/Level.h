#pragma once

#include "levels/kit/Shapes.h"
#include "levels/kit/Things.h"

#include <deque>
#include <string>

namespace kivo::content::levels {

/// All that has been laid out in a level, where the player will find it.
struct Layout {
    int number = 0;
    std::string name;
    Area bounds;
    Point start;
    std::optional<Point> exit;

    Region rock;
    Region thorns;
    Region lattice;
    Region interior;
    std::vector<Pond> ponds;

    // Deques, so that a thing stays where it is while more are added.
    std::deque<Magnet> magnets;
    std::deque<Coil> coils;
    std::deque<Cannon> cannons;
    std::deque<Enemy> enemies;

    Points fireflies;
    Points flowers;
    Points checkpoints;
    Points creatures;
    std::vector<Decor> decor;

    /// Where the centre of the view can be.
    Area cameraLimits() const;
};

/// The words that a level is written in; content/README.md teaches them. A thing that cannot be placed throws.
class Level final {
public:
    Level(int number, std::string name);

    const Layout& layout() const { return m_layout; }

    /// Everything the camera may show, which is also where the hero can be. It comes first. Falling to its bottom
    /// kills.
    void bounds(Area area);

    // Rock. Shapes merge into one body, in the order given; `ground`, `ceiling` and `block` run on past the bounds.

    /// Rock from a left-to-right profile down.
    void ground(const Points& profile);
    /// Rock from a left-to-right profile up.
    void ceiling(const Points& profile);
    /// A floating island with a flat top. Unless told, a wider one is thicker.
    void ledge(double left, double right, double top, std::optional<double> thickness = {});
    void block(Area area);
    void solid(const Points& outline);
    /// Takes rock away.
    void carve(const Points& outline);
    /// Takes rock away and leaves a rear wall.
    void cave(const Points& outline);
    /// A cave of the given width along a route.
    void tunnel(const Points& route, double width);
    /// A rear wall, which only hides the distance. On level 8 it is also what the cave's cover hides.
    void interior(const Points& outline);

    // Other walls.

    /// Give it banks to lie between; it may overlap them.
    void water(double left, double right, double surface);
    /// A kill box: a bed of thorns, 2 thick, along a floor, wall or ceiling.
    void thorns(const Points& route);
    /// A wall that stops the hero and lets shots through.
    void lattice(Area area);

    // Things that hold the hero.

    Magnet& magnet(Point at);
    /// Blue and red by turns.
    void magnets(const Points& chain);
    Coil& rail(const Points& route);
    Coil& slide(const Points& route);
    /// Fixed, unless it `turns`. Degrees: 0 is right, 90 up.
    Cannon& cannon(Point at, double heading);

    // Things that float.

    void fireflies(const Points& places);
    void exit(Point at);

    // Things that stand. Each is set down by `floor`, so lay its ground first.

    void start(Point near);
    void flower(Point near);
    void checkpoint(Point near);
    void creature(Point near);
    /// Starts at `near` and follows the floor to `toX` and back.
    Enemy& walker(Point near, double toX);
    /// A walker with two lives.
    Enemy& spider(Point near, double toX);
    void shooter(Point near);
    /// A prop that hangs stays at the very point given.
    void decor(Prop prop, Point near, double height);

    /// The point of the floor under `near`, which may itself lie as much as 2 below it.
    Point floor(Point near) const;
    /// `count` points that follow the floor from `near` to `toX`, `height` above it.
    Points overFloor(Point near, double toX, int count, double height = 2.5) const;

private:
    void addRock(const Region& rock);
    void addProfile(const Points& profile, double farEdge);
    Enemy& addPatrol(Enemy::Kind kind, Point near, double toX);

    Layout m_layout;
};

/// "(24.7, 10.3)", for messages.
std::string describe(Point point);

} // namespace kivo::content::levels
