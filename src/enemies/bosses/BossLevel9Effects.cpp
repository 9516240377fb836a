/// What the level-9 boss looks like: a glow that swells as it is fed, bolts, marks, a button and the beam.

#include "enemies/bosses/BossLevel9.h"
#include "enemies/bosses/BossLevel9Arena.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/ParticleEmitter.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/flowers/FlowerEffects.h"
#include "scene/GameLayer.h"

#include <limits>

namespace kivo {

namespace {

constexpr float UNIT = LEVELSCALEFACTOR;
constexpr ColorF WHITE{1, 1, 1, 1};
constexpr float ENDLESS = ParticleSettings::ENDLESS;

struct Bolt {
    const char* image;
    // The size wanted on screen: initBolts scales the picture to it, whatever its pixel size.
    Size size;
    /// -1 hangs to the left of the boss, +1 to the right.
    float side;
};

// The index is the column that the bolt strikes, so the order must match COLUMN_POINTS.
constexpr std::array<Bolt, 3> BOLTS{{
    {"Content/Level9/Texture/boss_eclair01.png", Size{286, 312} * (0.0565f * UNIT), -1},
    {"Content/Level9/Texture/boss_eclair02.png", Size{175, 312} * (0.0565f * UNIT), -1},
    {"Content/Level9/Texture/boss_eclair03.png", Size{266, 353} * (0.058f * UNIT), 1},
}};

struct Effect {
    // Serves as the emitter's capacity and also sets its rate, which createEmitter works out from
    // the particle's life.
    int particles;
    const char* image;
    // The emission rate and the space are left open here, since createEmitter fills them in.
    ParticleSettings look;
};

/// From the back to the front. Sizes and places are in units of the glow's own size.
constexpr std::array<Effect, 5> GLOW{{
    {1,
     "Content/Level9/Texture/trou_noir01.png",
     {.duration = ENDLESS,
      .life = {0.1f},
      .startSize = {24, 0.6f},
      .endSize = {ParticleSettings::SAME_AS_START},
      .startColor = {WHITE},
      .endColor = {WHITE},
      .blend = BLEND_STRAIGHT_ALPHA}},
    {1,
     "Content/Level9/Texture/trou_noir02.png",
     {.duration = ENDLESS,
      .life = {1, 0.1f},
      .startSize = {18},
      .endSize = {24},
      .startColor = {WHITE},
      .endColor = {WHITE},
      .blend = BLEND_ADD_BY_ALPHA}},
    {1,
     "Content/Level9/Texture/thunder02.png",
     {.duration = ENDLESS,
      .life = {0.5f, 0.2f},
      .positionVariance = {4.8f, 4.8f},
      .startSize = {9, 2.4f},
      .endSize = {6},
      .startSpin = {0, 10},
      .endSpin = {10, 10},
      .startColor = {{0.4196f, 0, 1, 1}},
      .endColor = {{1, 0.6235f, 0.8863f, 0}},
      .blend = BLEND_ADD_BY_ALPHA}},
    {1,
     "Content/Level9/Texture/thunder03.png",
     {.duration = ENDLESS,
      .life = {0.5f, 0.3f},
      .positionVariance = {3.75f, 3.75f},
      .startSize = {6},
      .endSize = {6},
      .startSpin = {0, 180},
      .endSpin = {-1},
      .startColor = {{1, 0, 0.9373f, 1}},
      .endColor = {{0.498f, 0, 1, 0}},
      .blend = BLEND_ADD_BY_ALPHA}},
    {1,
     "Content/Level9/Texture/trou_noir03.png",
     {.duration = ENDLESS,
      .life = {0.4f},
      .positionVariance = {0.01f, 0.01f},
      .startSize = {2},
      .endSize = {36},
      .startColor = {WHITE},
      .endColor = {{1, 1, 1, 0.2941f}},
      .blend = BLEND_STRAIGHT_ALPHA}},
}};
constexpr float FULL_GLOW_SCALE = 1.8f;
// All 110 fireflies together add 1.3, so the glow's scale goes from 1.8 - 1.3 = 0.5 when unfed,
// through 1.15 with 55 still needed, to 1.8 when none are.
constexpr float GLOW_SCALE_PER_FIREFLY = 0.011818181f;
constexpr float GLOW_FADE_TIME = 2.5f;

/// Light that falls into the boss before the beam.
constexpr Effect absorbEnergy(const char* image, Varied<float> life, Varied<float> startSize, float endSize)
{
    // The start radius is missing on purpose: it depends on the size of the glow, and resizeGlow
    // sets it. The particles then travel from there in to the end radius.
    return {20,
            image,
            {.duration = 2,
             .life = life,
             .angle = {0, 360},
             .startSize = startSize,
             .endSize = {endSize},
             .startColor = {WHITE},
             .endColor = {{1, 1, 1, 0}},
             .mode = EmitterMode::Radius,
             .endRadius = {UNIT}}};
}

// Both hold 20 particles, but the shorter life of the small ones gives them a higher rate: 20 /
// 0.7 is about 28.6 a second against 20 for the large ones.
constexpr std::array ABSORB{
    absorbEnergy("Content/Level9/Texture/absorb_large_light_particle.png", {1, 0.2f}, {10 * UNIT, 4 * UNIT}, UNIT),
    absorbEnergy("Content/Level9/Texture/absorb_small_bright_particle.png", {0.7f, 0.1f}, {7 * UNIT, UNIT},
                 0.3f * UNIT),
};

/// So far out of range that nearly every particle comes out fully white.
constexpr Varied<ColorF> GLARE{WHITE * 255, WHITE * 255};
constexpr float BEAM_FOOT = 120.419f * UNIT;
constexpr float CURTAIN_HALF_WIDTH = 80.395f;
// Spreading from 10 to 80.395 at this speed takes 0.3 s, the same time the beam needs to widen in
// fireHugeBeam. Change the two together.
constexpr float CURTAIN_SPREAD_SPEED = 234.65f;

/// What splashes up where the beam meets the floor.
constexpr Effect CURTAIN{250,
                         "Content/Texture/FX/flower_glow01.png",
                         {.duration = ENDLESS,
                          .life = {0.127f, 0.329f},
                          .angle = {90, 30},
                          .startSize = {41, 27},
                          .endSize = {27},
                          .startColor = GLARE,
                          .endColor = GLARE,
                          .gravity = {0, -127},
                          .speed = {125},
                          .radialAcceleration = {197.3f}}};

// The start and end spin are the same apart from their variance, so each flash stays close to the
// given angle instead of whirling round.
constexpr Effect beamEdge(const char* image, float spin)
{
    return {3,
            image,
            {.duration = ENDLESS,
             .life = {0.5f, 0.2f},
             .positionVariance = {0, 14 * UNIT},
             .startSize = {12 * UNIT, 2.4f * UNIT},
             .endSize = {7 * UNIT},
             .startSpin = {spin, 10},
             .endSpin = {spin, 10},
             .startColor = GLARE,
             .endColor = GLARE,
             .gravity = {0, -127},
             .speed = {125},
             .radialAcceleration = {197.3f}}};
}

ParticleEmitter* createEmitter(Effect effect)
{
    // At this rate about as many particles are born as die, which keeps the emitter near its
    // capacity: 3 particles living 0.5 s need 6 a second. The effect is a copy, so the constant
    // tables stay as they are.
    effect.look.emissionRate = static_cast<float>(effect.particles) / effect.look.life.value;
    effect.look.space = ParticleSpace::Relative;
    return ParticleEmitter::create(effect.particles, effect.look, textureNamed(effect.image));
}

// The numbers do not follow GLOW for the first two: 1 makes entry 1 and 2 makes entry 0. The other
// three make entries 2 to 4.
ParticleEmitter* createParticle1()
{
    return createEmitter(GLOW[1]);
}

ParticleEmitter* createParticle2()
{
    return createEmitter(GLOW[0]);
}

ParticleEmitter* createParticle3()
{
    return createEmitter(GLOW[2]);
}

ParticleEmitter* createParticle4()
{
    return createEmitter(GLOW[3]);
}

ParticleEmitter* createParticle5()
{
    return createEmitter(GLOW[4]);
}

ParticleEmitter* absorbEnergyParticles1()
{
    return createEmitter(ABSORB[0]);
}

ParticleEmitter* absorbEnergyParticles2()
{
    return createEmitter(ABSORB[1]);
}

ParticleEmitter* beamParticle()
{
    return createEmitter(CURTAIN);
}

ParticleEmitter* beamParticle2()
{
    return createEmitter(beamEdge("Content/Level9/Texture/thunder02.png", 90));
}

ParticleEmitter* beamParticle3()
{
    return createEmitter(beamEdge("Content/Level9/Texture/thunder03.png", 240));
}

// The emitter joins the scene silent and waits for resetSystem to start it.
ParticleEmitter* addStopped(Node& parent, ParticleEmitter* emitter, Point position = {})
{
    emitter->setPosition(position);
    emitter->stopSystem();
    parent.addChild(emitter);
    return emitter;
}

Varied<float> scaled(Varied<float> size, float factor)
{
    // SAME_AS_START is a marker and not a length. Multiplied, it would no longer be recognised,
    // and the backmost glow layer, which uses it, would get a wrong end size.
    return size.value == ParticleSettings::SAME_AS_START ? size
                                                         : Varied<float>{size.value * factor, size.variance * factor};
}

} // namespace

void BossLevel9::initImages()
{
    // Children are added from the back to the front: bolts, glow, button and then marks, so the
    // marks lie over the rest.
    initBolts();
    initGlow();

    m_yellowButton = spriteNamed(YELLOW_BUTTON_FILE_NAME);
    scaleToSize(*m_yellowButton,
                {flower_effects::FLOWER_YELLOW_BUTTON_SIZE, flower_effects::FLOWER_YELLOW_BUTTON_SIZE});
    m_yellowButton->setPosition(arena::BUTTON_OFFSET);
    // The pulse works with absolute scales, so it soon replaces the scale that scaleToSize has
    // just set.
    m_yellowButton->runAction(
        act::repeatForever(act::sequence({act::scaleTo(0.5f, 0.425f), act::scaleTo(0.5f, 0.325f)})));
    addChild(m_yellowButton);

    for (Ref<Sprite>& target : m_targets) {
        target = spriteNamed("lightning_target.png");
        target->setPosition({0, -125});
        // The marks start out transparent. startAim reveals the first and scatterTargets all
        // three.
        target->setOpacity(0);
        addChild(target);
    }
    initBeam();
}

void BossLevel9::initBolts()
{
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        const auto& [image, size, side] = BOLTS[column];
        Sprite* bolt = m_bolts[column] = spriteNamed(image);
        if (column == 0)
            logLine("thunder %p ", static_cast<void*>(bolt));
        scaleToSize(*bolt, size);
        // This puts the bolt's centre half its width to the side and half its height down, so its
        // upper inner corner touches the boss's middle. The first bolt is about 16.2 units wide
        // and 17.6 high, so it sits at about (-8.1, -8.8) units.
        bolt->setPosition(size.at(side / 2, -0.5f));
        bolt->setOpacity(0);
        addChild(bolt);
    }
}

