/*
 * Creates and steers the particle emitters that accompany the hero. The aura is built at the first
 * real change of polarity, then recoloured, stopped or restarted by setAuraPolarity() and moved
 * along by updateAura(). The jump-out emitters are likewise built once and restarted, while other
 * bursts are made anew and remove themselves when finished. Emitters placed through
 * addBesideHero() become children of the hero's parent, so they need a hero that is already in the
 * scene.
 */
#include "objects/hero/HeroEffects.h"

#include "engine/render/TextureCache.h"
#include "frame/ResourceUtil.h"
#include "objects/hero/HeroLooks.h"
#include "scene/effects/BurstParticles.h"
#include "scene/effects/WeatherParticles.h"

namespace kivo {

namespace {

constexpr int AURA_PARTICLES = 30;
constexpr float AURA_LIFE = 0.6f;
constexpr float HERO_AURA_START_SIZE = 0.7f;
constexpr float HERO_AURA_END_SIZE = 70;

// The rate is 30 / 0.6 = 50 particles a second, which replaces them about as fast as they die and
// so keeps close to AURA_PARTICLES alive.
constexpr ParticleSettings AURA{
    .duration = ParticleSettings::ENDLESS,
    .emissionRate = AURA_PARTICLES / AURA_LIFE,
    .life = {AURA_LIFE, 0.1f},
    .startSize = {HERO_AURA_START_SIZE},
    .endSize = {HERO_AURA_END_SIZE},
    .endSpin = {-90, 180},
    .mode = EmitterMode::Radius,
    .startRadius = {1},
    .endRadius = {1},
    .rotationPerSecond = {90, 360},
    .blend = BLEND_ADD_BY_ALPHA,
    .space = ParticleSpace::Relative,
};

// start and end colour a particle over its life, and glow tints the hero's own glow.
struct AuraColors {
    ColorF start;
    ColorF end;
    Color3 glow;
};

/// By AuraKind.
constexpr AuraColors AURA_COLORS[] = {
    {{}, {}, {255, 255, 0}},
    {{100 / 255.0f, 200 / 255.0f, 1, 100 / 255.0f}, {100 / 255.0f, 200 / 255.0f, 1, 0}, {0, 161, 217}},
    {{1, 0, 0, 100 / 255.0f}, {1, 0, 0, 0}, {209, 0, 70}},
    {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0}},
};

} // namespace

void HeroEffects::initAuraParticle()
{
    TextureCache& textures = TextureCache::shared();
    // The default format applies to whatever is loaded next, so it is changed for this one texture
    // and then set to RGBA8888 for the rest.
    textures.setDefaultPixelFormat(PixelFormat::RGBA4444);
    Texture* texture = textures.addImage(ResourceUtil::getFile("Content/Texture/FX/fx_thunder_1.png"));
    textures.setDefaultPixelFormat(PixelFormat::RGBA8888);

    m_aura = ParticleEmitter::create(AURA_PARTICLES, AURA, texture);
    addBesideHero(m_aura, m_hero.getPosition());
}

void HeroEffects::setAuraPolarity(AuraKind kind)
{
    // Makes repeated calls cheap, such as those from updateAura() while the hero is dead. As the
    // kind starts as None, it also means that the aura exists before anything tries to stop it.
    if (kind == m_auraKind)
        return;
    if (!m_aura)
        initAuraParticle();
    m_auraKind = kind;

    // The kind is used directly as the index, so a new AuraKind needs a row at the same place in
    // the table.
    const AuraColors& colors = AURA_COLORS[static_cast<std::size_t>(kind)];
    m_looks.getGlow()->setColor(colors.glow);
    if (kind == AuraKind::None) {
        m_aura->stopSystem();
        return;
    }
    // A change straight from one polarity to another leaves the emitter running and only swaps its
    // colours.
    if (!m_aura->isActive())
        m_aura->resetSystem();
    m_aura->settings().startColor.value = colors.start;
    m_aura->settings().endColor.value = colors.end;
}

void HeroEffects::updateAura(HeroState state)
{
    if (state == HeroState::Dead)
        setAuraPolarity(AuraKind::None);
    else if (m_aura)
        m_aura->setPosition(m_hero.getPosition());
}

void HeroEffects::playMagnetSnapInParticle()
{
    ParticleEmitter* haze = MagnetSnapIn::create(10);
    haze->settings().space = ParticleSpace::Relative;
    playOnce(haze, m_hero.getPosition());
}

/// It happens all the time, so its emitters are kept and restarted.
void HeroEffects::playKivoJumpOutPolarizedParticle()
{
    // The three are created together, so the first one stands for all of them.
    if (!m_jumpOut.front()) {
        m_jumpOut = {KivoJumpImpulsion::create(100), KivoJumpImpulsionSmoke::create(100),
                     Propulsion_Magnet_1::create(10)};
        for (ParticleEmitter* emitter : m_jumpOut) {
            emitter->settings().space = ParticleSpace::Relative;
            // Otherwise they would leave the scene after the first jump and could not be restarted
            // there.
            emitter->settings().removeWhenFinished = false;
            addBesideHero(emitter, m_hero.getPosition());
        }
    }
    for (ParticleEmitter* emitter : m_jumpOut) {
        // They do not follow the hero, so each restart has to bring them to where it is now.
        emitter->setPosition(m_hero.getPosition());
        emitter->resetSystem();
    }
}

void HeroEffects::playFireflyCollectedAnimation(Point position)
{
    ParticleEmitter* stars = FireflyDepositParticle::create(10);
    stars->setScale(0.5f);
    playOnce(stars, position);
}

void HeroEffects::playEnemyDeathParticleAnimation(Point position)
{
    ParticleEmitter* flash = EnemyDeath3Particle::create(200);
    flash->setScale(0.5f);
    playOnce(flash, position);
}

void HeroEffects::playDieFromBossAnimation()
{
    ParticleEmitter* flash = KivoBossHitFx::create(1);
    flash->settings().removeWhenFinished = true;
    flash->setPosition(m_hero.getPosition());
    m_hero.addChild(flash);
}

void HeroEffects::playGrassParticle()
{
    playOnce(LevelGrassParticle::create(50), m_hero.getPosition() + Point{0, 10});
}

void HeroEffects::playOnce(ParticleEmitter* emitter, Point position)
{
    emitter->settings().removeWhenFinished = true;
    addBesideHero(emitter, position);
}

void HeroEffects::addBesideHero(ParticleEmitter* emitter, Point position)
{
    emitter->setPosition(position);
    // Without a parent the emitter is placed but not added to a scene, so nothing is seen.
    if (Node* parent = m_hero.getParent())
        parent->addChild(emitter);
}

} // namespace kivo
