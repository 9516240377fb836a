/*
 * Checks the geometry of collision lines against points worked out by hand, mostly on a floor from
 * (0, 0) to (10, 0). Direction matters, since the normal points to the left of the way from start
 * to end. The circle test changes its arguments, so each case compares both points afterwards.
 */
#include "scene/CollisionLine.h"

#include "Near.h"

#include <optional>

namespace kivo::test {

TEST(CollisionLine, FacesLeft)
{
    const CollisionLine floor({0, 0}, {10, 0});
    EXPECT_EQ(floor.getNormal(), (Point{0, 1}));
    // The box is the line widened by 4 on each side: 10 + 2 * 4 = 18 wide and 8 high.
    EXPECT_EQ(floor.getRough(), (Rect{{-4, -4}, {18, 8}}));
    EXPECT_EQ(floor.getNormalByPoint({3, -1}), (Point{0, -1}));
    EXPECT_TRUE(CollisionLine::isOnLeftSide({50, 1}, floor));
    EXPECT_FALSE(CollisionLine::isOnLeftSide({5, 0}, floor));
    EXPECT_EQ(CollisionLine({10, 0}, {0, 0}).getNormal(), (Point{0, -1}));
    // A line without length has no direction, and gets (1, 0) instead of a division by zero.
    EXPECT_EQ(CollisionLine({3, 3}, {3, 3}).getNormal(), (Point{1, 0}));
}

TEST(CollisionLine, PushesACircleOutButKeepsItInContact)
{
    // The centre ends at 0.95 of the radius from the line, so 10 gives 9.5. Round an end it is
    // pushed along the diagonal: 1.9 / sqrt(2) = 1.3435.
    const struct {
        const char* name;
        Point from, to;
        float radius;
        std::optional<Point> corrected;
    } cases[] = {
        {"overlap", {5, 12}, {5, 8}, 10, Point{5, 9.5f}},
        {"just touching", {5, 12}, {5, 10}, 10, Point{5, 9.5f}},
        {"right through", {4, 5}, {6, -5}, 1, Point{5, 0.95f}},
        {"round the start", {-1, 3}, {-1, 1}, 2, Point{-1.3435f, 1.3435f}},
        {"round the end", {11, 3}, {11, 1}, 2, Point{11.3435f, 1.3435f}},
        {"below an end", {11, 3}, {11, -1}, 2, Point{10, 1.9f}},
        {"past the end", {15, 5}, {15, -5}, 1, std::nullopt},
        {"alongside", {0, 5}, {10, 5}, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Point position = c.from;
        Point current = c.to;
        ASSERT_EQ(CollisionLine::IntersectToCircle(position, {{0, 0}, {10, 0}}, current, c.radius),
                  c.corrected.has_value());
        EXPECT_TRUE(isNear(position, c.corrected.value_or(c.from)));
        // On contact the second point comes back as the normal; otherwise it is untouched.
        EXPECT_TRUE(isNear(current, c.corrected ? Point{0, 1} : c.to));
    }
}

TEST(CollisionLine, CrossesOthersInWholePoints)
{
    // Fractions are dropped first, so this line runs from (0, 0) to (10, 0): x = 10.99 still meets
    // its end, and 11 misses.
    const auto crosses = [](Point start, Point end) {
        return CollisionLine::checkIfIntersectsLine({{0.7f, 0.2f}, {10.9f, 0.9f}}, {start, end});
    };
    EXPECT_TRUE(crosses({5.5f, -3}, {5.2f, 3}));
    EXPECT_TRUE(crosses({10.99f, 0.95f}, {10.99f, 5}));
    EXPECT_TRUE(crosses({50, 0}, {60, 0})) << "on one straight line";
    EXPECT_FALSE(crosses({11, -3}, {11, 3}));
    EXPECT_FALSE(crosses({0, 1}, {10, 1}));
    EXPECT_FALSE(crosses({5.1f, 0.1f}, {5.9f, 0.9f})) << "no length";
}

} // namespace kivo::test
