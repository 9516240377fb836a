/*
 * Steers a particle's colour towards the middle colour, then the end colour, by resetting its rate
 * of change.
 */
#include "scene/effects/ParticleSystem.h"

namespace kivo {

void ParticleSystem::updateQuadWithParticle(Particle& particle)
{
    // With a life of 3 and a middle time of 1, the switch comes below 2 seconds left.
    const bool isPastMiddle = particle.timeToLive < settings().life.value - m_midColorTime;
    const ColorF target = isPastMiddle ? settings().endColor.value : m_midColor;
    const float seconds = isPastMiddle ? particle.timeToLive : m_midColorTime;
    if (seconds > 0)
        particle.colorPerSecond = (target - particle.color) / seconds;
}

} // namespace kivo
