/*
 * Declares one reader per section and keeps what each has found. A reader is made with the lines
 * of the file, then parseDataWithCurrentIndex runs its private read, and the getters give the
 * result. The index returned is where the next reader has to start, so the readers must run in
 * file order. Reading adds to what is already there; initWithRawData assigns a blank reader first,
 * which drops earlier results. Some readers keep plain lists, others a data object made along with
 * the reader.
 */
#pragma once

#include "leveldata/GameLevelObjects.h"
#include "leveldata/readers/ParserProtocolX.h"

// The readers of a level file's eleven sections, in the order of the file.

namespace kivo {

/// Layers of scenery, then the name of the highlight image.
class BackgroundDataParser final : public SectionParser<BackgroundDataParser> {
public:
    const Records<BackgroundData>& getArrayBackgroundLevelData() const { return m_backgrounds; }
    void setArrayBackgroundLevelData(Records<BackgroundData> records) { m_backgrounds = std::move(records); }
    // read fills only the level list; these come from the setter alone.
    const Records<Object>& getArrayBackgroundWorldData() const { return m_worldBackgrounds; }
    void setArrayBackgroundWorldData(Records<Object> records) { m_worldBackgrounds = std::move(records); }
    const std::string& getBackgroundHighlightName() const { return m_highlightName; }
    void setBackgroundHighlightName(std::string name) { m_highlightName = std::move(name); }
    Lines getrawData() const { return getRawData(); }
    // Swaps the lines but keeps the records and the highlight name, unlike initWithRawData.
    void setrawData(Lines lines) { setRawData(lines); }

    void removeAllObjectInBackgroundLevelData() { m_backgrounds.clear(); }
    void removeAllObjectInBackgroundWorldData() { m_worldBackgrounds.clear(); }
    // Leaves the highlight name and the lines in place.
    void removeAllData();

private:
    void read(LineCursor& in) override;

    Records<BackgroundData> m_backgrounds;
    Records<Object> m_worldBackgrounds;
    std::string m_highlightName;
};

/// Magnets, coils, polygons, cannons and bridges.
class PolarizedObjectDataParser final : public SectionParser<PolarizedObjectDataParser> {
public:
    PolarizedObjectData* getPolarizedObjectData() const { return m_objects; }
    // read writes through this pointer, so it must not be null when a section is parsed
    // afterwards.
    void setPolarizedObjectData(PolarizedObjectData* data) { m_objects = data; }
    /// The reader leaves this list empty.
    const Records<Object>& getArrayPolarizedGameObjects() const { return m_gameObjects; }
    void setArrayPolarizedGameObjects(Records<Object> objects) { m_gameObjects = std::move(objects); }

private:
    void read(LineCursor& in) override;

    // A reset through initWithRawData puts a new object here, so fetch the pointer again after it.
    Ref<PolarizedObjectData> m_objects = makeRef<PolarizedObjectData>();
    Records<Object> m_gameObjects;
};

/// Exits.
class LevelExitDataParser final : public SectionParser<LevelExitDataParser> {
public:
    // Refers to the reader's own list, so copy it if it must outlast the reader or a reset.
    const Records<LevelExitData>& getArrayLevelExits() const { return m_exits; }
    void setArrayLevelExits(Records<LevelExitData> records) { m_exits = std::move(records); }

private:
    void read(LineCursor& in) override;

    Records<LevelExitData> m_exits;
};

/// Walls, creatures, flowers, checkpoints and ornaments.
class KivoGameObjectDataParser final : public SectionParser<KivoGameObjectDataParser> {
public:
    KivoGameObjectData* getKivoGameObjectData() const { return m_objects; }
    void setKivoGameObjectData(KivoGameObjectData* data) { m_objects = data; }

private:
    void read(LineCursor& in) override;

    // Has a list for each kind of object; the order of the file is kept only within a kind.
    Ref<KivoGameObjectData> m_objects = makeRef<KivoGameObjectData>();
};

/// Enemies.
class EnemyDataParser final : public SectionParser<EnemyDataParser> {
public:
    EnemyData* getEnemyData() const { return m_enemies; }
    void setEnemyData(EnemyData* data) { m_enemies = data; }

private:
    void read(LineCursor& in) override;

    // One list for all four kinds, in file order. The records are of derived classes, and each
    // stores its type number.
    Ref<EnemyData> m_enemies = makeRef<EnemyData>();
};

/// Lighted objects, which are only passed over.
class LightedObjectsParser final : public SectionParser<LightedObjectsParser> {
public:
    const Records<LightedObjectData>& getArrayLightedObject() const { return m_none; }
    void setArrayLightedObject(Records<LightedObjectData> records) { m_none = std::move(records); }

private:
    void read(LineCursor& in) override;

    // Stays empty unless set from outside, since read only moves the cursor past the section.
    Records<LightedObjectData> m_none;
};

/// Movers.
class MoveControllerDataParser final : public SectionParser<MoveControllerDataParser> {
public:
    MoveControllerData* getMoveControllerData() const { return m_movers; }
    void setMoveControllerData(MoveControllerData* data) { m_movers = data; }

private:
    void read(LineCursor& in) override;

    // The three kinds of mover share one list in file order, so a mover's place there doesn't
    // depend on its kind.
    Ref<MoveControllerData> m_movers = makeRef<MoveControllerData>();
};

/// Grate doors and magnet groups.
class MechanicalObjectDataParser final : public SectionParser<MechanicalObjectDataParser> {
public:
    MechanicalObjectData* getMechanicalObjectData() const { return m_objects; }
    void setMechanicalObjectData(MechanicalObjectData* data) { m_objects = data; }

private:
    void read(LineCursor& in) override;

    Ref<MechanicalObjectData> m_objects = makeRef<MechanicalObjectData>();
};

/// Particle emitters.
class ParticleDataParser final : public SectionParser<ParticleDataParser> {
public:
    const Records<ParticleData>& getArrayParticles() const { return m_emitters; }
    void setArrayParticles(Records<ParticleData> records) { m_emitters = std::move(records); }

private:
    void read(LineCursor& in) override;

    Records<ParticleData> m_emitters;
};

/// The wind: always four lines.
class WindDataParser final : public SectionParser<WindDataParser> {
public:
    WindData* getWindData() const { return m_wind; }
    void setWindData(WindData* data) { m_wind = data; }

private:
    void read(LineCursor& in) override;

    // Made in advance, so before any parsing the getter gives a wind of zeros and not null.
    Ref<WindData> m_wind = makeRef<WindData>();
};

/// Fireflies, in the order in which the save file numbers them.
class FireflyDataParser final : public SectionParser<FireflyDataParser> {
public:
    const Records<FireflyData>& getArrayFirefly() const { return m_fireflies; }
    void setArrayFirefly(Records<FireflyData> records) { m_fireflies = std::move(records); }

private:
    void read(LineCursor& in) override;

    // Entries are appended in turn and none is left out, so a firefly's index here is its place in
    // the file, counted from 0.
    Records<FireflyData> m_fireflies;
};

} // namespace kivo
