/*
 * Carries out the edits that the levels' adjustments are made of. Look-ups in the registry's lists
 * go through find(), which logs a miss and gives null, and the edits that take an object or an
 * index then do nothing. Positions arrive in level units and are scaled just before they are
 * written. New magnets and checkpoints start as a record, are built from it, and are then both
 * listed in the registry and hung in a sprite layer, since the two are separate steps.
 */
#include "scene/levels/LevelEditor.h"

#include "engine/core/Log.h"
#include "engine/nodes/ParticleEmitter.h"
#include "frame/ResourceUtil.h"
#include "leveldata/WallPolygonBuilder.h"
#include "leveldata/records/CheckpointData.h"
#include "leveldata/records/CoilData.h"
#include "leveldata/records/MagnetData.h"
#include "objects/exits/LevelExit.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "objects/props/Checkpoint.h"
#include "scene/GameLayer.h"
#include "scene/GameWall.h"
#include "scene/lighting/GameLightings.h"
#include "scene/lighting/LightsLayer.h"

namespace kivo {
namespace {

constexpr int WEATHER_Z_ORDER = -2;
constexpr Size CHECKPOINT_SIZE{73.5f, 55.86f}; // points

MagnetData* recordOf(const ExtraMagnet& magnet)
{
    MagnetData* record = MagnetData::create();
    // Defaults go in first so that the setters below override them; what they leave alone keeps
    // its default.
    record->defaultMagnet();
    record->setTextureName(ResourceUtil::getFile("Texture/Object/magnet01.png"));
    record->setPosition(fromLevelUnits(magnet.at));
    record->setPolarity(magnet.polarity);
    record->setIsPolarityTimed(magnet.isTimed);
    record->setPolarityOnDuration(magnet.onDuration);
    record->setPolarityOffDuration(magnet.offDuration);
    // Scaled like a distance, while the polarity and the durations pass unchanged.
    record->setOrbitForceTangent(magnet.tangentForce * LEVELSCALEFACTOR);
    return record;
}

} // namespace

void LevelEditor::reportLack(const char* kind, int index) const
{
    logLine("level %d: no %s at index %d; that adjustment is skipped", m_level, kind, index);
}

Node* LevelEditor::polarized(int index) const
{
    return find(m_registry.getPolarizedObjects(), index, "polarized object");
}

// The index is a place in the mixed list, not a count of magnets: if entry 3 is a coil, magnet(3)
// is null even when magnets follow it.
Magnet* LevelEditor::magnet(int index) const
{
    return find<Magnet>(m_registry.getPolarizedObjects(), index, "magnet");
}

Coil* LevelEditor::coil(int index) const
{
    return find<Coil>(m_registry.getPolarizedObjects(), index, "coil");
}

MagnetData* LevelEditor::magnetData(int index) const
{
    const Magnet* found = magnet(index);
    return found ? found->getMagnetData() : nullptr;
}

CoilData* LevelEditor::coilData(int index) const
{
    const Coil* found = coil(index);
    return found ? found->getCoilData() : nullptr;
}

Propulsor* LevelEditor::cannon(int index) const
{
    return find<Propulsor>(PROPULSORS_KEY, index, "cannon");
}

// Walls are kept in a vector of polygon records, not in a node list, so find() cannot serve and
// the range test and the log line are made here. mergePlatforms() erases from that same vector,
// which moves the later walls down.
WallPolygonData* LevelEditor::wall(int index) const
{
    const GameWall::Polygons& walls = m_scene.getWall()->getPolys();
    if (index < std::ssize(walls))
        return walls[static_cast<std::size_t>(index)];
    reportLack("wall", index);
    return nullptr;
}

LevelExit* LevelEditor::exit() const
{
    return find<LevelExit>(LEVEL_EXIT_KEY, 0, "exit");
}

void LevelEditor::move(Node* object, Point to)
{
    if (object)
        object->setPosition(fromLevelUnits(to));
}

void LevelEditor::remove(Node* object) const
{
    if (!object)
        return;
    if (auto* magnet = dynamic_cast<Magnet*>(object))
        magnet->setSpritesVisible(false);
    if (auto* coil = dynamic_cast<Coil*>(object))
        coil->disposeParticle();
    // The object leaves the lists while its parent still holds it, so it is still alive during the
    // search.
    m_registry.removeFromAllLists(object);
    object->removeFromParent();
}

// A cannon turns in its update, so that is unscheduled first; otherwise it would turn away from
// the new angle. A cannon's setRotation() takes radians, whereas checkpoints are given degrees.
void LevelEditor::aimCannon(int index, float radians) const
{
    if (Propulsor* found = cannon(index)) {
        found->unscheduleUpdate();
        found->setRotation(radians);
    }
}

void LevelEditor::reshapeWall(int index, std::span<const Point> ring) const
{
    if (WallPolygonData* found = wall(index)) {
        std::vector<Point> points;
        for (const Point point : ring)
            points.push_back(fromLevelUnits(point));
        // Replaces just the collision lines, which are built from the scaled copy of `ring`.
        found->setArrayPointsCollision(ringThrough(points));
    }
}

void LevelEditor::addMagnets(std::span<const ExtraMagnet> magnets) const
{
    for (const ExtraMagnet& extra : magnets) {
        Magnet* made = Magnet::create(recordOf(extra));
        m_registry.addObj(made, MAGNETS_KEY);
        m_registry.spriteLayerWithKey(GAME_MAGNET_LAYER_KEY)->addChild(made);
    }
}

void LevelEditor::addCheckpoint(Point at, float degrees) const
{
    CheckpointData* record = CheckpointData::create();
    record->setPosition(fromLevelUnits(at));
    record->setAlpha(OPAQUE);
    record->setIsVisible(true);
    record->setTextureName("Texture/Object/checkpoint_1");
    record->setSize(CHECKPOINT_SIZE);

    Checkpoint* checkpoint = Checkpoint::create();
    checkpoint->initWithGameData(record);
    // The record is given no angle, so the node is turned once it has been built.
    checkpoint->setRotation(degrees);
    m_registry.spriteLayerWithKey(CHECKPOINTS_LAYER_KEY)->addChild(checkpoint);
    m_registry.getListWithKey(CHECKPOINT_KEY).addFirst(*checkpoint);
    // The light is handed over separately from the node; adding the checkpoint to its layer does
    // not do this.
    m_scene.getLightings()->addLightObject(checkpoint->getLight());
}

// Returns its argument, so that a caller can create an emitter, hang it in the lights layer and
// note it in the additions in one statement.
ParticleEmitter* LevelEditor::addWeather(ParticleEmitter* weather) const
{
    m_scene.getLightsLayer()->addChild(weather, WEATHER_Z_ORDER);
    return weather;
}

} // namespace kivo
