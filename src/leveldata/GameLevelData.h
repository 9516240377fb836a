/*
 * Joins a level's header and its records in one object and forwards reads to them, so callers need
 * not know which part holds a value. Both parts exist from construction, which lets the parser
 * fill them in place. The forwarding getters do not check for null, so a part has to be present
 * when it is asked. After resetValues the record getters must wait until setGameLevelObjects
 * brings new records.
 */
#pragma once

#include "leveldata/GameLevelInfo.h"
#include "leveldata/GameLevelObjects.h"

namespace kivo {

/// Everything read from one level's files. The level scene keeps it while the level runs.
class GameLevelData final : public LevelRecord {
public:
    static GameLevelData* create() { return make<GameLevelData>(); }

    GameLevelInfo* getGameLevelInfo() const { return m_info; }
    // Swaps the whole header, so references fetched earlier through levelDataText or levelName may
    // no longer hold.
    void setGameLevelInfo(GameLevelInfo* info) { m_info = info; }
    // Null after resetValues, so this getter can tell whether the records are still there.
    GameLevelObjects* getGameLevelObjects() const { return m_objects; }
    void setGameLevelObjects(GameLevelObjects* objects) { m_objects = objects; }

    // The number the parser was started with; the world and level content indices come from the
    // file instead.
    int currentLevel() const { return m_info->getCurrentLevel(); }
    const std::vector<std::string>& levelDataText() const { return m_info->getLevelDataText(); }
    int worldContentIndex() const { return m_info->getWorldContentIndex(); }
    int levelContentIndex() const { return m_info->getLevelContentIndex(); }
    float levelWidth() const { return m_info->getLevelWidth(); }
    float levelHeight() const { return m_info->getLevelHeight(); }
    float cameraXMin() const { return m_info->getCameraXMin(); }
    float cameraXMax() const { return m_info->getCameraXMax(); }
    float cameraYMin() const { return m_info->getCameraYMin(); }
    float cameraYMax() const { return m_info->getCameraYMax(); }
    float kivoInitialPositionX() const { return m_info->getKivoInitialPositionX(); }
    float kivoInitialPositionY() const { return m_info->getKivoInitialPositionY(); }
    // Already scaled while reading, so it must not be scaled again.
    float gravityX() const { return m_info->getGravityX(); }
    float gravityY() const { return m_info->getGravityY(); }
    bool bBounces() const { return m_info->getBounces(); }
    const std::string& levelName() const { return m_info->getLevelName(); }
    // A path mapped by ResourceUtil::getFile, not the bare name from the file.
    const std::string& backgroundHighlightName() const { return m_info->getBackgroundHighlightName(); }

    // This and the list getters below return changeable lists although they are const, so an edit
    // reaches the records themselves.
    auto& arrayBackgroundWorldData() const { return m_objects->getArrayBackgroundWorldData(); }
    auto& arrayBackgroundLevelData() const { return m_objects->getArrayBackgroundLevelData(); }
    auto& arrayGridBackgroundLevelData() const { return m_objects->getArrayGridBackgroundLevelData(); }
    PolarizedObjectData* polarizedObjectData() const { return m_objects->getPolarizedObjectData(); }
    Records<LevelExitData>& arrayLevelExit() const { return m_objects->getArrayLevelExit(); }
    KivoGameObjectData* kivoGameObjectData() const { return m_objects->getKivoGameObjectData(); }
    EnemyData* enemyData() const { return m_objects->getEnemyData(); }
    // A single record object, not a list, unlike its neighbour arrayLightedObject.
    MoveControllerData* arrayMoveControllers() const { return m_objects->getMoveControllerData(); }
    Records<LightedObjectData>& arrayLightedObject() const { return m_objects->getArrayLightedObject(); }
    Records<ParticleData>& arrayParticle() const { return m_objects->getArrayParticle(); }
    MechanicalObjectData* mechanicalObjectData() const { return m_objects->getMechanicalObjectData(); }
    WindData* windData() const { return m_objects->getWindData(); }
    Records<FireflyData>& arrayFirefly() const { return m_objects->getArrayFirefly(); }

    /// Drops the records, after which only the header may be asked for.
    void resetValues() override { m_objects = nullptr; }

private:
    Ref<GameLevelInfo> m_info = makeRef<GameLevelInfo>();
    Ref<GameLevelObjects> m_objects = makeRef<GameLevelObjects>();
};

} // namespace kivo
