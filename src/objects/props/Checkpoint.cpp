/*
 * Shows a post as one of two stacked pictures, together with a light. setOn is where pictures,
 * light and flag change together, and initWithGameData ends with it so that they agree from the
 * start.
 */
#include "objects/props/Checkpoint.h"

#include "engine/nodes/ParticleEmitter.h"
#include "leveldata/records/CheckpointData.h"
#include "objects/Pictures.h"
#include "scene/lighting/CLight.h"

namespace kivo {

namespace {

constexpr float CHECKPOINT_LIGHT_RADIUS = 35;
constexpr int SPARKS = 15;
constexpr ColorF SPARK_COLOR{0, 1, 0, 1};

} // namespace

bool Checkpoint::initWithGameData(CheckpointData* data)
{
    m_checkpointData = data;
    // The light is not a child of the post, so it does not follow the post's position or
    // visibility by itself.
    m_light = CLight::create();
    m_light->setRadius(CHECKPOINT_LIGHT_RADIUS);
    m_light->setAlpha(1);
    m_litSprite = spriteNamed("Content_Texture_Object_checkpoint_2.png");
    m_unlitSprite = spriteNamed("Content_Texture_Object_checkpoint_1.png");
    addChild(m_litSprite);
    addChild(m_unlitSprite);

    setContentSize(m_litSprite->getContentSize());
    scaleToSize(*this, data->getSize());
    setPosition(data->getPosition());
    setOn(false, false);
    return true;
}

// There is no check for a post that is already on, so a repeated call with sparks throws them
// again.
void Checkpoint::setOn(bool on, bool withSparks)
{
    m_switchedOn = on;
    m_litSprite->setVisible(on);
    m_unlitSprite->setVisible(!on);
    m_light->setbVisible(on);
    // The position is copied, so the post must be placed before this call, and a post moved later
    // needs another one.
    m_light->setPos(getPosition());
    if (on && withSparks)
        runParticleAnimation();
}

void Checkpoint::runParticleAnimation()
{
    ParticleSettings look = ParticleSettings::explosion();
    look.duration = 0.1f;
    look.life = {1, 0.5f};
    look.startSize = {18, 6};
    look.endSize = {18, 6};
    look.speed = {0, 650};
    // Start and end colours below are equal, so the sparks keep their green throughout.
    look.gravity = {0, -400};
    look.startColor.value = SPARK_COLOR;
    look.endColor.value = SPARK_COLOR;
    look.blend = BLEND_ADD_BY_ALPHA;
    // Each lighting adds a new emitter as a child; this keeps finished ones from piling up.
    look.removeWhenFinished = true;
    addChild(ParticleEmitter::create(SPARKS, look, effectTextureNamed("Content/Texture/FX/spark.png")));
}

} // namespace kivo
