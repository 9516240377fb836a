#pragma once

#include "engine/core/Color.h"
#include "engine/nodes/Node.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace kivo {

/// Each particle draws its own value, evenly, from `value` plus or minus `variance`.
template <class T>
struct Varied {
    T value = {};
    T variance = {};
};

enum class EmitterMode { Gravity, Radius };

/// The space in which particles, once born, stay put.
enum class ParticleSpace {
    Free,     ///< The world's.
    Relative, ///< The parent's: a moving emitter leaves a trail that scrolls with the level.
    Grouped,  ///< The emitter's own.
};

/// Everything that shapes an effect. Times are seconds, angles degrees, sizes the side of the quad.
struct ParticleSettings {
    static constexpr float ENDLESS = -1;
    static constexpr float SAME_AS_START = -1;

    float duration = 0;
    /// Particles a second; may be infinite.
    float emissionRate = 0;
    Varied<float> life = {};
    /// Counter-clockwise: 90 is up.
    Varied<float> angle = {};
    Point positionVariance = {};
    Varied<float> startSize = {};
    Varied<float> endSize = {};
    Varied<float> startSpin = {};
    Varied<float> endSpin = {};
    Varied<ColorF> startColor = {};
    Varied<ColorF> endColor = {};

    EmitterMode mode = EmitterMode::Gravity;
    // Gravity mode
    Point gravity = {};
    Varied<float> speed = {};
    Varied<float> radialAcceleration = {};
    Varied<float> tangentialAcceleration = {};
    // Radius mode
    Varied<float> startRadius = {};
    Varied<float> endRadius = {};
    Varied<float> rotationPerSecond = {};

    /// "Additive" is BLEND_ADD_BY_ALPHA.
    BlendFunc blend = BLEND_NORMAL;
    ParticleSpace space = ParticleSpace::Free;
    bool removeWhenFinished = false;

    /// Starting points for bursts and swirls: all round, 1000 particles a second, relative.
    static ParticleSettings explosion();
    static ParticleSettings galaxy();
};

struct Particle {
    /// Where the emitter was at the birth, in the particles' space.
    Point birthplace;
    Point offset;
    ColorF color;
    ColorF colorPerSecond;
    float size = 0;
    float sizePerSecond = 0;
    float spin = 0;
    float spinPerSecond = 0;
    float timeToLive = 0;
    // Gravity mode
    Point velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    // Radius mode, in radians
    float angle = 0;
    float anglePerSecond = 0;
    float radius = 0;
    float radiusPerSecond = 0;
};

/// Emits and draws textured quads. It runs by itself while on stage, and its settings may change at any time.
class ParticleEmitter : public Node {
public:
    static ParticleEmitter* create(int totalParticles, const ParticleSettings& settings = {},
                                   Texture* texture = nullptr);

    virtual bool initWithTotalParticles(int totalParticles);

    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }
    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture) { m_texture = texture; }
    /// The most that are alive at once.
    int getTotalParticles() const { return static_cast<int>(m_capacity); }
    void setTotalParticles(int totalParticles);
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& getParticles() const { return m_particles; }

    bool isActive() const { return m_active; }
    /// Stops emitting; live particles finish.
    void stopSystem();
    /// Drops the live particles and emits from the start.
    void resetSystem();
    /// Emits for that many seconds more, from now, and keeps the live particles. Those born meanwhile live at least
    /// until then, so that an effect of a single particle neither goes out early nor starts over.
    void windDown(float seconds);

    void onEnter() override;
    void update(float dt) override;
    void draw() override;

protected:
    /// Called for each live particle after its step.
    virtual void updateQuadWithParticle(Particle& /*particle*/) {}

private:
    void emit(float dt);
    Particle newParticle(Point birthplace) const;
    void advance(Particle& particle, float dt) const;
    Transform transformToParticleSpace() const;

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    std::size_t m_capacity = 0;
    float m_elapsed = 0;
    float m_particlesDue = 0;
    bool m_active = true;
    bool m_windingDown = false;
};

} // namespace kivo
