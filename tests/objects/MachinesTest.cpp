/*
 * Checks movers, which carry magnets and enemies along lines, circles and paths, and doors, whose
 * panels rise while the hero hangs on their magnet. Objects are tied together by their index in
 * the level's lists, so the order of the fixture calls decides what each mover or door works on.
 * Positions are compared after counted seconds, with some slack where the object is still moving.
 */
#include "enemies/EnemyBaseClass.h"
#include "leveldata/records/MoveControllerData.h"
#include "objects/HeroLevelTest.h"
#include "objects/machines/MechanicalObjectGrate.h"
#include "objects/machines/MoveController.h"
#include "objects/polarity/Magnet.h"

namespace kivo::test {
namespace {

class MachinesTest : public HeroLevelTest {
public:
    static Magnet& magnet(int index = 0) { return listed<Magnet>(MAGNETS_KEY, index); }
    static MechanicalObjectGrate& door(int index = 0) { return listed<MechanicalObjectGrate>(MECHAOBJECT_KEY, index); }
    // Measures how far a panel is from its closed place, so a shut panel gives exactly zero.
    static Point lift(const MechanicalObjectGrate& door, std::size_t panel = 0)
    {
        const Grate& grate = *door.getGrateList().at(panel);
        return grate.getPosition() - grate.getClosePos();
    }

