/*
 * Tests the changes that the game makes to each of its ten levels after loading: objects moved,
 * removed, added or retuned by their index. The real level files are not used. Instead, fitting()
 * builds a level with just enough objects of the right kinds, in slots whose place tells the
 * index, so a check can name the object that ended up somewhere. Removing an object shifts the
 * later ones down by one, and the indices expected here are those after the changes. The last
 * tests remove objects that others refer to and enter levels where the expected objects are
 * absent.
 */
#include "enemies/bosses/BossLevel9.h"
#include "enemies/bosses/BossRun.h"
#include "enemies/bosses/LightningLayer.h"
#include "leveldata/GameLevelData.h"
#include "objects/exits/LevelExit.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/Hero.h"
#include "objects/machines/MechanicalObjectGrate.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "objects/props/Checkpoint.h"
#include "scene/GameCamera.h"
#include "scene/GameWall.h"
#include "scene/effects/SpriteBatchRain.h"
#include "scene/effects/WeatherParticles.h"
#include "scene/levels/CaveLine.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <set>

namespace kivo::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// The least that each level's adjustments need. Polarized objects that are not named here are magnets.
struct Needs {
    // How many objects to create; the coils and cannons below are indices into these.
    int polarized = 0;
    std::set<int> coils = {};
    std::set<int> cannons = {};
    // Counts the ground too, which is wall 0.
    int walls = 0;
    int checkpoints = 0;
};

// Ordered by level, so level 1 is at index 0.
const Needs NEEDS[NUM_LEVELS] = {
    {.polarized = 4},
    {.polarized = 15},
    {.polarized = 30, .coils = {29}},
    {.polarized = 64, .coils = {63}, .cannons = {5}, .walls = 9},
    {.polarized = 27, .coils = {10, 11, 12, 13, 14, 15, 16}, .cannons = {0, 1, 2, 3, 4, 5, 6}, .walls = 15},
    {.polarized = 23, .coils = {22}, .cannons = {5, 6, 7, 8}, .walls = 15, .checkpoints = 2},
    {.polarized = 3, .coils = {2}, .cannons = {0}},
    {.polarized = 20, .coils = {13, 19}, .cannons = {0, 1}, .checkpoints = 1},
    {.polarized = 39, .coils = {38}, .cannons = {5, 6, 7, 8, 9, 10, 11, 12, 13}, .checkpoints = 2},
    {},
};

/// Where the file puts its object number `index`, in level units: out of the hero's way.
Point slot(int index)
{
    // Number 14 stands at {140, 200}, so a position found later gives away which object of the
    // file it belongs to.
    return {static_cast<float>(index * 10), 200};
}

Point inSlot(int index)
{
    // The same place as a node's position, for comparing with what the running level reports.
    return slot(index) * LEVELSCALEFACTOR;
}

LevelFixture fitting(int level)
{
    const Needs& needs = NEEDS[level - 1];
    LevelFixture fixture;
    fixture.ground(-40, 40).exit({30, 100});
    // The order of creation is the order of the indices, so the kind has to be chosen one object
    // at a time.
    for (int i = 0; i < needs.polarized; ++i) {
        // An index may be in one of the two sets at most; a coil would win over a cannon.
        if (needs.coils.contains(i))
            fixture.coil({.at = slot(i)});
        else if (needs.cannons.contains(i))
            fixture.cannon({.at = slot(i), .turning = i == 6 ? 0.0f : 2.0f});
        else
            fixture.magnet({.at = slot(i)});
    }
    // Starts at 1 because the ground made above is already wall 0.
    for (int i = 1; i < needs.walls; ++i)
        fixture.box(slot(i), slot(i) + Point{1, 1});
    for (int i = 0; i < needs.checkpoints; ++i)
        fixture.checkpoint(slot(i));
    return fixture;
}

class LevelAdjustmentsTest : public LevelTest {
protected:
    void enterFitting(int level) { enterFitting(fitting(level), level); }
    void enterFitting(const LevelFixture& fixture, int level)
    {
        enter(fixture, level);
        // A skipped adjustment is logged, so this proves that the fixture met the needs of the
        // level before the details are checked.
        EXPECT_FALSE(game().hasLogged("adjustment is skipped"));
    }

