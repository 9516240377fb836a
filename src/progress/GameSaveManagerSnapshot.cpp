// Saving the running level: here the save manager reaches up to the hero, the flowers, the enemies and the bosses.

#include "enemies/EnemyBaseClass.h"
#include "enemies/bosses/BossLevel10.h"
#include "enemies/bosses/BossLevel9.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/host/HostBridge.h"
#include "frame/util/Utilities.h"
#include "objects/fireflies/Firefly.h"
#include "objects/flowers/Flower.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/Hero.h"
#include "objects/props/BreakableWall.h"
#include "progress/Achievements.h"
#include "progress/AnalyticManager.h"
#include "progress/BossFireflies.h"
#include "progress/GameSaveManager.h"
#include "progress/SaveKeys.h"
#include "progress/store/SaveStore.h"

namespace kivo {
namespace {

SpriteManager& registry()
{
    return *SpriteManager::sharedInstance();
}

/// The places in a list at which a flag is set.
template <class T, class Flag>
std::vector<int> indicesWhere(const NodeList& list, Flag isSet)
{
    std::vector<int> indices;
    for (int index = 0; index < list.size(); ++index) {
        if (T* object = list.at<T>(index); object && std::invoke(isSet, object))
            indices.push_back(index);
    }
    return indices;
}

void recordHero(SingleLevelSaveFile& record, const Hero& hero)
{
    record.setTimeTaken(hero.getSecondsAlive());
    record.setNumDeaths(hero.getNumDeaths());
    record.setKivoFalled(hero.getKivoFalled());
    record.setBGotDamaged(hero.getGotDamaged());
    record.setBDidMagnetAim(hero.getDidMagnetAim());
    record.setNumEnemiesKilled(hero.getNumEnemiesKilled());
}

SingleLevelSaveFile::FlowerMap firefliesInFlowers(int level)
{
    SingleLevelSaveFile::FlowerMap counts;
    if (level != 7) {
        for (const Flower* flower : registry().all<Flower>(FLOWERS_KEY))
            counts.emplace(std::to_string(flower->getIndexInArray()),
                           flower->getFireflyCarrier()->getnumberOfFireflies());
    } else if (const auto* giant = registry().first<GiantFlower>(GIANT_FLOWER_KEY)) {
        counts.emplace("0", giant->getFireflyCarrier()->getnumberOfFireflies());
    }
    return counts;
}

/// Goes with every write of level 9's record, which counts on the fireflies that are stored here.
void saveBossArena(int firefliesFed)
{
    if (const auto* boss = registry().first<BossLevel9>(BOSS9_KEY)) {
        BossFireflies loose;
        for (const Firefly* firefly : boss->getArrayFireflyInfo()) {
            if (firefly)
                loose.positions.push_back(firefly->getPosition());
        }
        ResourceUtil::writeObjectInFile(saveKey(SAVE_BOSS_FIREFLIES_INFO), loose);
        ResourceUtil::writeIntWithKey(saveKey(SAVE_FIREFLIES_DEPOSITED_BOSS_9), firefliesFed);
    }

    if (const NodeList& walls = registry().arraySpriteWithKey(BREAKABLE_WALL_KEY); !walls.empty()) {
        ResourceUtil::writeVectorToFile(saveKey(SAVE_BREAKABLE_WALL_INDEX),
                                        indicesWhere<BreakableWall>(walls, &BreakableWall::getIsDestroyed));
    }
}

/// Despite its key the list holds the living, and the last of them stays on it: an empty list means a fresh level.
void saveAttackPoints()
{
    const auto* boss = registry().first<BossLevel10>(BOSS10_KEY);
    if (const std::vector<int> alive = boss ? boss->arrayIndexAttackAlive() : std::vector<int>(); !alive.empty())
        ResourceUtil::writeVectorToFile(saveKey(SAVE_ARRAY_INDEX_ATTACKER_DEAD), alive);
}

void saveEnemies(int level, SingleLevelSaveFile& record)
{
    const NodeList& enemies = registry().arraySpriteWithKey(ENEMY_KEY);
    const std::vector<int> dead = indicesWhere<EnemyBaseClass>(enemies, &EnemyBaseClass::getBIsDead);
    ResourceUtil::writeVectorToFile(saveKey(SAVE_ARRAY_INDEX_ENEMY_DEAD, level), dead);
    record.setBDidKillAllEnemies(std::ssize(dead) == enemies.size() ||
                                 !Achievements::isCheckingForEnemyKilledAtLevel(level));
}

} // namespace

SingleLevelSaveFile GameSaveManager::updateSaveFileForLevel(int level, bool completed)
{
    const SaveStore::Batch batch;
    SingleLevelSaveFile record = retrieveSaveFileForLevel(level);
    if (const Hero* hero = registry().getKivo())
        recordHero(record, *hero);
    record.setNumFirefliesInLevel(numFirefliesForLevel(level));
    record.setNumFirefliesDeposited(m_fireflyInfo->getNumFirefliesDeposited());
    record.setNumFirefliesCollected(m_fireflyInfo->getNumFirefliesCollected());
    record.setArrayIndexFireflies(m_fireflyInfo->getArrayFireflyIndex());
    record.setDictionaryFlower(firefliesInFlowers(level));

    if (completed) {
        record.setBIsUnlocked(true);
        if (level >= getCurrentLevel())
            ResourceUtil::writeIntWithKey(saveKey(SAVE_LEVELS_UNLOCKED), level + 1);
    }

    if (level != 1) {
        computePercentProgressInLevel(level, record);
    } else if (record.getPercentProgressInLevel() != 100) {
        record.setBLevelHasBoss(true);
        record.setPercentProgressInLevel(completed ? 100 : 0);
    }

    ResourceUtil::writeObjectInFile(saveKey(SAVE_FILE_KEY, level), record);
    if (level == 9)
        saveBossArena(record.getNumFirefliesDeposited());
    return record;
}

SingleLevelSaveFile GameSaveManager::activeLevelSaveFile()
{
    return updateSaveFileForLevel(registry().getLevelNum(), false);
}

void GameSaveManager::saveProgressForSlot(int slot, int level, bool completed)
{
    writeLevelEnd(slot, level, completed);
    saveToCloud();
}

void GameSaveManager::writeLevelEnd(int slot, int level, bool completed)
{
    const SaveStore::Batch batch;
    SingleLevelSaveFile record = updateSaveFileForLevel(level, completed);
    if (record.getBIsUnlocked()) {
        updateBestTimeForSlot(slot, level, Utilities::truncateToInt(record.getTimeTaken()));
        if (record.getTimeTaken() <= parTimeForLevel(level))
            record.setBDidFinishUnderParTime(true);
    }
    if (level == 10)
        saveAttackPoints();
    saveEnemies(level, record);
    ResourceUtil::writeObjectInFile(saveKey(SAVE_FILE_KEY, level), record);

    if (const Hero* hero = registry().getKivo()) {
        saveKivoLastPosition(hero->getLastPositionOnGround(), level);
        const int checkpoint = completed ? CHECKPOINT_NONE : hero->getCurrentCheckpointIndex();
        ResourceUtil::writeIntWithKey(saveKey(SAVE_CURRENT_CHECKPOINT_INDEX, level), checkpoint);
    }
}

void GameSaveManager::triggerAnalytics() const
{
    const Hero* hero = registry().getKivo();
    if (!hero)
        return;
    const int level = registry().getLevelNum();
    AnalyticManager::sharedInstance()->triggerEventAtLevel(
        level, shareOfFirefliesFound(level, retrieveSaveFileForLevel(level)),
        static_cast<float>(hero->getNumEnemiesKilled()), hero->getNumDeaths(),
        Utilities::truncateToInt(hero->getSecondsAlive()));
}

} // namespace kivo
