// How the records look in the save file. Players' saves hold these member names: never change one.

#include "frame/util/Utilities.h"
#include "progress/BossFireflies.h"
#include "progress/KivoPosition.h"
#include "progress/OptionsSaveFile.h"
#include "progress/SingleLevelSaveFile.h"
#include "progress/store/SaveDocument.h"

namespace kivo {
namespace {

/// Visits the fields of a record to fill them; what is missing becomes zero, false or empty.
struct FieldReader {
    JsonView object;

    void operator()(const char* name, int& field) const { field = object[name].asInt(); }
    void operator()(const char* name, bool& field) const { field = object[name].asBool(); }
    void operator()(const char* name, float& field) const { field = object[name].asFloat(); }
    void operator()(const char* name, std::vector<int>& field) const { field = object[name].asInts(); }

    void operator()(const char* name, SingleLevelSaveFile::FlowerMap& flowers) const
    {
        const std::vector<JsonView> indices = object[name]["dictkey"].elements();
        const std::vector<JsonView> counts = object[name]["dictvalue"].elements();
        flowers.clear();
        for (std::size_t i = 0; i < std::min(indices.size(), counts.size()); ++i) {
            if (indices[i].isInt() && counts[i].isInt())
                flowers.emplace(std::to_string(indices[i].asInt()), counts[i].asInt());
        }
    }
};

struct FieldWriter {
    JsonObject object;

    void operator()(const char* name, const auto& field) { object.set(name, field); }

    void operator()(const char* name, const SingleLevelSaveFile::FlowerMap& flowers)
    {
        std::vector<int> indices;
        std::vector<int> counts;
        for (const auto& [index, count] : flowers) {
            indices.push_back(Utilities::stringToInt(index));
            counts.push_back(count);
        }
        JsonObject map = object.setObject(name);
        map.set("dictkey", indices);
        map.set("dictvalue", counts);
    }
};

} // namespace

template <class Self, class Visitor>
void SingleLevelSaveFile::forEachStoredField(Self& self, Visitor visit)
{
    visit("m_numFirefliesInLevel", self.m_numFirefliesInLevel);
    visit("m_numFirefliesCollected", self.m_numFirefliesCollected);
    visit("m_numFirefliesDeposited", self.m_numFirefliesDeposited);
    visit("m_percentProgressInLevel", self.m_percentProgressInLevel);
    visit("m_bIsUnlocked", self.m_bIsUnlocked);
    visit("m_bLevelHasBoss", self.m_bLevelHasBoss);
    visit("m_bLevelBossDefeated", self.m_bLevelBossDefeated);
    visit("m_bIsLevelVisited", self.m_bIsLevelVisited);
    visit("m_timeTaken", self.m_timeTaken);
    visit("m_numDeaths", self.m_numDeaths);
    visit("m_bGotDamaged", self.m_bGotDamaged);
    visit("m_bDidMagnetAim", self.m_bDidMagnetAim);
    visit("m_numEnemiesKilled", self.m_numEnemiesKilled);
    visit("m_bDidKillAllEnemies", self.m_bDidKillAllEnemies);
    visit("m_bDidFinishUnderParTime", self.m_bDidFinishUnderParTime);
    visit("m_arrayIndexFireflies", self.m_arrayIndexFireflies);
    visit("m_dictionaryFlower", self.m_dictionaryFlower);
}

void SingleLevelSaveFile::Serialize(std::string_view key, SaveDocument& document) const
{
    forEachStoredField(*this, FieldWriter{document.root().setObject(key)});
}

void SingleLevelSaveFile::Deserialize(std::string_view key, const SaveDocument& document)
{
    if (document[key]["m_numFirefliesInLevel"].exists())
        forEachStoredField(*this, FieldReader{document[key]});
}

template <class Self, class Visitor>
void OptionsSaveFile::forEachStoredField(Self& self, Visitor visit)
{
    visit("m_numSfxVolume", self.m_numSfxVolume);
    visit("m_numBgmVolume", self.m_numBgmVolume);
    visit("m_bIsJoystickFixed", self.m_bIsJoystickFixed);
    visit("m_bIsControlSchemeLeftMovement", self.m_bIsControlSchemeLeftMovement);
}

void OptionsSaveFile::Serialize(std::string_view key, SaveDocument& document) const
{
    forEachStoredField(*this, FieldWriter{document.root().setObject(key)});
}

void OptionsSaveFile::Deserialize(std::string_view key, const SaveDocument& document)
{
    if (document[key]["m_numSfxVolume"].isInt())
        forEachStoredField(*this, FieldReader{document[key]});
    else
        initWithDefaultValues();
}

void KivoPosition::Serialize(std::string_view key, SaveDocument& document) const
{
    JsonObject object = document.root().setObject(key);
    object.set("x", x);
    object.set("y", y);
}

void KivoPosition::Deserialize(std::string_view key, const SaveDocument& document)
{
    const JsonView object = document[key];
    if (object.isObject() && !object["x"].isNumber())
        return;
    x = object["x"].asFloat();
    y = object["y"].asFloat();
}

void BossFireflies::Serialize(std::string_view key, SaveDocument& document) const
{
    std::vector<float> xs;
    std::vector<float> ys;
    for (const Point position : positions) {
        xs.push_back(position.x);
        ys.push_back(position.y);
    }
    JsonObject object = document.root().setObject(key);
    object.set("arrayX", xs);
    object.set("arrayY", ys);
}

void BossFireflies::Deserialize(std::string_view key, const SaveDocument& document)
{
    const std::vector<JsonView> xs = document[key]["arrayX"].elements();
    const std::vector<JsonView> ys = document[key]["arrayY"].elements();
    positions.clear();
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
        if (xs[i].isNumber() && ys[i].isNumber())
            positions.push_back({xs[i].asFloat(), ys[i].asFloat()});
    }
}

} // namespace kivo
