/*
 * Simulates particles on the CPU and draws each as a textured quad. Every update drops the
 * particles whose life runs out, emits new ones while active, then moves the survivors. A particle
 * gets its random values and its rates of change at birth, so later changes to those settings
 * affect only newborns, while mode, gravity and space are read afresh on use. Birthplace and
 * offset are kept apart, which lets drawing hold the birthplace in the chosen space while the
 * offset follows the emitter's present transform.
 */
#include "engine/nodes/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace kivo {

namespace {

/// After the objects that carry emitters have moved.
constexpr int UPDATE_PRIORITY = 1;
/// Stands in for a life of zero or less, which rates are divided by.
constexpr float SHORTEST_LIFE = 1e-6f;

// A value of 10 with a variance of 2 gives 8 to 12. Without variance no random number is used up.
float spread(float value, float variance)
{
    return variance == 0 ? value : value + variance * Random::shared().signedUnit();
}

float roll(Varied<float> varied)
{
    return spread(varied.value, varied.variance);
}

// Each channel draws its own number and is clamped by itself, so variance can shift the hue as
// well as the brightness.
ColorF roll(const Varied<ColorF>& varied)
{
    const auto channel = [&](float ColorF::*which) {
        return std::clamp(spread(varied.value.*which, varied.variance.*which), 0.0f, 1.0f);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

/// Where a size or radius that begins at `start` ends.
float rollEnd(Varied<float> end, float start)
{
    // The marker is compared before any variance is applied, so the variance of such an end value
    // is ignored.
    return end.value == ParticleSettings::SAME_AS_START ? start : roll(end);
}

// Channels are limited first because converting an out-of-range float to a byte is undefined. The
// fraction is cut off: 0.5 becomes 127.
Color4 toBytes(ColorF color)
{
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

ParticleSettings ParticleSettings::explosion()
{
    // Life, sizes, speed and duration stay zero for the caller to fill in.
    return {.emissionRate = 1000, .angle = {0, 180}, .space = ParticleSpace::Relative};
}

ParticleSettings ParticleSettings::galaxy()
{
    return explosion();
}

ParticleEmitter* ParticleEmitter::create(int totalParticles, const ParticleSettings& settings, Texture* texture)
{
    // Settings and texture arrive after the init call, so an override of initWithTotalParticles
    // can't read them yet.
    auto* emitter = make<ParticleEmitter>(&ParticleEmitter::initWithTotalParticles, totalParticles);
    emitter->m_settings = settings;
    emitter->m_texture = texture;
    return emitter;
}

bool ParticleEmitter::initWithTotalParticles(int totalParticles)
{
    setTotalParticles(totalParticles);
    return true;
}

void ParticleEmitter::setTotalParticles(int totalParticles)
{
    // A negative count becomes zero. Shrinking drops particles from the end of the list at once,
    // and reserving here spares emit any reallocation.
    m_capacity = static_cast<std::size_t>(std::max(totalParticles, 0));
    m_particles.resize(std::min(m_particles.size(), m_capacity));
    m_particles.reserve(m_capacity);
}

void ParticleEmitter::stopSystem()
{
    m_active = false;
    // Otherwise a later windDown, which leaves this count alone, would start with particles owed
    // from before.
    m_particlesDue = 0;
}

void ParticleEmitter::resetSystem()
{
    m_active = true;
    m_windingDown = false;
    m_elapsed = 0;
    m_particlesDue = 0;
    m_particles.clear();
}

void ParticleEmitter::windDown(float seconds)
{
    m_active = true;
    m_windingDown = true;
    // This replaces the duration in the settings themselves; resetSystem does not bring the
    // earlier one back.
    m_settings.duration = seconds;
    m_elapsed = 0;
}

void ParticleEmitter::onEnter()
{
    Node::onEnter();
    scheduleUpdate(UPDATE_PRIORITY);
}

void ParticleEmitter::update(float dt)
{
    // Those that end in this step make room first, so that a full emitter can replace them without a blank frame.
    const auto endsNow = [dt](const Particle& particle) { return particle.timeToLive <= dt; };
    std::erase_if(m_particles, endsNow);
    if (m_active) {
        emit(dt);
        // Newborns whose life fits within this step go at once. Whatever remains outlives dt, so
        // timeToLive stays above zero after the subtraction below.
        std::erase_if(m_particles, endsNow);
    }

    for (Particle& particle : m_particles) {
        particle.timeToLive -= dt;
        advance(particle, dt);
        updateQuadWithParticle(particle);
    }

    if (m_settings.removeWhenFinished && !m_active && m_particles.empty())
        removeFromParent();
}

/// Emits before it looks at the duration, so that a burst shorter than a frame still shows.
void ParticleEmitter::emit(float dt)
{
    // The debt is capped at the free room, so a full emitter doesn't save up a burst. At 1000 a
    // second and a dt of 0.02, 20 fall due, but with room for 5 only 5 are kept. An infinite rate
    // fills the room, and with a dt of zero it gives NaN, which fails the test.
    if (const float more = m_settings.emissionRate * dt; more > 0)
        m_particlesDue = std::min(m_particlesDue + more, static_cast<float>(m_capacity - m_particles.size()));
    if (m_particlesDue >= 1) {
        const Point birthplace = transformToParticleSpace().origin;
        for (; m_particlesDue >= 1 && m_particles.size() < m_capacity; m_particlesDue -= 1)
            m_particles.push_back(newParticle(birthplace));
    }

    m_elapsed += dt;
    if (m_settings.duration != ParticleSettings::ENDLESS && m_elapsed > m_settings.duration)
        stopSystem();
}

Particle ParticleEmitter::newParticle(Point birthplace) const
{
    const ParticleSettings& settings = m_settings;
    // While winding down, a newborn lives at least for the time left: with a duration of 2 and 0.5
    // elapsed, 1.5 seconds.
    const float rest = m_windingDown ? settings.duration - m_elapsed : 0;
    const float life = std::max({roll(settings.life), rest, SHORTEST_LIFE});

    Particle particle;
    particle.timeToLive = life;
    particle.birthplace = birthplace;
    particle.offset = {spread(0, settings.positionVariance.x), spread(0, settings.positionVariance.y)};
    particle.color = roll(settings.startColor);
    particle.colorPerSecond = (roll(settings.endColor) - particle.color) / life;
    particle.size = std::max(roll(settings.startSize), 0.0f);
    // Rates are the whole change divided by the life: from size 10 to 4 over 2 seconds is -3 a
    // second.
    particle.sizePerSecond = (std::max(rollEnd(settings.endSize, particle.size), 0.0f) - particle.size) / life;
    particle.spin = roll(settings.startSpin);
    particle.spinPerSecond = (roll(settings.endSpin) - particle.spin) / life;
    particle.angle = toRadians(roll(settings.angle));

    if (settings.mode == EmitterMode::Gravity) {
        particle.velocity = Point::fromAngle(particle.angle) * roll(settings.speed);
        particle.radialAcceleration = roll(settings.radialAcceleration);
        particle.tangentialAcceleration = roll(settings.tangentialAcceleration);
    } else {
        particle.radius = roll(settings.startRadius);
        particle.radiusPerSecond = (rollEnd(settings.endRadius, particle.radius) - particle.radius) / life;
        particle.anglePerSecond = toRadians(roll(settings.rotationPerSecond));
    }
    return particle;
}

void ParticleEmitter::advance(Particle& particle, float dt) const
{
    if (m_settings.mode == EmitterMode::Gravity) {
        Point acceleration = m_settings.gravity;
        if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
            // Radial and tangential pulls are measured from the birthplace, not from where the
            // emitter is now.
            const Point outward = particle.offset.normalized();
            acceleration +=
                outward * particle.radialAcceleration + outward.perpendicular() * particle.tangentialAcceleration;
        }
        // Velocity changes first and the new one moves the particle. From rest, a gravity of -10
        // and a dt of 0.1 give a velocity of -1 and a move of -0.1.
        particle.velocity += acceleration * dt;
        particle.offset += particle.velocity * dt;
    } else {
        particle.angle += particle.anglePerSecond * dt;
        particle.radius += particle.radiusPerSecond * dt;
        // The offset is worked out anew from angle and radius, so nothing accumulates in it.
        particle.offset = Point::fromAngle(particle.angle) * particle.radius;
    }
    particle.color = particle.color + particle.colorPerSecond * dt;
    particle.size = std::max(particle.size + particle.sizePerSecond * dt, 0.0f);
    particle.spin += particle.spinPerSecond * dt;
}

Transform ParticleEmitter::transformToParticleSpace() const
{
    switch (m_settings.space) {
    case ParticleSpace::Free: return transformToWorld();
    case ParticleSpace::Relative: return transformToParent();
    case ParticleSpace::Grouped: break;
    }
    return {};
}

void ParticleEmitter::draw()
{
    if (!m_texture || m_particles.empty())
        return;

    Renderer& renderer = Renderer::shared();
    const Transform toTarget = renderer.transform();
    // Takes a birthplace from the particles' space back into the emitter's present one, then on to
    // the target. When the emitter moves, its inverse cancels the motion and the birthplace stays
    // put.
    const Transform birthplaceToTarget = toTarget * transformToParticleSpace().inverted();
    // Any other source factor is taken to bring in the alpha by itself.
    const bool premultiply = m_settings.blend.source == BlendFactor::One;

    for (const Particle& particle : m_particles) {
        const Point center = birthplaceToTarget.apply(particle.birthplace) + toTarget.applyToVector(particle.offset);
        // Spin is in degrees and turns clockwise, hence the minus sign.
        const Point heading = particle.spin == 0 ? Point{1, 0} : Point::fromAngle(-toRadians(particle.spin));
        const Point right = toTarget.applyToVector(heading * (particle.size / 2));
        const Point up = toTarget.applyToVector(heading.perpendicular() * (particle.size / 2));
        const Color4 color = premultiply ? toBytes(particle.color).premultiplied() : toBytes(particle.color);
        // Corners run from lower left counter-clockwise. The lower ones have v = 1 because a
        // texture's first row is its top.
        renderer.drawQuad({{{center - right - up, {0, 1}, color},
                            {center + right - up, {1, 1}, color},
                            {center + right + up, {1, 0}, color},
                            {center - right + up, {0, 0}, color}}},
                          m_texture, m_settings.blend);
    }
}

} // namespace kivo