    template <class T = Node>
    static T& polarized(int index)
    {
        // An index out of range or an object of another kind throws and fails the test, instead of
        // letting it read the wrong object.
        return dynamic_cast<T&>(*registry().getPolarizedObjects().at(index));
    }
    static int count(std::string_view key) { return registry().arraySpriteWithKey(key).size(); }
    static WallPolygonData& wall(std::size_t index) { return *level().getWall()->getPolys().at(index); }
    static PropulsorDataX& cannonData(int index)
    {
        // The index counts cannons alone, not the whole list of polarized objects.
        return *listed<Propulsor>(PROPULSORS_KEY, index).getPropulsorData();
    }
    static LevelExit& exit() { return listed<LevelExit>(LEVEL_EXIT_KEY); }

    static std::vector<Point> placesOf(const NodeList& list)
    {
        std::vector<Point> places;
        for (const Node* node : list.as())
            places.push_back(node->getPosition());
        return places;
    }
    static std::vector<Point> placesOf(std::string_view key) { return placesOf(registry().arraySpriteWithKey(key)); }

    void expectCannonStaysAt(int index, float radians)
    {
        // Time has to pass first: the fixture gives most cannons a turning of 2, so one that was
        // not stopped would have left its angle by now.
        run(0.2f);
        // The sprite turns the opposite way to the data and in degrees: -0.35 radians become about
        // +20 degrees.
        EXPECT_NEAR(listed<Propulsor>(PROPULSORS_KEY, index).spriteRotation(), -toDegrees(radians), 0.01) << index;
    }
};

TEST_F(LevelAdjustmentsTest, Level1LosesTwoMagnetsAndOpensItsExit)
{
    enterFitting(1);
    // A removed object must vanish from three places: the list of polarized objects, the list of
    // magnets and the stage itself. The lines below check the other two.
    EXPECT_THAT(placesOf(registry().getPolarizedObjects()), ElementsAre(inSlot(1), units(24.6787f, 10.255f)));
    EXPECT_EQ(count(MAGNETS_KEY), 2);
    EXPECT_THAT(game().findAll<Magnet>(), SizeIs(2));
    EXPECT_TRUE(exit().getBIsOpen());
    EXPECT_TRUE(game().find<LevelGrassParticle>());
}

TEST_F(LevelAdjustmentsTest, Levels2And3GetLeavesAndRetunedObjects)
{
    enterFitting(2);
    EXPECT_FLOAT_EQ(polarized<Magnet>(14).getMagnetData()->getOrbitForceTangent(), 56 * 1.3f);
    EXPECT_TRUE(game().find<LeafParticle>());

    enterFitting(3);
    EXPECT_FLOAT_EQ(polarized<Magnet>(23).getMagnetData()->getOrbitForceTangent(), 56 * 1.3f);
    EXPECT_EQ(polarized(26).getPosition(), units(-40.0639f, 17.3631f));
    EXPECT_EQ(polarized<Coil>(29).getCoilData()->getRadius(), 7);
    // The leaves are placed relative to the view, so their x is the camera's.
    EXPECT_EQ(game().find<LeafParticle>()->getPosition().x, camera().getPosition().x);
}

TEST_F(LevelAdjustmentsTest, Level4GetsItsBossAndEndWall)
{
    enterFitting(fitting(4).startAt({10, 2}), 4);
    EXPECT_EQ(listed<BossRun>(BOSSRUN_KEY).getPosition(), (Point{-420, 52.7f}));
    EXPECT_TRUE(exit().getBIsOpen());
    EXPECT_EQ(exit().getPosition(), units(990.574f, 56.7833f));
    // The end wall has two points and therefore a single collision line between them.
    EXPECT_THAT(wall(8).getArrayPoints(), ElementsAre(units(995, 40), units(995, -12)));
    ASSERT_THAT(wall(8).getArrayPointsCollision(), SizeIs(1));
    EXPECT_EQ(wall(8).getArrayPointsCollision()[0]->getStart(), units(995, 40));
    // The remaining checks cover a cannon and the coil at index 63, the last of the 64 objects.
    EXPECT_FLOAT_EQ(cannonData(0).getAngle(), -0.05f);
    const CoilData& coil = *polarized<Coil>(63).getCoilData();
    EXPECT_EQ(coil.getRadius(), 28);
    EXPECT_EQ(coil.getSpeed(), 210);
    EXPECT_THAT(coil.getArrayPoints(), ElementsAre(Point{-10, 0}, Point{60, 0}, Point{130, 0}));
}

