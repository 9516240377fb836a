#pragma once

#include "progress/BaseSerialize.h"

#include <map>
#include <string>
#include <vector>

namespace kivo {

/// The progress in one level: a snapshot from which the level resumes.
class SingleLevelSaveFile final : public BaseSerialize {
public:
    /// From a flower's index, as decimal text, to the fireflies in it.
    using FlowerMap = std::map<std::string, int>;

    /// A record is whole from its construction.
    bool init() { return true; }

    int getNumFirefliesInLevel() const { return m_numFirefliesInLevel; }
    void setNumFirefliesInLevel(int count) { m_numFirefliesInLevel = count; }
    /// Those that the hero carries.
    int getNumFirefliesCollected() const { return m_numFirefliesCollected; }
    void setNumFirefliesCollected(int count) { m_numFirefliesCollected = count; }
    int getNumFirefliesDeposited() const { return m_numFirefliesDeposited; }
    void setNumFirefliesDeposited(int count) { m_numFirefliesDeposited = count; }
    int getPercentProgressInLevel() const { return m_percentProgressInLevel; }
    void setPercentProgressInLevel(int percent) { m_percentProgressInLevel = percent; }

    /// Whether the level has ever been completed.
    bool getBIsUnlocked() const { return m_bIsUnlocked; }
    void setBIsUnlocked(bool completed) { m_bIsUnlocked = completed; }
    bool getBLevelHasBoss() const { return m_bLevelHasBoss; }
    void setBLevelHasBoss(bool hasBoss) { m_bLevelHasBoss = hasBoss; }
    bool getBLevelBossDefeated() const { return m_bLevelBossDefeated; }
    void setBLevelBossDefeated(bool defeated) { m_bLevelBossDefeated = defeated; }
    /// Whether this record came from the save.
    bool getBIsLevelVisited() const { return m_bIsLevelVisited; }
    void setBIsLevelVisited(bool visited) { m_bIsLevelVisited = visited; }

    /// In seconds, across deaths and resumes.
    float getTimeTaken() const { return m_timeTaken; }
    void setTimeTaken(float seconds) { m_timeTaken = seconds; }
    int getNumDeaths() const { return m_numDeaths; }
    void setNumDeaths(int count) { m_numDeaths = count; }
    /// The one field that is not stored.
    bool getKivoFalled() const { return m_kivoFalled; }
    void setKivoFalled(bool fell) { m_kivoFalled = fell; }
    bool getBGotDamaged() const { return m_bGotDamaged; }
    void setBGotDamaged(bool damaged) { m_bGotDamaged = damaged; }
    bool getBDidMagnetAim() const { return m_bDidMagnetAim; }
    void setBDidMagnetAim(bool aimed) { m_bDidMagnetAim = aimed; }
    int getNumEnemiesKilled() const { return m_numEnemiesKilled; }
    void setNumEnemiesKilled(int count) { m_numEnemiesKilled = count; }
    bool getBDidKillAllEnemies() const { return m_bDidKillAllEnemies; }
    void setBDidKillAllEnemies(bool all) { m_bDidKillAllEnemies = all; }
    bool getBDidFinishUnderParTime() const { return m_bDidFinishUnderParTime; }
    void setBDidFinishUnderParTime(bool underPar) { m_bDidFinishUnderParTime = underPar; }

    /// The initial indices of the fireflies that are still loose.
    std::vector<int> getArrayIndexFireflies() const { return m_arrayIndexFireflies; }
    void setArrayIndexFireflies(std::vector<int> indices) { m_arrayIndexFireflies = std::move(indices); }
    FlowerMap getDictionaryFlower() const { return m_dictionaryFlower; }
    void setDictionaryFlower(FlowerMap flowers) { m_dictionaryFlower = std::move(flowers); }

    void Serialize(std::string_view key, SaveDocument& document) const override;
    void Deserialize(std::string_view key, const SaveDocument& document) override;

private:
    template <class Self, class Visitor>
    static void forEachStoredField(Self& self, Visitor visit);

    int m_numFirefliesInLevel = 0;
    int m_numFirefliesCollected = 0;
    int m_numFirefliesDeposited = 0;
    int m_percentProgressInLevel = 0;
    bool m_bIsUnlocked = false;
    bool m_bLevelHasBoss = false;
    bool m_bLevelBossDefeated = false;
    bool m_bIsLevelVisited = false;
    float m_timeTaken = 0;
    int m_numDeaths = 0;
    bool m_kivoFalled = false;
    bool m_bGotDamaged = false;
    bool m_bDidMagnetAim = false;
    int m_numEnemiesKilled = 0;
    bool m_bDidKillAllEnemies = false;
    bool m_bDidFinishUnderParTime = false;
    std::vector<int> m_arrayIndexFireflies;
    FlowerMap m_dictionaryFlower;
};

} // namespace kivo
