#pragma once

#include "frame/SpriteManager.h"
#include "scene/levels/LevelAdjustments.h"

#include <span>

namespace kivo {

class Coil;
class CoilData;
class LevelExit;
class Magnet;
class MagnetData;
class Propulsor;
class WallPolygonData;

constexpr Point fromLevelUnits(Point units)
{
    return units * LEVELSCALEFACTOR;
}

/// A magnet that no level file lists. In level units and seconds.
struct ExtraMagnet {
    Point at;
    float polarity;
    bool isTimed = false;
    float onDuration = 5;
    float offDuration = 5;
    float tangentForce = 10;
};

/// The edits from which the levels' adjustments are made. Positions are in level units.
///
/// Objects are picked by their index at that moment: a removal moves the later ones down. If there is no such object,
/// or it is of another kind, the log says so and the look-up gives null, which every edit accepts and ignores.
class LevelEditor final {
public:
    LevelEditor(GameLayer& scene, int level) : m_scene(scene), m_level(level) {}

    GameLayer& scene() const { return m_scene; }
    SpriteManager& registry() const { return m_registry; }
    LevelAdditions& additions() { return m_additions; }

    /// `kind` names what is looked for in the log.
    template <class T = Node>
    T* find(const NodeList& list, int index, const char* kind) const
    {
        T* found = list.at<T>(index);
        if (!found)
            reportLack(kind, index);
        return found;
    }
    template <class T = Node>
    T* find(std::string_view listKey, int index, const char* kind) const
    {
        return find<T>(m_registry.arraySpriteWithKey(listKey), index, kind);
    }
    void reportLack(const char* kind, int index) const;

    // These count among all the polarized objects...
    Node* polarized(int index) const;
    Magnet* magnet(int index) const;
    Coil* coil(int index) const;
    MagnetData* magnetData(int index) const;
    CoilData* coilData(int index) const;
    // ...and these among their own kind.
    Propulsor* cannon(int index) const;
    WallPolygonData* wall(int index) const;
    LevelExit* exit() const;

    static void move(Node* object, Point to);
    /// Out of the scene and off every list. It dies with this frame, which also frees any mover or door bound to it.
    void remove(Node* object) const;
    /// Stops a cannon's turning and points it, counter-clockwise from straight up.
    void aimCannon(int index, float radians) const;
    /// Makes the wall collide as this ring; its own points stay.
    void reshapeWall(int index, std::span<const Point> ring) const;

    /// They are listed as magnets but not as polarized objects, so they shift no index.
    void addMagnets(std::span<const ExtraMagnet> magnets) const;
    /// It becomes checkpoint 0.
    void addCheckpoint(Point at, float degrees = 0) const;
    ParticleEmitter* addWeather(ParticleEmitter* weather) const;

private:
    GameLayer& m_scene;
    SpriteManager& m_registry = *SpriteManager::sharedInstance();
    int m_level;
    LevelAdditions m_additions;
};

void adjustLevel1(LevelEditor& level);
void adjustLevel2(LevelEditor& level);
void adjustLevel3(LevelEditor& level);
void adjustLevel4(LevelEditor& level);
void adjustLevel5(LevelEditor& level);
void adjustLevel6(LevelEditor& level);
void adjustLevel7(LevelEditor& level);
void adjustLevel8(LevelEditor& level);
void adjustLevel9(LevelEditor& level);
void adjustLevel10(LevelEditor& level);

} // namespace kivo
