/*
 * Tests the particle effects, the rain and the 3D transform by what can be observed: the nodes on
 * the stage, their places, colours and counts, and the pixel formats of the loaded pictures. The
 * fixture shows a coloured stage and then empties the shared texture and frame caches, so a test
 * begins with no picture loaded. A test adds effects to that stage and moves time on, through the
 * game or by calling update with chosen times. The expected numbers follow from the settings made
 * in the test itself.
 */
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/ResourceUtil.h"
#include "scene/GameCamera.h"
#include "scene/effects/BurstParticles.h"
#include "scene/effects/DoorParticleSystem.h"
#include "scene/effects/ParticleSystem.h"
#include "scene/effects/SpriteBatchRain.h"
#include "scene/effects/WeatherParticles.h"
#include "scene/extras/SpareParticles.h"
#include "scene/extras/Transform3D.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kivo::test {
namespace {

/// On a small screen, where effects are loaded in 16 bits.
class EffectsTest : public testing::Test {
protected:
    static constexpr Size WINDOW{960, 540};

    EffectsTest()
    {
        game.show(stage);
        // The caches are shared, so a picture left in them by an earlier test would hide the
        // loading that is checked here.
        TextureCache::shared().removeAllTextures();
        SpriteFrameCache::shared().removeSpriteFrames();
    }

    DoorParticleSystem* addDoorStream()
    {
        DoorParticleSystem* stream = DoorParticleSystem::create(100);
        stream->setParSize(8.4f);
        stream->setLife(0.5f);
        stream->setStartColor({1, 1, 1, 1});
        stream->setMidColor({1, 0, 0, 1});
        stream->setEndColor({0, 0, 1, 1});
        stream->setEmissionSpeed(0.005f);
        stream->resetParticles();
        stage->addChild(stream);
        return stream;
    }