TEST_F(LevelAdjustmentsTest, Level5TradesACoilForAMagnet)
{
    enterFitting(5);
    // One coil went and one magnet came, so the total is the same as in the file.
    EXPECT_EQ(registry().getPolarizedObjects().size(), 27);
    // The coil at index 16 is gone, so the object from slot 17 has moved down to its index.
    EXPECT_EQ(polarized(16).getPosition(), inSlot(17));
    EXPECT_EQ(polarized(25).getPosition(), units(-168, 22));
    // The new magnet is appended at the end and takes the place where cannon 0 stood in the file;
    // the cannon itself has moved elsewhere.
    EXPECT_EQ(polarized<Magnet>(26).getPosition(), inSlot(0));
    EXPECT_EQ(polarized<Propulsor>(0).getPosition(), units(4.27f, -19.2f));
    EXPECT_THAT(listed<Coil>(COILS_KEY, 5).getCoilData()->getArrayPoints(),
                ElementsAre(Point{0, 40}, Point{0, 0}, Point{70, 0}, Point{-20.9584f, -65.6077f}));
    EXPECT_EQ(wall(14).getArrayPointsCollision().at(0)->getEnd(), units(0.6f, 16.48f));
    // The last point of the outline is still that of the file, while the collision line above has
    // moved: the two lists are changed separately.
    EXPECT_EQ(wall(14).getArrayPoints().back(), inSlot(14));
    EXPECT_FLOAT_EQ(cannonData(1).getRadius(), 1.5f);
    expectCannonStaysAt(2, -0.35f);

    ASSERT_EQ(count(MAGNETS_KEY), 16);
    const MagnetData& extra = *listed<Magnet>(MAGNETS_KEY, 14).getMagnetData();
    EXPECT_EQ(extra.getPolarity(), -1);
    EXPECT_EQ(extra.getOrbitForceTangent(), 105);
}

TEST_F(LevelAdjustmentsTest, Level6ReversesACoilAndMergesThreeWalls)
{
    enterFitting(6);
    // This index lies before the removed object, so it is the same as in the file.
    EXPECT_EQ(polarized(3).getPosition(), units(-96, -53));
    EXPECT_FLOAT_EQ(polarized<Magnet>(11).getMagnetData()->attractionRadius, 49 * 1.7f); // 12 before the removal
    // The cannon from slot 8 is gone, which leaves 22 of the 23 objects and puts the coil at 21
    // instead of 22.
    EXPECT_THAT(placesOf(PROPULSORS_KEY), ElementsAre(inSlot(5), inSlot(6), inSlot(7)));
    expectCannonStaysAt(0, 5.75f);
    EXPECT_EQ(registry().getPolarizedObjects().size(), 22);
    EXPECT_THAT(game().findAll<Coil>(), ElementsAre(&polarized<Coil>(21)));
    // The path now runs backwards and ends at the coil's own origin.
    EXPECT_THAT(polarized<Coil>(21).getCoilData()->getArrayPoints(), ElementsAre(units(20, 0), units(10, 0), Point{}));

    // Three of the 15 walls became one: 15 - 3 + 1 = 13. The merged wall is the last, and its
    // outline still ends with the point of the box from slot 14.
    EXPECT_THAT(level().getWall()->getPolys(), SizeIs(13));
    EXPECT_EQ(wall(12).getArrayPoints().back(), inSlot(14));
    ASSERT_THAT(wall(12).getArrayPointsCollision(), SizeIs(8));
    EXPECT_EQ(wall(12).getArrayPointsCollision().back()->getEnd(), units(19.5316f, -54.6932f));
    EXPECT_EQ(listed<Checkpoint>(CHECKPOINT_KEY, 1).getRotation(), -3);
}

