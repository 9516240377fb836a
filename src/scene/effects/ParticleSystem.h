#pragma once

#include "engine/nodes/ParticleEmitter.h"

namespace kivo {

/// An emitter whose particles pass through a middle colour between their start and end colours.
class ParticleSystem final : public ParticleEmitter {
public:
    static ParticleSystem* create(int totalParticles)
    {
        return make<ParticleSystem>(&ParticleSystem::initWithTotalParticles, totalParticles);
    }

    ColorF getMidColor() const { return m_midColor; }
    void setMidColor(ColorF color) { m_midColor = color; }
    /// For how many seconds a particle heads for the middle colour.
    float getMidColorTime() const { return m_midColorTime; }
    void setMidColorTime(float seconds) { m_midColorTime = seconds; }

    void updateQuadWithParticle(Particle& particle) override;

private:
    ColorF m_midColor;
    float m_midColorTime = 0;
};

} // namespace kivo
