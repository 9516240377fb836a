#pragma once

#include "engine/core/Color.h"
#include "engine/nodes/SpriteBatch.h"
#include "frame/NodePauseResume.h"

namespace kivo {

/// One glow of a door's stream. The door sets the first two points.
struct DParticle {
    Point startPos;
    Point endPos;
    Point pos;
    ColorF color;
    /// Per second.
    ColorF deltaColor;
    float age = 0;
    bool isPastMid = false;
};

/// The stream of glows between a grate door and its magnet. The door says where they stand; they only cycle through
/// their colours, one a little after the other, so that the light seems to run along the stream.
class DoorParticleSystem final : public NodePauseResume {
public:
    static DoorParticleSystem* create(int totalParticles);

    bool initWithTotalParticles(int totalParticles);
    /// Makes the sprites and starts the emission over. Call it once the size is set.
    void resetParticles();
    /// Puts every particle this far along from its start to its end point. The ratio is not kept.
    void setPosRatio(float ratio);
    float getPosRatio() const { return 0; }

    void initParticle(DParticle& particle, float age) const;
    void update(float dt) override;

    std::vector<DParticle>& getParticles() { return m_particles; }
    int getTotalParticles() const { return static_cast<int>(m_particles.size()); }
    /// Both start the emission over; `resetParticles` then makes the sprites match.
    void setParticles(std::vector<DParticle> particles);
    void setTotalParticles(int count) { initWithTotalParticles(count); }
    /// How many particles have been emitted so far.
    int getActive() const { return static_cast<int>(m_active); }
    void setActive(int count);
    float getEmitCounter() const { return m_emitCounter; }
    void setEmitCounter(float seconds) { m_emitCounter = seconds; }
    /// For the owner; the stream keeps no clock.
    float getElapsed() const { return m_elapsed; }
    void setElapsed(float seconds) { m_elapsed = seconds; }
    SpriteBatch* getBatch() const { return m_batch; }
    /// Takes the batch in place of its own: the sprite at index i of the batch shows particle i.
    void setBatch(SpriteBatch* batch);
    /// The particle that `update` is working on; 0 outside it.
    int getParticleIdx() const { return static_cast<int>(m_particleIdx); }
    void setParticleIdx(int index) { m_particleIdx = static_cast<std::size_t>(std::max(index, 0)); }

    ColorF getStartColor() const { return m_startColor; }
    void setStartColor(ColorF color) { m_startColor = color; }
    ColorF getMidColor() const { return m_midColor; }
    void setMidColor(ColorF color) { m_midColor = color; }
    ColorF getEndColor() const { return m_endColor; }
    void setEndColor(ColorF color) { m_endColor = color; }
    /// The age at which a particle takes the middle colour.
    float getMidTime() const { return m_midTime; }
    void setMidTime(float seconds) { m_midTime = seconds; }
    float getLife() const { return m_life; }
    void setLife(float seconds) { m_life = seconds; }
    /// The width of a glow.
    float getParSize() const { return m_parSize; }
    void setParSize(float points) { m_parSize = points; }
    /// The time between two emissions.
    float getEmissionSpeed() const { return m_emissionSpeed; }
    void setEmissionSpeed(float seconds) { m_emissionSpeed = seconds; }

private:
    void emit(float dt);
    void advance(DParticle& particle, float dt) const;
    void passMidTime(DParticle& particle) const;

    std::vector<DParticle> m_particles;
    ColorF m_startColor;
    ColorF m_midColor;
    ColorF m_endColor;
    float m_midTime = 0;
    float m_life = 0;
    float m_parSize = 0;
    float m_emissionSpeed = 0;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    std::size_t m_active = 0;
    std::size_t m_particleIdx = 0;
    Ref<SpriteBatch> m_batch;
    /// One for each particle, or none if the picture is missing.
    std::vector<Ref<class Sprite>> m_glows;
};

} // namespace kivo