void BossLevel9::initGlow()
{
    // Particle 2 comes before 1 so that each index matches its entry in GLOW. resizeGlow pairs the
    // two by index, and the order is also the one they are drawn in.
    m_glow = {createParticle2(), createParticle1(), createParticle3(), createParticle4(), createParticle5()};
    for (ParticleEmitter* layer : m_glow) {
        addChild(layer);
        // Each layer is a single particle. Unless that is replaced the moment it ends, the boss blinks.
        layer->settings().emissionRate = std::numeric_limits<float>::infinity();
    }
    m_absorb = {addStopped(*this, absorbEnergyParticles1()), addStopped(*this, absorbEnergyParticles2())};
    // Must come last, because it writes to the glow layers and the absorb emitters alike.
    resizeGlow();
}

void BossLevel9::resizeGlow()
{
    // The fewer fireflies are still needed, the larger the glow, so m_bonusStillNeeded has to be
    // up to date before this is called.
    const float size = (FULL_GLOW_SCALE - static_cast<float>(m_bonusStillNeeded) * GLOW_SCALE_PER_FIREFLY) * UNIT;
    for (std::size_t layer = 0; layer < GLOW.size(); ++layer) {
        ParticleSettings& look = m_glow[layer]->settings();
        // Sizes are worked out from the table and not from the current settings, so repeated calls
        // do not multiply up.
        look.positionVariance = GLOW[layer].look.positionVariance * size;
        look.startSize = scaled(GLOW[layer].look.startSize, size);
        look.endSize = scaled(GLOW[layer].look.endSize, size);
    }
    for (ParticleEmitter* emitter : m_absorb)
        emitter->settings().startRadius = scaled({10, 2}, size);
}