    /// A mover has made a step or two by the time the level is entered.
    static constexpr float SLACK = 4;
};

TEST_F(MachinesTest, MoversShuttleAndCircle)
{
    // The level is entered without landing first, because the movers run from that moment and each
    // row below is one second later.
    enter(
        meadow()
            .magnet({.at = {0, 30}})
            .magnet({.at = {0, 30}})
            .magnet({.at = {0, 30}})
            .enemy({.at = {50, 20}})
            .lineMover({.from = {0, 30}, .to = {10, 30}, .duration = 2, .carries = {.index = 0}})
            .circleMover({.center = {0, 30}, .duration = 8, .initialTime = 2, .sens = false, .carries = {.index = 1}})
            .pathMover({.from = {0, 30}, .points = {{0, 0}, {10, 0}, {10, 10}}, .duration = 2, .carries = {.index = 2}})
            .lineMover({.from = {50, 20}, .to = {40, 10}, .carries = {.list = placed::Carried::ENEMY}}));
    EXPECT_NEAR(listed<EnemyBaseClass>(ENEMY_KEY).getRotation(), -45, 0.01f);

    // The circle mover goes clockwise by 360 / 8 = 45 degrees a second. Its initial time of 2 is a
    // quarter turn, so it starts at the top and is at 45 degrees after one second. The line takes
    // 2 seconds for 10 units, and the path 2 seconds for 20; both then go back the same way.
    const float diagonal = 5 / std::sqrt(2.0f);
    const struct {
        Point line, circle, path;
    } eachSecond[] = {
        {{5, 30}, {diagonal, 30 + diagonal}, {10, 30}},
        {{10, 30}, {5, 30}, {10, 40}},
        {{5, 30}, {diagonal, 30 - diagonal}, {10, 30}},
        {{0, 30}, {0, 25}, {0, 30}},
    };
    for (const auto& [line, circle, path] : eachSecond) {
        run(1);
        EXPECT_TRUE(isNear(magnet(0).getPosition(), line * 7, SLACK));
        EXPECT_TRUE(isNear(magnet(1).getPosition(), circle * 7, SLACK));
        EXPECT_TRUE(isNear(magnet(2).getPosition(), path * 7, SLACK));
    }
    EXPECT_EQ(magnet(0).getRings().ring(2).getPosition(), magnet(0).getPosition());
}

TEST_F(MachinesTest, OnTheLastLevelsAMoverWaitsForTheHero)
{
    standIn(meadow().magnet({.at = {0, 30}}).magnet({.at = {50, 30}}));
    // The movers are created while the registry says level 10 and keep that behaviour after the
    // number is set back below.
    registry().setLevelNum(10);
    MoveControllerLinear* line = MoveControllerLinear::create();
    line->setInitialPosition(units(0, 30));
    line->setFinalPosition(units(10, 30));
    line->setDuration(1);
    MoveControllerPath* path = MoveControllerPath::create();
    path->setInitialPosition(units(50, 30));
    // These points are in points, not units: 35 is 5 units, so the path ends at (55, 35).
    path->setArrayPoints({{0, 0}, {35, 0}, {35, 35}});
    path->setDuration(1);
    path->setObjectIndex(1);
    level().addChild(MoveController::create(line));
    level().addChild(MoveController::create(path));
    registry().setLevelNum(PLAIN_LEVEL);

    // With nobody on the magnets, the line mover goes to its end and waits there, while the path
    // mover waits at its start. Holding a magnet sends it the other way, and letting go brings it
    // back.
    run(1.5f);
    EXPECT_EQ(magnet(0).getPosition(), units(10, 30));
    EXPECT_EQ(magnet(1).getPosition(), units(50, 30));

    reachFrom(units(10, 33));
    run(0.5f);
    EXPECT_TRUE(isNear(magnet(0).getPosition(), units(5, 30), SLACK));
    hero().unSnap();

    reachFrom(units(50, 33));
    run(1.5f);
    EXPECT_EQ(magnet(0).getPosition(), units(10, 30));
    EXPECT_EQ(magnet(1).getPosition(), units(55, 35));
    hero().unSnap();
    run(1.1f);
    EXPECT_EQ(magnet(1).getPosition(), units(50, 30));
}

TEST_F(MachinesTest, FaultyMoversLeaveTheirObjectsStill)
{
    // Each mover has one fault: an index or list that does not exist, a duration of 0, or too few
    // points. None may shift the magnet, not even the path that starts at (9, 9).
    const Point home{0, 30};
    enter(meadow()
              .magnet({.at = home})
              .lineMover({.from = home, .to = {10, 30}, .carries = {.index = 1}})
              .lineMover({.from = home, .to = {10, 30}, .carries = {.index = -1}})
              .lineMover({.from = home, .to = {10, 30}, .carries = {.list = 2}})
              .lineMover({.from = home, .to = {10, 30}, .duration = 0})
              .circleMover({.center = {-5, 30}, .duration = 0, .initialTime = 1})
              .pathMover({.from = home, .points = {}})
              .pathMover({.from = {9, 9}, .points = {{0, 0}}})
              .pathMover({.from = home, .points = {{0, 0}, {10, 0}}, .duration = 0}));
    run(1);
    EXPECT_EQ(magnet().getPosition(), home * 7);
}

TEST_F(MachinesTest, ADoorOpensWhileTheHeroHangsOnItsMagnetAndClosesPanelByPanel)
{
    standIn(meadow().magnet({.at = {0, 27}}).grate({.at = {12, 5}}));
    EXPECT_EQ(door().getSlopePer(), 0);
    // With a slope of 1 the panel stops the hero like a wall, 7.3 points before its left side at
    // 77. The slope of 0 that it starts with would let the hero walk up.
    door().setSlopePer(1);
    door().addGrate(units(16, 5), 0.5f);
    // A door's magnet sits 40 points left of and below the place it was given, and sinks 70 points
    // as the door opens.
    const Point shut = units(0, 27) - Point{40, 40};
    EXPECT_EQ(magnet().getRings().ring(0).getPosition(), shut);
    walk(+1, 2);
    EXPECT_NEAR(hero().getPosition().x, 11 * 7 - 0.95f * 7.7f, 0.01f);
    game().shot("door_shut");

    reachFrom(shut + Point{0, 25});
    run(1);
    EXPECT_TRUE(isNear(lift(door()), {0, 35}, 1.5f));
    run(1.5f);
    EXPECT_TRUE(isNear(magnet().getPosition(), shut - Point{0, 70}));
    game().shot("door_open");

    launchTowards({-1, 0});
    // The first panel stays fully up for nearly half a second after the hero leaves. It has come
    // down by about 51 points before the second begins to move.
    run(0.45f);
    EXPECT_EQ(lift(door()), (Point{0, 70}));
    run(1.5f);
    EXPECT_TRUE(isNear(lift(door()), {0, 19}, 1.5f));
    EXPECT_EQ(lift(door(), 1), (Point{0, 70}));
    run(2.2f);
    EXPECT_EQ(lift(door(), 1), Point{});
    EXPECT_EQ(magnet().getPosition(), shut);
}

TEST_F(MachinesTest, TheHeroWalksUpTheSlopeOfAPanel)
{
    standIn(meadow().magnet({.at = {-50, 30}}).grate({.at = {20, 2}, .size = {20, 4}}));
    walk(+1, 1.6f);
    ASSERT_TRUE(hero().getLastLine());
    // The panel rises 4 units over 20, so the hero climbs 0.2 points for each point forwards.
    EXPECT_NEAR(hero().getSpeed().y / hero().getSpeed().x, 0.2f, 0.01f);
}

TEST_F(MachinesTest, FaultyDoorsStayShut)
{
    // Two doors name a magnet index beyond the only magnet, one has no opening move and one has
    // durations of 0. The hero still hangs on the magnet, 14 points from its centre, and nothing
    // moves.
    standIn(meadow()
                .magnet({.at = {0, 40}})
                .cannon({.at = {90, 40}})
                .grate({.at = {20, 5}, .magnet = 1})
                .grate({.at = {30, 5}, .magnet = 9})
                .grate({.at = {40, 5}, .openMove = {}})
                .grate({.at = {50, 5}, .openDuration = 0, .closeDuration = 0})
                .magnetGroup({0}, {0}));
    const Point shut = magnet().getPosition();
    reachFrom(shut + Point{0, 25});
    run(1);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(lift(door(index)), Point{}) << index;
    EXPECT_EQ(magnet().getPosition(), shut);
    EXPECT_NEAR(hero().getPosition().distanceTo(shut), 14, 0.01f);
}

} // namespace
} // namespace kivo::test
