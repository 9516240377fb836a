/*
 * Gathers the objects that stand in a level into seven typed lists, one for each kind. A list
 * holds shared references, so a record can also belong to the object built from it and outlive its
 * place here. Whoever fills the level replaces a list through its setter or edits it through its
 * getter, which returns the list itself and not a copy. Emptying the whole is the job of
 * clearAllObjects, since resetValues does nothing here.
 */
#pragma once

#include "leveldata/records/AnimatedObjectData.h"
#include "leveldata/records/CheckpointData.h"
#include "leveldata/records/FlowerData.h"
#include "leveldata/records/PNJData.h"
#include "leveldata/records/WallPolygonData.h"

namespace kivo {

/// Scenery that can light up. It is read and kept, but no object is built from it.
class SimpleObjectData final : public KivonatingObjectBaseClass {
public:
    // Adds no field to its base; the separate class gives these records a list type of their own.
    static SimpleObjectData* create() { return make<SimpleObjectData>(); }
};

/// The walls, creatures, flowers, checkpoints and ornaments of a level.
class KivoGameObjectData final : public LevelRecord {
public:
    static KivoGameObjectData* create() { return make<KivoGameObjectData>(); }

    Records<WallData>& getArrayWalls() { return m_arrayWalls; }
    void setArrayWalls(Records<WallData> records) { m_arrayWalls = std::move(records); }
    Records<WallPolygonData>& getArrayPolygonWalls() { return m_arrayPolygonWalls; }
    void setArrayPolygonWalls(Records<WallPolygonData> records) { m_arrayPolygonWalls = std::move(records); }
    Records<SimpleObjectData>& getArraySimpleObject() { return m_arraySimpleObject; }
    void setArraySimpleObject(Records<SimpleObjectData> records) { m_arraySimpleObject = std::move(records); }
    Records<PNJData>& getArrayPNJ() { return m_arrayPNJ; }
    void setArrayPNJ(Records<PNJData> records) { m_arrayPNJ = std::move(records); }
    Records<FlowerData>& getArrayFlower() { return m_arrayFlower; }
    void setArrayFlower(Records<FlowerData> records) { m_arrayFlower = std::move(records); }
    Records<CheckpointData>& getArrayCheckpoint() { return m_arrayCheckpoint; }
    void setArrayCheckpoint(Records<CheckpointData> records) { m_arrayCheckpoint = std::move(records); }
    Records<AnimatedObjectData>& getArrayAnimatedObject() { return m_arrayAnimatedObject; }
    void setArrayAnimatedObject(Records<AnimatedObjectData> records) { m_arrayAnimatedObject = std::move(records); }

    // Assigning an empty object releases the references in all seven lists at once; a record that
    // something else still holds lives on.
    void clearAllObjects() { *this = {}; }
    void resetValues() override {}

private:
    Records<WallData> m_arrayWalls;
    Records<WallPolygonData> m_arrayPolygonWalls;
    Records<SimpleObjectData> m_arraySimpleObject;
    Records<PNJData> m_arrayPNJ;
    Records<FlowerData> m_arrayFlower;
    Records<CheckpointData> m_arrayCheckpoint;
    Records<AnimatedObjectData> m_arrayAnimatedObject;
};

} // namespace kivo