    TestGame game{{.windowSize = WINDOW}};
    Ref<Node> stage = ColorLayer::create({8, 48, 66, OPAQUE});
};

TEST_F(EffectsTest, BurstsShowTheirPictureAndBurnOut)
{
    // The stage is meant to keep the bursts alive, not this array: a burst that has already gone
    // reads as null below instead of dangling.
    const Weak<ParticleEmitter> bursts[] = {
        EnemyDeath3Particle::create(200), FireflyDepositParticle::create(10), FireflyDisappearParticle::create(50),
        KivoBossHitFx::create(1),         KivoJumpImpulsion::create(100),     KivoJumpImpulsionSmoke::create(100),
        Propulsion_Magnet_1::create(10),  MagnetSnapIn::create(10),
    };
    for (int i = 0; ParticleEmitter * burst : bursts) {
        ASSERT_TRUE(burst->getTexture()) << i;
        EXPECT_EQ(burst->getTexture()->getPixelFormat(), PixelFormat::RGBA4444);
        burst->settings().removeWhenFinished = true;
        burst->setPosition(WINDOW.at(0.125f + 0.25f * static_cast<float>(i % 4), i < 4 ? 0.72f : 0.28f));
        stage->addChild(burst);
        ++i;
    }
    // The 16-bit format must not outlast the loading of the effects, or later pictures would lose
    // colour depth as well.
    EXPECT_EQ(TextureCache::shared().getDefaultPixelFormat(), PixelFormat::RGBA8888);

    game.run(0.15f);
    game.shot("effects_bursts");
    for (int i = 0; const ParticleEmitter* burst : bursts)
        EXPECT_TRUE(burst && burst->getParticleCount() > 0) << i++;
    game.run(2.2f);
    EXPECT_THAT(stage->getChildren(), testing::IsEmpty());
}

TEST_F(EffectsTest, WeatherKeepsJustOutsideTheView)
{
    GameCamera* camera = GameCamera::sharedCamera();
    // A view 200 high with an aspect of 2 is 400 wide, so its edges lie 200 and 100 from its
    // middle. The offsets below reach beyond them: leaves start at 135, which is 35 above the top
    // edge.
    camera->setAspectRatio(2);
    camera->setCamHeight(200);
    const std::pair<ParticleEmitter*, Point> offsets[] = {
        {LeafParticle::create(50), {0, 135}},
        {LevelGrassParticle::create(50), {235, 0}},
        {SnowFx::create(500), {0, 114}},
        {SnowFog::create(50), {425, 0}},
    };
    for (const auto& [weather, offset] : offsets) {
        // This position is there to be replaced: an offset added to the old place instead of the
        // given one would show after the second call. For the leaves the result must be {300, -40
        // + 135} = {300, 95}.
        weather->setPosition({1, 1});
        weather->setPosition({300, -40});
        EXPECT_NEAR(weather->getPosition().distanceTo(Point{300, -40} + offset), 0, 0.001);
        EXPECT_TRUE(weather->getTexture());
    }
}

TEST_F(EffectsTest, AColourPhaseHeadsForTheMiddleThenForTheEnd)
{
    ParticleSystem* system = ParticleSystem::create(1);
    system->settings().life = {1};
    system->settings().endColor = {{0, 0, 1, 0}};
    system->setMidColor({1, 0, 0, 0});
    // Returns the colour change per second of a fresh particle. With a life of 1 its age is 1 -
    // timeToLive, and midTime is the age at which the middle colour is due.
    const auto change = [&](float midTime, float timeToLive) {
        Particle particle;
        particle.timeToLive = timeToLive;
        system->setMidColorTime(midTime);
        system->updateQuadWithParticle(particle);
        return particle.colorPerSecond;
    };
    // At age 0.2 the middle is still ahead, and red gains 1 in 0.25 s: a rate of 4.
    EXPECT_EQ(change(0.25f, 0.8f), (ColorF{4, 0, 0, 0}));
    // At age 0.5 the middle has passed, and blue gains 1 in the remaining 0.5 s: a rate of 2.
    EXPECT_EQ(change(0.25f, 0.5f), (ColorF{0, 0, 2, 0}));
    EXPECT_EQ(change(2, 0.01f), (ColorF{0.5f, 0, 0, 0}));
    // A first phase without length must not lead to a division by zero.
    EXPECT_EQ(change(0, 1), ColorF{});
}

TEST_F(EffectsTest, ADoorsStreamStartsItsGlowsInTurnAndSlides)
{
    SpriteFrameCache::shared().addSpriteFramesWithFile(
        ResourceUtil::getFile("textureAtlasCoords.plist"),
        TextureCache::shared().addImage(ResourceUtil::getFile("textureAtlasCoords.png")));
    DoorParticleSystem* stream = addDoorStream();
    for (float x = 200; DParticle & particle : stream->getParticles()) {
        particle.startPos = {x, 200};
        particle.endPos = {x, 400};
        x += 5;
    }
    stream->setPosRatio(0.25f);

    stream->update(0.016f);
    // 0.016 s hold three emission steps of 0.005 s; the 0.001 s left over stays in the counter.
    EXPECT_EQ(stream->getActive(), 3);
    EXPECT_NEAR(stream->getEmitCounter(), 0.001, 1e-6);
    stream->update(0.475f);
    EXPECT_NEAR(stream->getParticles()[0].age, 0.007, 1e-5) << "the time beyond its life carries over";

    const std::vector<Sprite*> glows = game.findAll<Sprite>();
    ASSERT_EQ(glows.size(), 100u);
    // Glow 0 is 0.007 / 0.5 = 0.014 of the way from the middle to the end colour: red is 255 *
    // 0.986 = 251 and blue 255 * 0.014 = 3, both cut to whole numbers. Glow 2 started two steps of
    // 0.005 s later, so it is still at 0.497 of its 0.5 s and almost blue.
    EXPECT_EQ(glows[0]->getColor(), (Color3{251, 0, 3}));
    EXPECT_EQ(glows[2]->getColor(), (Color3{1, 0, 253}));
    // A ratio of 0.25 is a quarter of the way from 200 to 400.
    EXPECT_EQ(glows[2]->getPosition(), (Point{210, 250}));
    EXPECT_NEAR(glows[2]->boundingBox().size.width, 8.4, 0.001);
    game.run(1);
    game.shot("effects_door");
}

TEST_F(EffectsTest, ADoorsStreamWithoutItsPictureDrawsNothing)
{
    const DoorParticleSystem* stream = addDoorStream();
    game.run(1);
    EXPECT_EQ(stream->getActive(), 100);
    EXPECT_FALSE(game.find<Sprite>());
}

TEST_F(EffectsTest, RainFallsForEverAlongTheSameLines)
{
    stage->addChild(SpriteBatchRain::create()->initWithDefaultValues());
    const std::vector<Sprite*> drops = game.findAll<Sprite>();
    ASSERT_FALSE(drops.empty());
    const Size drop = drops[0]->boundingBox().size;
    // Three columns and one row more than cover the window: a drop of 100 x 100, for example,
    // would give (10 + 3) * (6 + 1) = 91 sprites.
    EXPECT_EQ(drops.size(), (std::ceil(WINDOW.width / drop.width) + 3) * (std::ceil(WINDOW.height / drop.height) + 1));

    const float startX = drops[5]->getPosition().x;
    game.run(10);
    game.shot("effects_rain");
    // Follows one drop out at the bottom and back in at the top. Its x must return too, or the
    // rain would wander sideways with each round.
    EXPECT_TRUE(game.runUntil([&] { return drops[5]->getPosition().y < 0; }, 3));
    ASSERT_TRUE(game.runUntil([&] { return drops[5]->getPosition().y > WINDOW.height - 20; }, 1));
    EXPECT_NEAR(drops[5]->getPosition().x, startX, 2);
}

TEST_F(EffectsTest, RainWithoutItsPictureHasNoDrops)
{
    std::filesystem::remove(ResourceUtil::getFile("Content/Texture/FX/pluie.png"));
    stage->addChild(SpriteBatchRain::create()->initWithDefaultValues());
    EXPECT_FALSE(game.find<Sprite>());
    EXPECT_EQ(TextureCache::shared().getDefaultPixelFormat(), PixelFormat::RGBA8888);
}

TEST_F(EffectsTest, SparePresetsKeepTheirOwnCounts)
{
    EXPECT_EQ(ParticleRain::createWithTotalParticles(7)->getTotalParticles(), 100);
    EXPECT_FLOAT_EQ(MainMenuParticleSnow::emitterWithDefaultEmitter()->settings().emissionRate, 2.4f);
}

TEST_F(EffectsTest, ATransformTurnsAboutFixedAndOwnAxes)
{
    // Nine different numbers, not a real rotation, make a swapped or wrongly signed element
    // visible. The rotate calls mix elements within the rows (rotateX turns 1, 2, 3 into 1, -3,
    // 2), while the locRotate calls exchange whole rows.
    const std::pair<void (Transform3D::*)(float), Transform3D::Matrix> quarterTurns[] = {
        {&Transform3D::rotateX, {1, -3, 2, 4, -6, 5, 7, -9, 8}},
        {&Transform3D::rotateY, {3, 2, -1, 6, 5, -4, 9, 8, -7}},
        {&Transform3D::rotateZ, {2, -1, 3, 5, -4, 6, 8, -7, 9}},
        {&Transform3D::locRotateX, {1, 2, 3, 7, 8, 9, -4, -5, -6}},
        {&Transform3D::locRotateY, {-7, -8, -9, 4, 5, 6, 1, 2, 3}},
        {&Transform3D::locRotateZ, {-4, -5, -6, 1, 2, 3, 7, 8, 9}},
    };
    for (const auto& [turn, expected] : quarterTurns) {
        Transform3D transform;
        transform.getRotMatrixRef() = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        (transform.*turn)(90);
        EXPECT_THAT(transform.getRotMatrixRef(), testing::Pointwise(testing::FloatNear(1e-5f), expected));
    }
}

} // namespace
} // namespace kivo::test
