/*
 * Runs a stream of glows that cycle through colours while the owner decides where they stand. Each
 * update first emits waiting particles until the pool is used up, then ages and recolours the
 * emitted ones and copies each to the sprite of the same index. A particle that outlives its span
 * starts over at once, so updates never lower the emitted count. The glow width has to be set
 * before `resetParticles`, which scales the sprites by it.
 */
#include "scene/effects/DoorParticleSystem.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/ResourceUtil.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr char GLOW_FRAME[] = "Content_Texture_FX_flower_glow01.png";
constexpr std::uint8_t GLOW_OPACITY = 150;

/// With no time to get there, the colour stays.
ColorF changePerSecond(ColorF from, ColorF to, float seconds)
{
    return seconds > 0 ? (to - from) / seconds : ColorF{};
}

Color3 toBytes(ColorF color)
{
    // Running sums can stray outside 0 to 1, and a float beyond a byte's range has no defined
    // conversion. Fractions are cut off: 0.5 gives 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

} // namespace

DoorParticleSystem* DoorParticleSystem::create(int totalParticles)
{
    return make<DoorParticleSystem>(&DoorParticleSystem::initWithTotalParticles, totalParticles);
}

bool DoorParticleSystem::initWithTotalParticles(int totalParticles)
{
    m_particles.assign(static_cast<std::size_t>(std::max(totalParticles, 0)), {});
    m_active = 0;
    scheduleUpdate();
    return true;
}

void DoorParticleSystem::setParticles(std::vector<DParticle> particles)
{
    m_particles = std::move(particles);
    m_active = 0;
}

void DoorParticleSystem::setActive(int count)
{
    // A count above the pool's size would make `update` index past the end.
    m_active = static_cast<std::size_t>(std::clamp(count, 0, getTotalParticles()));
}

void DoorParticleSystem::resetParticles()
{
    m_emitCounter = 0;
    m_active = 0;
    removeAllChildrenWithCleanup(true);
    // Cleared here so that `setBatch` does not remove a batch that has already gone with the other
    // children.
    m_batch = nullptr;
    m_glows.clear();

    const SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(ResourceUtil::getFile(GLOW_FRAME));
    if (!frame || frame->getRect().size.width <= 0)
        return;
    SpriteBatch* batch = SpriteBatch::createWithTexture(frame->getTexture());
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        Sprite* glow = Sprite::createWithSpriteFrame(frame);
        // A picture 40 wide and a glow width of 20 give a scale of 0.5.
        glow->setScale(m_parSize / glow->boundingBox().size.width);
        glow->setOpacity(GLOW_OPACITY);
        batch->addChild(glow);
    }
    setBatch(batch);
}

void DoorParticleSystem::setBatch(SpriteBatch* batch)
{
    if (m_batch)
        removeChild(m_batch, true);
    m_batch = batch;
    m_glows.clear();
    if (!batch)
        return;
    if (!batch->getParent())
        addChild(batch);
    for (Node* child : batch->getChildren()) {
        if (auto* glow = dynamic_cast<Sprite*>(child))
            m_glows.emplace_back(glow);
    }
}

void DoorParticleSystem::setPosRatio(float ratio)
{
    // Worked out from the start point each time, so calls do not add up: 0.25 between 100 and 300
    // gives 150.
    for (DParticle& particle : m_particles)
        particle.pos = particle.startPos + (particle.endPos - particle.startPos) * ratio;
}

void DoorParticleSystem::initParticle(DParticle& particle, float age) const
{
    particle.age = age;
    particle.isPastMid = false;
    particle.color = m_startColor;
    particle.deltaColor = changePerSecond(m_startColor, m_endColor, m_life);
    if (age > 0 && age > m_midTime) {
        passMidTime(particle);
        age -= m_midTime;
    }
    if (age > 0)
        particle.color = particle.color + particle.deltaColor * age;
}

void DoorParticleSystem::update(float dt)
{
    emit(dt);
    for (m_particleIdx = 0; m_particleIdx < m_active; ++m_particleIdx) {
        DParticle& particle = m_particles[m_particleIdx];
        advance(particle, dt);
        if (m_particleIdx < m_glows.size()) {
            m_glows[m_particleIdx]->setColor(toBytes(particle.color));
            m_glows[m_particleIdx]->setPosition(particle.pos);
        }
    }
    m_particleIdx = 0;
}

void DoorParticleSystem::emit(float dt)
{
    m_emitCounter += dt;
    while (m_active < m_particles.size() && m_emitCounter >= m_emissionSpeed) {
        // The time already waited becomes the age: a counter of 0.25 with 0.1 between emissions
        // yields ages 0.25 and 0.15 and leaves 0.05.
        initParticle(m_particles[m_active++], m_emitCounter);
        m_emitCounter -= m_emissionSpeed;
    }
}

void DoorParticleSystem::advance(DParticle& particle, float dt) const
{
    particle.age += dt;
    if (!particle.isPastMid && particle.age > m_midTime) {
        passMidTime(particle);
        // Only the time beyond the middle runs at the new rate: age 0.55 with a middle time of 0.5
        // leaves 0.05.
        dt = particle.age - m_midTime;
    }
    // The excess carries into the next round, so a life of 2 overrun to 2.03 restarts at 0.03 and
    // the particles keep their spacing.
    if (particle.age < m_life)
        particle.color = particle.color + particle.deltaColor * dt;
    else
        initParticle(particle, particle.age - m_life);
}

void DoorParticleSystem::passMidTime(DParticle& particle) const
{
    particle.isPastMid = true;
    particle.color = m_midColor;
    particle.deltaColor = changePerSecond(m_midColor, m_endColor, m_life - m_midTime);
}

} // namespace kivo