/// Each layer's particle lives out its own look, and the next shrinks away into nothing.
void BossLevel9::fadeGlow()
{
    for (ParticleEmitter* emitter : m_glow) {
        ParticleSettings& look = emitter->settings();
        look.life = {GLOW_FADE_TIME, GLOW_FADE_TIME};
        // A later resizeGlow would put the table's end size back and undo the shrinking.
        look.endSize.value = 0;
        look.endColor.value.a = 0;
        emitter->windDown(GLOW_FADE_TIME);
    }
}

void BossLevel9::playFlowerExplodedParticle()
{
    // The blue burst comes first and the green one 0.2 s after it, both at the place where the
    // boss is by then.
    scheduleOnce(&BossLevel9::playBlueExplosionParticles, 0.6f);
    scheduleOnce(&BossLevel9::playGreenExplosionParticles, 0.8f);
}

void BossLevel9::playBlueExplosionParticles()
{
    flower_effects::burstBlue(getPosition());
}

void BossLevel9::playGreenExplosionParticles()
{
    flower_effects::burstGreen(getPosition());
}

void BossLevel9::showHaloRingParticle()
{
    // Takes away a ring that is still showing, since m_haloRing can keep track of just one.
    removeHaloRingParticle();
    const flower_effects::Fireworks fireworks;
    m_haloRing = flower_effects::prepareHalo(effectSpriteNamed("Content/Texture/FX/halo01.png"), getPosition());
    flower_effects::spreadHalo(*m_haloRing, fireworks);
    scheduleOnce(&BossLevel9::removeHaloRingParticle, fireworks.haloFadeTime);
}

