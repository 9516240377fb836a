/*
 * Corrects levels 5 to 7, where some changes replace or reshape whole objects: a cannon leaves a
 * magnet behind, a coil is rebuilt backwards, platforms are merged and a giant flower is planted.
 * Removals move later objects down in their lists, so each index holds just for its place in the
 * sequence. Keep the order of the calls in the three adjust functions, or work the indices out
 * again.
 */
#include "leveldata/records/CoilData.h"
#include "leveldata/records/MagnetData.h"
#include "leveldata/records/PropulsorDataX.h"
#include "objects/exits/LevelExit.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Propulsor.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"
#include "scene/levels/LevelEditor.h"

#include <algorithm>

namespace kivo {
namespace {

// A flat strip 37.6 level units wide and 0.48 high, listed clockwise from its top left corner.
constexpr Point LEVEL_5_LEDGE[] = {{-37, 16.48f}, {0.6f, 16.48f}, {0.6f, 16}, {-37, 16}};
// Cannon 2 is left out. What adjustLevel5() changes on these is their radius, which grows by half.
constexpr int LEVEL_5_FASTER_CANNONS[] = {1, 3, 4, 5, 6};
constexpr ExtraMagnet LEVEL_5_MAGNETS[] = {
    {.at = {132.2603f, 21.5416f}, .polarity = -1, .tangentForce = 15},
    {.at = {124.6741f, -6.1878f}, .polarity = -1},
};

constexpr ExtraMagnet LEVEL_6_MAGNETS[] = {{.at = {59.8806f, -30.9464f}, .polarity = 1}};
constexpr Point LEVEL_6_PLATFORM[] = {
    {19.5316f, -54.6932f}, {30.2617f, -54.7505f}, {39.2976f, -52.9603f}, {42.2491f, -53.5242f},
    {51.3325f, -53.4141f}, {62.0535f, -54.2129f}, {61.2489f, -57.8159f}, {20.9423f, -57.9102f},
};

constexpr ExtraMagnet LEVEL_7_MAGNETS[] = {
    {.at = {114.7931f, 33.764f}, .polarity = -1},
    {.at = {129.0463f, 35.126f}, .polarity = -1, .isTimed = true},
    {.at = {138.7656f, 47.2478f}, .polarity = 1, .isTimed = true},
};
// Just x is given in level units and scaled; y is in points from the start.
constexpr Point GIANT_FLOWER_POSITION{32.212f * LEVELSCALEFACTOR, 44.16f}; // points

void lengthenCoil(Coil* coil)
{
    constexpr Point NEW_START{0, 40}; // points, from the coil's position
    constexpr Point NEW_END{-20.9584f, -65.6077f};

    if (!coil)
        return;
    std::vector<Point>& points = coil->getCoilData()->getArrayPoints();
    // On an empty list the insertion would leave a single point, which the last line would then
    // overwrite, losing the new start.
    if (points.empty())
        return;
    // Adds a point in front and replaces the last one: {a, b, c} becomes {NEW_START, a, b,
    // NEW_END}.
    points.insert(points.begin(), NEW_START);
    points.back() = NEW_END;
}

/// Moves the cannon and leaves a plain magnet where it stood.
void displaceCannon(LevelEditor& level, Propulsor* cannon, Point to)
{
    if (!cannon)
        return;
    MagnetData* record = MagnetData::create();
    record->defaultMagnet();
    // Read before the cannon moves, or the magnet would land at the new place. The position is
    // already scaled.
    record->setPosition(cannon->getPosition());
    level.move(cannon, to);
    level.registry().createObj(record, GAME_MAGNET_LAYER_KEY);
}

/// The copy comes last in the lists.
void replaceByReversedCoil(LevelEditor& level, Coil* coil)
{
    if (!coil)
        return;
    // This refers to the coil's own record, so the coil may be removed only after the copying is
    // done.
    CoilData& old = *coil->getCoilData();
    CoilData* record = CoilData::create();
    record->setPosition(old.getPosition());
    record->setRadius(old.getRadius());
    record->setSpeed(old.getSpeed());
    record->setPolarity(old.getPolarity());
    record->setPolarityFactor(old.getPolarityFactor());
    record->setPolarityDecal(old.getPolarityDecal());
    record->setIsActivable(old.getIsActivable());
    record->setIsPolarityTimed(old.getIsPolarityTimed());
    record->setIsVisible(old.getIsVisible());
    record->setIsToLight(old.getIsToLight());
    record->setNumOfPoints(old.getNumOfPoints());
    // The path is copied from back to front, while the collision entries below keep their order.
    record->setArrayPoints({old.getArrayPoints().rbegin(), old.getArrayPoints().rend()});
    record->setArrayPointsCollision(old.getArrayPointsCollision());

    // The copy is created first and the old coil removed after it, so the copy's final index is
    // one lower than the one it was given: of 30 objects, it enters as 30 and ends as 29.
    level.registry().createObj(record, GAME_COIL_LAYER_KEY);
    level.remove(coil);
}

/// Three walls in a row become one.
void mergePlatforms(LevelEditor& level)
{
    constexpr int FIRST = 12;

    // If wall 13 exists, so does wall 12, so one look-up covers both walls that are erased.
    if (!level.wall(FIRST + 1))
        return;
    GameWall::Polygons& walls = level.scene().getWall()->getPolys();
    // Erases 12 and 13, so the former 14 moves down to 12 and is the one reshaped below. If there
    // was no 14, reshapeWall() logs the lack.
    walls.erase(walls.begin() + FIRST, walls.begin() + FIRST + 2);
    level.reshapeWall(FIRST, LEVEL_6_PLATFORM);
}

void addGiantFlower(LevelEditor& level)
{
    GiantFlower* flower = GiantFlower::create(GIANT_FLOWER_POSITION);
    level.additions().giantFlower = flower;
    level.registry().addObj(flower, GIANT_FLOWER_KEY);
    level.registry().spriteLayerWithKey(FLOWERS_LAYER_KEY)->addChild(flower);
    // The flower's first state follows from whether its firefly carrier is already full.
    flower->setOn(flower->getFireflyCarrier()->isFull(), false);
}

} // namespace

void adjustLevel5(LevelEditor& level)
{
    level.move(level.polarized(26), {-168, 22});
    // This 5 counts among the coils alone, whereas level.coil(5) would count all the polarized
    // objects.
    lengthenCoil(level.find<Coil>(COILS_KEY, 5, "coil"));
    level.reshapeWall(14, LEVEL_5_LEDGE);
    displaceCannon(level, level.cannon(0), {4.27f, -19.2f});
    level.aimCannon(2, -0.35f);
    for (const int index : LEVEL_5_FASTER_CANNONS) {
        if (const Propulsor* cannon = level.cannon(index))
            cannon->getPropulsorData()->setRadius(cannon->getPropulsorData()->getRadius() * 1.5f);
    }
    // Starts the cannon's update, the counterpart of the unscheduling in aimCannon().
    if (Propulsor* cannon = level.cannon(6))
        cannon->scheduleUpdate();
    // Comes after the move of object 26, which would be at 25 once 16 is gone.
    level.remove(level.coil(16));
    level.addMagnets(LEVEL_5_MAGNETS);
}

void adjustLevel6(LevelEditor& level)
{
    level.move(level.polarized(3), {-96, -53});
    if (MagnetData* magnet = level.magnetData(12))
        magnet->attractionRadius *= 1.7f;
    level.aimCannon(0, 5.75f);
    level.aimCannon(1, 3.76f);
    level.remove(level.cannon(3));
    level.addMagnets(LEVEL_6_MAGNETS);
    // Index 21 holds for the list as it stands after the removal above.
    replaceByReversedCoil(level, level.coil(21));
    mergePlatforms(level);
    if (Node* checkpoint = level.find(CHECKPOINT_KEY, 1, "checkpoint"))
        checkpoint->setRotation(-3);
}

void adjustLevel7(LevelEditor& level)
{
    if (LevelExit* exit = level.exit()) {
        level.move(exit, {35.212f, 34.6f});
        exit->setOpen(true, false);
    }
    // Turns the path round within the record itself, without the new coil that level 6 makes.
    if (CoilData* coil = level.coilData(2))
        std::ranges::reverse(coil->getArrayPoints());
    level.remove(level.cannon(0));
    level.addMagnets(LEVEL_7_MAGNETS);
    addGiantFlower(level);
}

} // namespace kivo