TEST_F(LevelAdjustmentsTest, Level7sGiantFlowerIsLitOnlyIfItWasLeftFull)
{
    enterFitting(7);
    EXPECT_TRUE(exit().getBIsOpen());
    EXPECT_EQ(exit().getPosition(), units(35.212f, 34.6f));
    EXPECT_EQ(count(PROPULSORS_KEY), 0);
    EXPECT_EQ(count(MAGNETS_KEY), 4);
    // The cannon at index 0 was removed, so the coil has moved from index 2 to 1.
    EXPECT_EQ(polarized<Coil>(1).getCoilData()->getArrayPoints().front(), units(20, 0));

    // The first round saves 69 fireflies, and the second finds the flower still dark after the
    // reload. It then saves 70, which is enough to light the flower when the level is next
    // entered.
    for (const int saved : {69, 70}) {
        EXPECT_FALSE(listed<GiantFlower>(GIANT_FLOWER_KEY).getBIsSwitchedOn());
        // The count is set just before quitting, so the flower can only learn of it through the
        // save.
        listed<GiantFlower>(GIANT_FLOWER_KEY).getFireflyCarrier()->setnumberOfFireflies(saved);
        quit();
        reload();
    }
    EXPECT_TRUE(listed<GiantFlower>(GIANT_FLOWER_KEY).getBIsSwitchedOn());
}

TEST_F(LevelAdjustmentsTest, Level8sExtraCheckpointComesFirstInTheSave)
{
    enterFitting(8);
    // This line comes from the level's own adjustments, as the fixture describes no cave.
    EXPECT_EQ(listed<CaveLine>(CAVE_COLLISION_LINES, 1).getLine().getEnd(), (Point{673, -250}));
    EXPECT_EQ(count(MAGNETS_KEY), 20);
    EXPECT_TRUE(polarized<Coil>(13).getCoilData()->getIsClosed());
    EXPECT_FLOAT_EQ(polarized<Magnet>(14).getMagnetData()->getOrbitRadius(), 14 * 1.2f);
    // The snow falls from above the view and the fog comes from its side, so the one shares the
    // camera's x and the other its y.
    EXPECT_EQ(game().find<SnowFx>()->getPosition().x, camera().getPosition().x);
    EXPECT_EQ(game().find<SnowFog>()->getPosition().y, camera().getPosition().y);
    expectCannonStaysAt(1, -2.7925267f);
    // The extra checkpoint goes before the one from the file, which shifts that one to index 1.
    EXPECT_THAT(placesOf(CHECKPOINT_KEY), ElementsAre(units(-88.04f, 38.85f), inSlot(0)));

    // The save stores a bare index, so the order above decides where the hero returns: 0 has to
    // lead to the extra checkpoint.
    hero().setCurrentCheckpointIndex(0);
    quit();
    reload();
    EXPECT_EQ(hero().getPosition(), units(-88.04f, 38.85f));
}

TEST_F(LevelAdjustmentsTest, Level9GetsItsBossStairAndStorm)
{
    enterFitting(9);
    // The boss has to be told of the lightning, so it must be set as the layer's delegate once
    // both exist.
    EXPECT_EQ(registry().getLightningLayer()->getDelegate(), &listed<BossLevel9>(BOSS9_KEY));
    EXPECT_EQ(count(BREAKABLE_WALL_KEY), 3);
    EXPECT_TRUE(game().find<SpriteBatchRain>());
    EXPECT_THAT(listed<MechanicalObjectGrate>(MECHAOBJECT_KEY).getGrateList(), SizeIs(4));
    EXPECT_EQ(polarized<Coil>(38).getCoilData()->getSpeed(), 280);
    EXPECT_EQ(polarized<Magnet>(3).getMagnetData()->getPolarity(), 0);
    EXPECT_EQ(cannonData(4).getPropulsion(), 210 * 1.25f);
    // The file has two checkpoints and the level ends up with four. The order matters, since the
    // save refers to them by index.
    EXPECT_THAT(placesOf(CHECKPOINT_KEY),
                ElementsAre(units(20.94f, -103.14f), units(-18.83f, -157), inSlot(0), units(-26.62f, 59.5f)));
    for (int index = 0; const float degrees : {-20.0f, -25.0f, -5.0f, -6.021386f})
        EXPECT_EQ(listed<Checkpoint>(CHECKPOINT_KEY, index++).getRotation(), degrees);

    const auto flashes = [] { return registry().getLightningLayer()->getOpacity() > 0; };
    // The first flash falls between 4.8 and 5.2 s of play from here. The cannon checks come after
    // it because they let time run on and would shift this window.
    EXPECT_FALSE(runUntil(flashes, 4.8f));
    EXPECT_TRUE(runUntil(flashes, 0.4f));
    expectCannonStaysAt(3, 5.55f);
    expectCannonStaysAt(8, -5.934119f);
}

