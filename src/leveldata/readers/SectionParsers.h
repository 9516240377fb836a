#pragma once

#include "leveldata/GameLevelObjects.h"
#include "leveldata/readers/ParserProtocolX.h"

// The readers of a level file's eleven sections, in the order of the file.

namespace kivo {

/// Layers of scenery, then the name of the highlight image.
class BackgroundDataParser final : public ParserProtocolX {
public:
    const Records<BackgroundData>& getArrayBackgroundLevelData() const { return m_backgrounds; }
    const Records<Object>& getArrayBackgroundWorldData() const { return m_worldBackgrounds; }
    const std::string& getBackgroundHighlightName() const { return m_highlightName; }

    void removeAllObjectInBackgroundLevelData() { m_backgrounds.clear(); }
    void removeAllObjectInBackgroundWorldData() { m_worldBackgrounds.clear(); }
    void removeAllData();

private:
    void read(LineCursor& in) override;

    Records<BackgroundData> m_backgrounds;
    Records<Object> m_worldBackgrounds;
    std::string m_highlightName;
};

/// Magnets, coils, polygons, cannons and bridges.
class PolarizedObjectDataParser final : public ParserProtocolX {
public:
    PolarizedObjectData* getPolarizedObjectData() const { return m_objects; }

private:
    void read(LineCursor& in) override;

    Ref<PolarizedObjectData> m_objects = makeRef<PolarizedObjectData>();
};

/// Exits.
class LevelExitDataParser final : public ParserProtocolX {
public:
    const Records<LevelExitData>& getArrayLevelExits() const { return m_exits; }

private:
    void read(LineCursor& in) override;

    Records<LevelExitData> m_exits;
};

/// Walls, creatures, flowers, checkpoints and ornaments.
class KivoGameObjectDataParser final : public ParserProtocolX {
public:
    KivoGameObjectData* getKivoGameObjectData() const { return m_objects; }

private:
    void read(LineCursor& in) override;

    Ref<KivoGameObjectData> m_objects = makeRef<KivoGameObjectData>();
};

/// Enemies.
class EnemyDataParser final : public ParserProtocolX {
public:
    EnemyData* getEnemyData() const { return m_enemies; }

private:
    void read(LineCursor& in) override;

    Ref<EnemyData> m_enemies = makeRef<EnemyData>();
};

/// Lighted objects, which are only passed over.
class LightedObjectsParser final : public ParserProtocolX {
public:
    const Records<LightedObjectData>& getArrayLightedObject() const { return m_none; }

private:
    void read(LineCursor& in) override;

    Records<LightedObjectData> m_none;
};

/// Movers.
class MoveControllerDataParser final : public ParserProtocolX {
public:
    MoveControllerData* getMoveControllerData() const { return m_movers; }

private:
    void read(LineCursor& in) override;

    Ref<MoveControllerData> m_movers = makeRef<MoveControllerData>();
};

/// Grate doors and magnet groups.
class MechanicalObjectDataParser final : public ParserProtocolX {
public:
    MechanicalObjectData* getMechanicalObjectData() const { return m_objects; }

private:
    void read(LineCursor& in) override;

    Ref<MechanicalObjectData> m_objects = makeRef<MechanicalObjectData>();
};

/// Particle emitters.
class ParticleDataParser final : public ParserProtocolX {
public:
    const Records<ParticleData>& getArrayParticles() const { return m_emitters; }

private:
    void read(LineCursor& in) override;

    Records<ParticleData> m_emitters;
};

/// The wind: always four lines.
class WindDataParser final : public ParserProtocolX {
public:
    WindData* getWindData() const { return m_wind; }

private:
    void read(LineCursor& in) override;

    Ref<WindData> m_wind = makeRef<WindData>();
};

/// Fireflies, in the order in which the save file numbers them.
class FireflyDataParser final : public ParserProtocolX {
public:
    const Records<FireflyData>& getArrayFirefly() const { return m_fireflies; }

private:
    void read(LineCursor& in) override;

    Records<FireflyData> m_fireflies;
};

} // namespace kivo
