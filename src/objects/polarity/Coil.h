#pragma once

#include "frame/PauseableObjectProtocol.h"
#include "objects/polarity/GamePolarized.h"

namespace kivo {

class CoilData;
class ParticleSystem;

/// A path that carries the hero. With a polarity it is a rail, which the hero catches and which pulls it along at a
/// steady speed. Without, it is a slide, which catches a fast hero by itself and lets it run downhill.
class Coil final : public GamePolarized, public PauseableObjectProtocol {
public:
    static Coil* create(CoilData* data) { return make<Coil>(&Coil::initWithGameData, data); }

    bool initWithGameData(CoilData* data);
    void update(float dt) override;

    CoilData* getCoilData() const { return m_coilData; }
    void setCoilData(CoilData* data);
    int getPointCount() const;
    /// Relative to the coil.
    Point pointIndex(int index) const;
    Point pointInLevel(int index) const { return getPosition() + pointIndex(index); }

    /// The hero heads for the point at `targetIndex`.
    void setSnapObject(Hero* hero, int targetIndex);
    Point unSnappedObj() override;

    /// The least speed with which the hero leaves the end of an open slide.
    float getSlideReleaseSpeedMin() const { return m_slideReleaseSpeedMin; }
    void setSlideReleaseSpeedMin(float speed) { m_slideReleaseSpeedMin = speed; }

    /// The stream of sparks that shows a rail; null for a slide.
    ParticleSystem* getParticleLine() const { return m_particleLine; }
    void disposeParticle();

    void startUpdate();
    void stopUpdate();
    bool getBIsUpdating() const { return m_isUpdating; }
    void setBIsUpdating(bool updating) { m_isUpdating = updating; }

private:
    void updateRail(float dt);
    void pullAlongRail(Hero& hero, float dt);
    Point railDirection(Point toTarget) const;
    float railSpeed(float distanceToTarget) const;
    /// From the point before; before the first comes the last.
    Point segmentTo(int index) const;
    void updateSlide(float dt);
    void carryDownSlide(Hero& hero, float dt);
    void tryToCatch(Hero& hero);
    /// False at the end of an open path.
    bool advanceTarget();

    void initParticle();
    void moveParticleLine(float dt);

    Ref<CoilData> m_coilData;
    int m_targetIndex = 0;
    float m_slideSpeed = 0;
    float m_slideReleaseSpeedMin = 0;
    Ref<ParticleSystem> m_particleLine;
    int m_emitterTargetIndex = 0;
    bool m_isUpdating = true;
};

} // namespace kivo
