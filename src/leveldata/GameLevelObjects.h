/*
 * Stores a level's records, one member for each section, for GameLevelData to hand on. Sections
 * that are lists start empty, while those with a record object of their own start with a default
 * one, so their getters have something to return before a file is read. List getters give
 * references to the lists kept here, so a change made through one is seen by other users. List
 * setters take over the list they are passed, and pointer setters share the object through a Ref.
 */
#pragma once

#include "leveldata/records/AmbienceData.h"
#include "leveldata/records/EnemyData.h"
#include "leveldata/records/FireflyData.h"
#include "leveldata/records/GridBackgroundData.h"
#include "leveldata/records/KivoGameObjectData.h"
#include "leveldata/records/LevelExitData.h"
#include "leveldata/records/MechanicalObjectData.h"
#include "leveldata/records/MoveControllerData.h"
#include "leveldata/records/PolarizedObjectData.h"

namespace kivo {

/// A level's records, section by section.
class GameLevelObjects final : public Object {
public:
    static GameLevelObjects* create() { return make<GameLevelObjects>(); }

    /// Always empty.
    Records<Object>& getArrayBackgroundWorldData() { return m_arrayBackgroundWorldData; }
    // The level reader does not call this.
    void setArrayBackgroundWorldData(Records<Object> records) { m_arrayBackgroundWorldData = std::move(records); }
    // The order matters, because the grid reader pairs the backgrounds with the entries of its
    // file one by one.
    Records<BackgroundData>& getArrayBackgroundLevelData() { return m_arrayBackgroundLevelData; }
    void setArrayBackgroundLevelData(Records<BackgroundData> records)
    {
        m_arrayBackgroundLevelData = std::move(records);
    }
    // Filled last, from the second file. After a successful read, entry 3 here belongs to
    // background 3.
    Records<GridBackgroundData>& getArrayGridBackgroundLevelData() { return m_arrayGridBackgroundLevelData; }
    void setArrayGridBackgroundLevelData(Records<GridBackgroundData> records)
    {
        m_arrayGridBackgroundLevelData = std::move(records);
    }
    // The Ref here owns the object, so a caller that may outlive these records needs a Ref of its
    // own.
    PolarizedObjectData* getPolarizedObjectData() const { return m_polarizedObjectData; }
    // Should not be given null before parseData builds its objects, since createPolarizedObjects
    // calls through the pointer without a check.
    void setPolarizedObjectData(PolarizedObjectData* data) { m_polarizedObjectData = data; }
    Records<LevelExitData>& getArrayLevelExit() { return m_arrayLevelExit; }
    void setArrayLevelExit(Records<LevelExitData> records) { m_arrayLevelExit = std::move(records); }
    KivoGameObjectData* getKivoGameObjectData() const { return m_kivoGameObjectData; }
    void setKivoGameObjectData(KivoGameObjectData* data) { m_kivoGameObjectData = data; }
    EnemyData* getEnemyData() const { return m_enemyData; }
    void setEnemyData(EnemyData* data) { m_enemyData = data; }
    MoveControllerData* getMoveControllerData() const { return m_moveControllerData; }
    // Replaces the default object; GameLevelData passes the new one on as arrayMoveControllers.
    void setMoveControllerData(MoveControllerData* data) { m_moveControllerData = data; }
    Records<LightedObjectData>& getArrayLightedObject() { return m_arrayLightedObject; }
    void setArrayLightedObject(Records<LightedObjectData> records) { m_arrayLightedObject = std::move(records); }
    Records<ParticleData>& getArrayParticle() { return m_arrayParticle; }
    void setArrayParticle(Records<ParticleData> records) { m_arrayParticle = std::move(records); }
    MechanicalObjectData* getMechanicalObjectData() const { return m_mechanicalObjectData; }
    void setMechanicalObjectData(MechanicalObjectData* data) { m_mechanicalObjectData = data; }
    WindData* getWindData() const { return m_windData; }
    void setWindData(WindData* data) { m_windData = data; }
    Records<FireflyData>& getArrayFirefly() { return m_arrayFirefly; }
    void setArrayFirefly(Records<FireflyData> records) { m_arrayFirefly = std::move(records); }

private:
    Records<Object> m_arrayBackgroundWorldData;
    Records<BackgroundData> m_arrayBackgroundLevelData;
    Records<GridBackgroundData> m_arrayGridBackgroundLevelData;
    // Made up front so that a walk over the polarized objects has a valid object to ask, even if
    // no file was read.
    Ref<PolarizedObjectData> m_polarizedObjectData = makeRef<PolarizedObjectData>();
    Records<LevelExitData> m_arrayLevelExit;
    Ref<KivoGameObjectData> m_kivoGameObjectData = makeRef<KivoGameObjectData>();
    Ref<EnemyData> m_enemyData = makeRef<EnemyData>();
    Ref<MoveControllerData> m_moveControllerData = makeRef<MoveControllerData>();
    Records<LightedObjectData> m_arrayLightedObject;
    Records<ParticleData> m_arrayParticle;
    Ref<MechanicalObjectData> m_mechanicalObjectData = makeRef<MechanicalObjectData>();
    Ref<WindData> m_windData = makeRef<WindData>();
    Records<FireflyData> m_arrayFirefly;
};

} // namespace kivo
