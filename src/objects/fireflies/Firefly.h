#pragma once

#include "frame/NodePauseResume.h"

#include <string>
#include <string_view>

namespace kivo {

class Fireflies;
class FireflyData;
class Sprite;

/// The collectible: it hovers until the hero comes near, then chases it and is collected on contact.
class Firefly final : public NodePauseResume {
public:
    /// The index of a firefly that is not on the level's list of those still to be collected.
    static constexpr int NO_INDEX = -1;

    static Firefly* create(FireflyData* data) { return make<Firefly>(&Firefly::initWithGameData, data); }
    static Firefly* create(Point position) { return make<Firefly>(&Firefly::initDefaultFireflyWithPosition, position); }
    static ActionRef getRandomizedFlyAroundAction();

    bool initWithGameData(FireflyData* data);
    bool initDefaultFireflyWithPosition(Point position);

    /// Sets the state to "chase" and starts the timer that flies it to the hero.
    void startChase();
    /// One step of the chase. It runs as a timer, so after the hero has moved.
    void update(float dt) override;
    /// Collects it on the spot, without sound or sparkle.
    void makeCollected();
    /// Takes it out of the scene and off every list; it may be destroyed on return.
    void removeSelfFromParent();
    void detachSpritesAndActions();

    const std::string& getcurrentState() const { return m_currentState; }
    void setcurrentState(std::string_view state) { m_currentState = state; }
    FireflyData* getfireflyData() const { return m_fireflyData; }
    void setfireflyData(Ref<FireflyData> data) { m_fireflyData = std::move(data); }
    int getinitialIndex() const { return m_initialIndex; }
    void setinitialIndex(int index) { m_initialIndex = index; }
    Fireflies* getfirefliesReference() const { return m_firefliesReference; }
    void setfirefliesReference(Weak<Fireflies> fireflies) { m_firefliesReference = std::move(fireflies); }

private:
    void initAnimations(Size size);
    void flyTowards(Point target, float dt);

    Ref<Sprite> m_sprite;
    float m_speedFactor = 1;
    std::string m_currentState;
    Weak<Fireflies> m_firefliesReference;
    Ref<FireflyData> m_fireflyData;
    int m_initialIndex = NO_INDEX;
};

} // namespace kivo
