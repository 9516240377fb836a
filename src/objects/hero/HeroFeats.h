#pragma once

#include "engine/core/Ref.h"
#include "objects/hero/HeroTypes.h"

#include <array>

namespace kivo {

class Magnet;
class Node;

/// Watches what the hero does and awards the achievements that it earns. `now` is always the level's clock.
class HeroFeats final {
public:
    void start(int level, float now);

    /// Once a frame, before the hero moves.
    void update(float dt, HeroState state, bool held, bool alive);
    /// Ground or death ends a flight, and with it whatever had to be done in one.
    void endFlight();
    /// The level starts over.
    void interruptFlight();

    void snapped() { m_airStompedSpider = nullptr; }
    void addSnappedMagnet(const Magnet* magnet);
    void enteredCoil(float now);
    void leftCoil(float now);
    void enteredCannon() { m_launchedFromMagnet = false; }

    void stompedSpider(Node* spider, int livesBefore);
    void killedEnemy();
    void addProjectileTime(float now);
    void touchedWater(float now);
    void chasedByFireflies(int count);

private:
    void awardTimeFeats();

    int m_level = 0;
    float m_levelStartTime = 0;
    float m_coilRideStart = 0;
    float m_groundTimeTotal = 0;
    float m_airTimeTotal = 0;
    bool m_onGroundAchieved = false;
    bool m_onAirAchieved = false;
    /// Oldest first.
    std::array<float, 3> m_throwTimes = {-1, -1, -1};

    // The current flight
    float m_airTimeCurrent = 0;
    std::vector<const Magnet*> m_uniqueMagnets;
    Weak<Node> m_airStompedSpider;
    bool m_launchedFromMagnet = false;
};

} // namespace kivo