void BossLevel9::removeHaloRingParticle()
{
    // The pointer is weak and the ring may have gone already, or never have been shown, so it is
    // checked first.
    if (m_haloRing)
        m_haloRing->removeFromParent();
}

// The beam

void BossLevel9::initBeam()
{
    // The beam and its particles are children of the in-game layer and not of the boss, so their
    // places are in that layer's coordinates and the boss's own scale does not affect them.
    Node& playfield = *running::scene()->getInGameLayer();
    m_hugeBeam = spriteNamed("Content/Level9/Texture/huge_beam.png");
    // Anchored at its top edge, the beam grows downwards from the boss when its height is scaled.
    m_hugeBeam->setAnchorPoint({0.5f, 1});
    m_hugeBeam->setPosition(Point{0.5036f, 201.9282f} * UNIT);
    m_hugeBeam->setVisible(false);
    playfield.addChild(m_hugeBeam);

    m_beamCurtain = addStopped(playfield, beamParticle(), {0, BEAM_FOOT});
    // The right edge comes first and the left one second, each with its own picture.
    m_beamEdges = {
        addStopped(playfield, beamParticle2(), {arena::BEAM_RIGHT, BEAM_FOOT}),
        addStopped(playfield, beamParticle3(), {arena::BEAM_LEFT, BEAM_FOOT}),
    };
}

// Counted from the call, the beam appears at 2.5 s, after the absorbed light has stopped flowing
// at 2 s. It reaches down by 2.8 s and is wide and harmful from 3.1 s. Ten pulses of 0.2 s keep it
// so until 5.1 s, and at 5.7 s it is gone and the strikes resume.
void BossLevel9::fireHugeBeam()
{
    const Size image = m_hugeBeam->getContentSize();
    // Scales are divided by the picture's size to give a width in units: thin is 1 unit, wide
    // about 23 and narrow one unit less, which makes the beam throb.
    const float thin = UNIT / image.width;
    const float wide = 22.9703f * thin;
    const float narrow = 21.9703f * thin;
    // Hanging from 201.93 units, the full beam ends at about 122.4, some 2 units above BEAM_FOOT.
    const float full = 79.51f * UNIT / image.height;

    // A thread one unit wide, still hidden and transparent. This also resets what an earlier beam
    // left behind.
    m_hugeBeam->setScaleXY(thin, 1);
    m_hugeBeam->setOpacity(0);
    // The beam has another parent, but the boss takes it along when it dies.
    m_hugeBeam->runAction(act::sequence({
        act::delay(2.5f),
        act::show(),
        act::spawn({act::scaleTo(0.3f, thin, full), act::fadeIn(0.3f)}),
        act::call([this] { startBeamParticle(); }),
        act::scaleTo(0.3f, wide, full),
        act::call([this] { startCheckBeamHit(); }),
        act::repeat(act::sequence({act::scaleTo(0.1f, narrow, full), act::scaleTo(0.1f, wide, full)}), 10),
        act::call([this] { endCheckBeamHit(); }),
        act::scaleTo(0.3f, thin, full),
        act::spawn({act::scaleTo(0.3f, thin, 1), act::fadeOut(0.3f)}),
        act::hide(),
        act::call([this] { endHugeBeam(); }),
    }));
}

void BossLevel9::startBeamParticle()
{
    // Each beam starts with a narrow splash again, as the last one left the curtain at full width.
    m_beamCurtain->settings().positionVariance = {10, 0};
    m_beamCurtain->resetSystem();
    schedule(&BossLevel9::updateBeamParticle);
}

void BossLevel9::updateBeamParticle(float dt)
{
    float& halfWidth = m_beamCurtain->settings().positionVariance.x;
    halfWidth += CURTAIN_SPREAD_SPEED * dt;
    if (halfWidth <= CURTAIN_HALF_WIDTH)
        return;

    // Cut back to the exact width, since the last step usually overshoots. The edges light up now
    // that the curtain has reached them.
    halfWidth = CURTAIN_HALF_WIDTH;
    unschedule(&BossLevel9::updateBeamParticle);
    for (ParticleEmitter* edge : m_beamEdges)
        edge->resetSystem();
}

void BossLevel9::stopBeamParticles()
{
    // The beam can be broken off while the curtain is still spreading. Without this the update
    // would run on and start the edges after they were stopped.
    unschedule(&BossLevel9::updateBeamParticle);
    m_beamCurtain->stopSystem();
    for (ParticleEmitter* edge : m_beamEdges)
        edge->stopSystem();
}

} // namespace kivo