TEST_F(LevelAdjustmentsTest, Level10HasNoExitUntilItWasCompleted)
{
    enterFitting(fitting(10).flower({.at = slot(0)}), 10);
    run(0.1f);
    // The exit is still listed, as the test can reach it, but it has no parent and so is not
    // drawn.
    EXPECT_FALSE(exit().getParent());
    EXPECT_FALSE(exit().getBIsOpen());

    // Completing the level writes to the save, so the reload finds the exit both on the stage and
    // open.
    hero().completeCurrentLevel();
    reload();
    EXPECT_TRUE(exit().isOnStage());
    EXPECT_TRUE(exit().getBIsOpen());
}

TEST_F(LevelAdjustmentsTest, Level10sAttackPointsSwingAndCircleInOpposedPairs)
{
    enterFitting(10);
    // A first short run lets the points take up their movement before their places are noted.
    run(0.1f);
    const std::vector<Point> before = placesOf(KEY_LIST_ATTACKER);
    run(1);
    const std::vector<Point> after = placesOf(KEY_LIST_ATTACKER);
    // Stops the test here if points are absent, since the indices below would reach past the end.
    ASSERT_THAT(after, SizeIs(12));
    // Points 3 and 5 swing sideways against each other, and 6 and 8 do the same up and down.
    EXPECT_GT(after[3].x, before[3].x);
    EXPECT_LT(after[5].x, before[5].x);
    EXPECT_GT(after[6].y, before[6].y);
    EXPECT_LT(after[8].y, before[8].y);
    // While circling, the points keep their distances: 98 is twice 49.
    EXPECT_NEAR(after[9].distanceTo(after[10]), 49, 0.01);
    EXPECT_NEAR(after[9].distanceTo(after[11]), 98, 0.01);
}

TEST_F(LevelAdjustmentsTest, RemovedObjectsLeaveTheirMoversAndDoorsBehind)
{
    // The mover carries magnet 0 and the grate refers to magnet 3. Magnet 0 is taken away by the
    // level, so its mover must let go of it and run on with nothing to carry.
    enterFitting(fitting(1).lineMover({.to = {9, 9}, .carries = {.index = 0}}).grate({.at = {20, 5}, .magnet = 3}), 1);
    run(1);
    EXPECT_FALSE(
        level().getGameLevelData()->arrayMoveControllers()->getArrayMoveControllers()[0]->getControlledObject());
    EXPECT_THAT(placesOf(MAGNETS_KEY), ElementsAre(inSlot(1), units(24.6787f, 10.255f)));

    // A coil holds its record, so one holder fewer means that the coil is gone.
    enterFitting(fitting(5).circleMover({.carries = {.index = 16}}), 5);
    run(1);
    const Records<CoilData>& coils = level().getGameLevelData()->polarizedObjectData()->getArrayCoil();
    // The fixture's last coil is the one at index 16, which level 5 removes. The first coil stays
    // and serves as the measure.
    EXPECT_EQ(coils.back()->referenceCount(), coils.front()->referenceCount() - 1);
}

TEST_F(LevelAdjustmentsTest, EveryLevelRunsWithoutItsObjectsOrWithTheWrongKinds)
{
    LevelFixture onlyCoils;
    // 64 objects cover the largest need in the table, that of level 4, so lookups by index succeed
    // but find the wrong kind.
    for (int i = 0; i < 64; ++i)
        onlyCoils.coil({.at = slot(i), .points = {}});
    LevelFixture onlyCannons;
    for (int i = 0; i < 64; ++i)
        onlyCannons.cannon({.at = slot(i)});

    // A copy is taken for each round, because the ground is added to it.
    for (LevelFixture fixture : {LevelFixture(), onlyCoils, onlyCannons}) {
        fixture.ground(-40, 40);
        for (int number = 1; number <= NUM_LEVELS; ++number) {
            // Remembers where the log ends now, so a message from an earlier level cannot satisfy
            // the check below.
            const std::ptrdiff_t logged = std::ssize(game().log());
            enter(fixture, number);
            // Landing shows that the level really runs and was not just built.
            land();
            // The level must also report what it lacked under its own number, so a silent skip
            // fails the test too.
            EXPECT_THAT(std::vector(game().log().begin() + logged, game().log().end()),
                        testing::Contains(testing::StartsWith("level " + std::to_string(number) + ": no ")));
        }
    }
}

} // namespace
} // namespace kivo::test
