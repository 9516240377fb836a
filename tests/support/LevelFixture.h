#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

/// What a test can place in a level. Everything is in level units (7 game points each), as in the files.
namespace kivo::test::placed {

struct Background {
    Point at = {};
    Size size = {80, 40};
    float depth = -0.001f;
    Point moveFactor = {1, 1};
    std::string name = "Texture/Background/test";
    int rows = 1;
    int columns = 1;
    /// Of the whole picture, in pixels.
    int width = 256;
    int height = 256;
};

struct Magnet {
    Point at = {};
    float polarity = 1;
    float strength = 20;
    float radiusMinimum = 4;
    float attractionRadius = 7;
    float orbitRadius = 2;
    float orbitSpeed = 1;
    float orbitForceTangent = 8;
    float orbitForceRepulsion = 10;
    bool timed = false;
    float onDuration = 2;
    float offDuration = 5;
};

struct Coil {
    Point at = {};
    /// Relative to `at`.
    std::vector<Point> points = {{0, 0}, {10, 0}, {20, 0}};
    float polarity = 1;
    float radius = 2;
    float speed = 20;
    bool closed = false;
};

struct Cannon {
    Point at = {};
    /// Radians, counter-clockwise from straight up.
    float angle = 0;
    /// Twice the radians a second; 0 stands still.
    float turning = 0;
    float captureRadius = 2;
    float propulsion = 30;
};

/// The hero stays outside an outline listed clockwise.
struct Wall {
    static constexpr int SOLID = 0;
    static constexpr int WATER = 1;
    static constexpr int KILL_BOX = 3;

    std::vector<Point> points = {};
    int type = SOLID;
};

struct Flower {
    Point at = {};
    bool lit = false;
    Size size = {8, 8};
};

struct Enemy {
    static constexpr int WALKER = 0;
    static constexpr int SHOOTER = 1;
    static constexpr int GLUTTON = 2;
    static constexpr int TWO_LIVES = 3;

    Point at = {};
    int type = WALKER;
    Size size = {6, 6};
    bool flipped = false;
};

/// What a mover carries: an index into one of the level's lists.
struct Carried {
    static constexpr int POLARIZED = 0;
    static constexpr int ENEMY = 3;

    int list = POLARIZED;
    int index = 0;
};

struct LineMover {
    Point from = {};
    Point to = {};
    float duration = 2;
    Carried carries = {};
};

struct CircleMover {
    Point center = {};
    float radius = 5;
    float duration = 4;
    float initialTime = 0;
    bool sens = true;
    Carried carries = {};
};

struct PathMover {
    Point from = {};
    /// Relative to `from`.
    std::vector<Point> points = {};
    float duration = 4;
    Carried carries = {};
};

struct Grate {
    Point at = {};
    /// An index among the magnets, coils and cannons.
    int magnet = 0;
    Size size = {2, 10};
    Point openMove = {0, 10};
    Point magnetMove = {0, -10};
    float openDuration = 2;
    float closeDuration = 2;
    float closeWait = 0.5f;
};

} // namespace kivo::test::placed

namespace kivo::test {

/// Writes small level and grid files. Objects get their indexes in the order of the calls.
///
///     LevelFixture().startAt({0, 2}).ground(-40, 40).magnet({.at = {10, 8}}).write(folder, 2);
class LevelFixture final {
public:
    LevelFixture& startAt(Point at);
    LevelFixture& gravity(Point gravity);
    /// The area in which the camera's centre may move; it bounds the hero too. Very large unless set.
    LevelFixture& cameraLimits(Point lowerLeft, Point upperRight);

    LevelFixture& background(const placed::Background& layer);
    LevelFixture& magnet(const placed::Magnet& magnet);
    LevelFixture& coil(const placed::Coil& coil);
    LevelFixture& cannon(const placed::Cannon& cannon);
    LevelFixture& exit(Point at);
    LevelFixture& wall(const placed::Wall& wall);
    /// An upright rectangle of wall.
    LevelFixture& box(Point lowerLeft, Point upperRight, int type = placed::Wall::SOLID);
    /// A slab 10 units thick whose top is at `y`.
    LevelFixture& ground(float left, float right, float y = 0) { return box({left, y - 10}, {right, y}); }
    LevelFixture& creature(Point at);
    LevelFixture& flower(const placed::Flower& flower);
    LevelFixture& checkpoint(Point at, Size size = {10.5f, 8});
    LevelFixture& enemy(const placed::Enemy& enemy);
    LevelFixture& lineMover(const placed::LineMover& mover);
    LevelFixture& circleMover(const placed::CircleMover& mover);
    LevelFixture& pathMover(const placed::PathMover& mover);
    LevelFixture& grate(const placed::Grate& grate);
    LevelFixture& magnetGroup(const std::vector<int>& order, const std::vector<int>& magnets);
    LevelFixture& firefly(Point at) { return fireflies(1, at); }
    /// `count` of them, each `step` further than the last.
    LevelFixture& fireflies(int count, Point first, Point step = {});

    std::string levelText() const;
    std::string gridText() const { return m_grid.text; }
    /// Writes the level file and both grid files into a folder that ends in "/". Links there are replaced, not
    /// followed.
    void write(const std::string& folder, int level) const;

private:
    struct Section {
        int count = 0;
        std::string text;

        template <class... Values>
        Section& add(const Values&... values);
        template <class... Values>
        Section& record(const Values&... values);
        std::string counted() const { return std::to_string(count) + "\n" + text; }
    };

    void litObject(int type, Point at, Size size, bool lit);

    Point m_start = {0, 2};
    Point m_gravity = {0, -10};
    Point m_cameraMin = {-1100, -300};
    Point m_cameraMax = {1100, 300};
    Section m_backgrounds;
    Section m_grid;
    Section m_polarized;
    Section m_exits;
    Section m_objects;
    Section m_enemies;
    Section m_movers;
    Section m_mechanisms;
    Section m_fireflies;
};

} // namespace kivo::test
