/*
 * Plays the level 9 boss, which the hero feeds with fireflies by holding a button while it aims,
 * strikes and beams. Most tests store a number of earlier deposits before the level loads, which
 * puts the boss in the wanted stage. They then step into its reach to start an aim and retreat to
 * the refuge before the strike lands. What the boss shows is read from its child nodes, told apart
 * by type, size and place. boss() looks the boss up anew at each call, so it stays usable after a
 * reload.
 */
#include "enemies/bosses/BossLevel9.h"

#include "engine/nodes/ParticleEmitter.h"
#include "frame/ResourceUtil.h"
#include "objects/exits/LevelExit.h"
#include "progress/SaveKeys.h"
#include "scene/GameCamera.h"
#include "support/FireflyTest.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using State = BossLevel9::State;
using Stage = BossLevel9::Stage;

class BossLevel9Test : public FireflyTest {
public:
    static constexpr int LEVEL = 9;
    static constexpr Point BUTTON{0, 812};
    static constexpr float FLOOR = 122.5f;
    /// Beside the arena, out of the boss's reach.
    static constexpr float REFUGE = -120;

    /// The hero starts beside the arena, in a swarm of fireflies.
    static LevelFixture towerTop(int fireflies)
    {
        return LevelFixture()
            .startAt({-18, FLOOR + 2})
            .ground(-60, 60, FLOOR)
            .exit({40, FLOOR + 4})
            .fireflies(fireflies, {-18, FLOOR + 3});
    }

    static BossLevel9& boss() { return listed<BossLevel9>(BOSS9_KEY); }

    // The count has to be stored before enter, because the boss takes its stage from it as the
    // level loads. The tests use 30 for the second stage, 60 for the one with the beam, and 109 to
    // leave a single firefly to go.
    void enterHavingFed(int fed, int fireflies)
    {
        game();
        ResourceUtil::writeIntWithKey(saveKey(SAVE_FIREFLIES_DEPOSITED_BOSS_9), fed);
        enter(towerTop(fireflies), LEVEL);
        run(2.5f);
    }

    // Holds the button until the need has dropped by exactly count. With 10 still needed and a
    // count of 4 it waits for 6, for at most 0.3 * 4 + 1 = 2.2 seconds. A count above the need
    // could never reach its goal.
    void feed(int count)
    {
        const int goal = boss().getBonusStillNeeded() - count;
        downAt(BUTTON);
        ASSERT_TRUE(
            runUntil([&] { return boss().getBonusStillNeeded() == goal; }, 0.3f * static_cast<float>(count) + 1));
        upAt(BUTTON);
    }

    /// Starts an aim, and waits out its strike in the refuge.
    void provokeStrike()
    {
        walkTo(-70);
        walkTo(REFUGE);
        ASSERT_TRUE(runUntil([] { return boss().getState() == State::Striking; }, 3));
        // Waiting for the end as well keeps the next call from taking this same strike for a new
        // one.
        ASSERT_TRUE(runUntil([] { return boss().getState() != State::Striking; }, 1));
    }

    // Bolts are known by their height. They are children of the boss even between strikes, with
    // opacity 0, so finding one does not mean that it is striking.
    static bool isBolt(const Node* child)
    {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        return sprite && sprite->boundingBox().size.height > 120;
    }

    /// The marks are the small sprites level with the button.
    static bool isMark(const Node* child)
    {
        // The height is relative to the boss and compared exactly, so moving the marks in the
        // boss's layout means changing it here too.
        return dynamic_cast<const Sprite*>(child) && child->getPosition().y == -125;
    }

    int visibleBolts()
    {
        return static_cast<int>(std::ranges::count_if(boss().getChildren(), [](Node* child) {
            return isBolt(child) && static_cast<Sprite*>(child)->getOpacity() > 0;
        }));
    }

    /// The layers of its body, each a single particle.
    static std::vector<ParticleEmitter*> glow()
    {
        std::vector<ParticleEmitter*> layers;
        for (Node* child : boss().getChildren()) {
            // An emitter with room for more than one particle is some other effect and is left
            // out.
            if (auto* layer = dynamic_cast<ParticleEmitter*>(child); layer && layer->getTotalParticles() == 1)
                layers.push_back(layer);
        }
        return layers;
    }
};

TEST_F(BossLevel9Test, IsFedThroughItsThreeStagesToTheCutSceneAndLevelTen)
{
    // Level 10 gets a small ground of its own, so that the cut scene has a level to lead to.
    LevelFixture().ground(-40, 40).write(game().assets().path(), 10);
    enterHavingFed(0, 115);
    EXPECT_FALSE(listed<LevelExit>(LEVEL_EXIT_KEY).isVisible());

    // Feed while the boss aims, and be gone when it strikes.
    std::set<Stage> stages;
    while (boss().getBonusStillNeeded() > 0) {
        ASSERT_FALSE(hero().getIsDead());
        walkTo(-75);
        // The last helping may be smaller than 4, as feed cannot go past what is still needed.
        feed(std::min(4, boss().getBonusStillNeeded()));
        stages.insert(boss().getStage());
        // The winning firefly ends the fight, so there is no strike left to flee from.
        if (boss().getState() == State::Won)
            break;
        walkTo(REFUGE);
        // Seven seconds in the refuge let the provoked strike pass before the next approach.
        run(7);
    }
    EXPECT_EQ(stages.size(), 3u);
    // Of 115 fireflies the boss takes 110, and the other 5 stay with the hero.
    EXPECT_EQ(census(), (Census{.carried = 5, .deposited = 110}));
    EXPECT_TRUE(GameSaveManager::sharedManager()->retrieveSaveFileForLevel(LEVEL).getBIsUnlocked());

    run(6);
    game().shot("boss9_swallow");
    // By now the hero has been drawn to within 30 of the boss, without any walking by the test.
    EXPECT_LT(hero().getPosition().distanceTo(boss().getPosition()), 30);
    ASSERT_TRUE(runUntil([] { return boss().getState() == State::Ending; }));
    run(1);
    game().shot("boss9_burst");

    ASSERT_TRUE(runUntil([&] { return !game().host().videos.empty(); }));
    EXPECT_THAT(game().host().videos, ::testing::ElementsAre("level9_cutscene"));
    game().runtime().videoFinished();
    ASSERT_TRUE(runUntil([&] { return game().find<GameLayer>() && level().getLevelNumber() == 10; }));
}

TEST_F(BossLevel9Test, ItsBodyNeverBlinks)
{
    enterHavingFed(0, 0);
    // An active emitter without a particle is a layer that is missing from the picture for that
    // frame.
    const auto isBlank = [](Node* child) {
        const auto* layer = dynamic_cast<ParticleEmitter*>(child);
        return layer && layer->isActive() && layer->getParticleCount() == 0;
    };
    // runUntil gives false when time runs out, so passing means that three seconds went by without
    // a blank layer.
    EXPECT_FALSE(runUntil([&] { return std::ranges::any_of(boss().getChildren(), isBlank); }, 3));
}

TEST_F(BossLevel9Test, ItsGlowShrinksAndFadesAwaySmoothlyWhenBeaten)
{
    enterHavingFed(109, 1);
    const auto bolt = std::ranges::find_if(boss().getChildren(), isBolt);
    ASSERT_NE(bolt, boss().getChildren().end());
    char line[64];
    // The log names the bolt by its address, printed in the same format. Contains compares whole
    // entries, so the space at the end matters.
    std::snprintf(line, sizeof line, "thunder %p ", static_cast<void*>(*bolt));
    EXPECT_THAT(game().log(), ::testing::Contains(std::string(line)));

    walkTo(-70);
    feed(1);
    const std::vector<ParticleEmitter*> layers = glow();
    ASSERT_EQ(layers.size(), 5u);
    // A layer's duration stops being ENDLESS when its fade begins, and the frames are counted from
    // there.
    ASSERT_TRUE(runUntil([&] { return layers[0]->settings().duration != ParticleSettings::ENDLESS; }, 15));

    // Each layer's particle lives out its time; the one that takes its place only ever shrinks and dims.
    struct Seen {
        // Holds the particle as it was one frame earlier, with the number of times a new one has
        // replaced it.
        Particle last;
        int births = 0;
    };
    std::vector<Seen> seen;
    for (const ParticleEmitter* layer : layers) {
        ASSERT_EQ(layer->getParticleCount(), 1);
        seen.push_back({layer->getParticles().front()});
    }
    for (int frames = 0; frames < 150; ++frames) {
        frame();
        if (frames == 75)
            game().shot("boss9_fade");
        for (std::size_t index = 0; index < layers.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "layer " << index << ", frame " << frames);
            ASSERT_EQ(layers[index]->getParticleCount(), 1) << "the layer went out";
            const Particle& now = layers[index]->getParticles().front();
            Seen& layer = seen[index];
            // Time to live falls while a particle lives, so a rise means a new one. Going from
            // 0.01 to 1 is a proper change; going from 0.5 to 1 would mean that a particle with
            // half a second left was cut short.
            if (now.timeToLive > layer.last.timeToLive) {
                EXPECT_LT(layer.last.timeToLive, 0.02f) << "a live particle was dropped";
                ++layer.births;
            } else if (layer.births > 0) {
                // Size and alpha are compared from the frame after the birth onwards, so the jump
                // from the old particle to its successor is not judged.
                EXPECT_LE(now.size, layer.last.size);
                EXPECT_LE(now.color.a, layer.last.color.a);
            }
            layer.last = now;
        }
    }
    run(0.1f);
    for (std::size_t index = 0; index < layers.size(); ++index) {
        // One birth per layer means that each was replaced once and then ended, instead of
        // starting over.
        EXPECT_EQ(seen[index].births, 1) << "layer " << index;
        EXPECT_FALSE(layers[index]->isActive());
    }
}

TEST_F(BossLevel9Test, EveryBoltStrikesWhereAMarkShowsBeforeAndAfterEachBeam)
{
    enterHavingFed(60, 0);
    int beams = 0;
    // Once two beams are done the bound is 6 + 2 = 8, so at least eight strikes are looked at,
    // whatever the order in which the beams come.
    for (int strikes = 0; beams < 2 || strikes < 6 + beams; ++strikes) {
        walkTo(-70);
        walkTo(REFUGE);
        ASSERT_TRUE(runUntil([] { return boss().getState() == State::Striking; }, 3));
        // A moment into the strike the bolts are lit and their marks are still showing, so the two
        // can be matched.
        run(0.2f);
        for (const Node* bolt : boss().getChildren()) {
            // Bolts with opacity 0 take no part in this strike and need no mark.
            if (!isBolt(bolt) || static_cast<const Sprite*>(bolt)->getOpacity() == 0)
                continue;
            EXPECT_TRUE(std::ranges::any_of(boss().getChildren(),
                                            [&](const Node* mark) {
                                                return isMark(mark) && mark->isVisible() &&
                                                       static_cast<const Sprite*>(mark)->getOpacity() == OPAQUE &&
                                                       std::abs(mark->getPosition().x - bolt->getPosition().x) < 0.5f;
                                            }))
                << "strike " << strikes << " after " << beams << " beams, at x " << bolt->getPosition().x;
        }
        ASSERT_TRUE(runUntil([] { return boss().getState() != State::Striking; }, 1));
        if (boss().isBeaming()) {
            // A beam is waited out in the refuge, so that the next approach meets a boss that can
            // aim again.
            ASSERT_TRUE(runUntil([] { return !boss().isBeaming(); }, 8));
            ++beams;
        }
    }
    // Full lives show that the refuge kept the hero clear of bolts and beams alike.
    EXPECT_EQ(hero().getNumLives(), 3);
}

TEST_F(BossLevel9Test, TheSecondStageStrikesThriceSinglyAndThenEverywhere)
{
    enterHavingFed(30, 0);
    std::vector<int> bolts;
    for (int strike = 0; strike < 5; ++strike) {
        walkTo(-70);
        walkTo(REFUGE);
        if (strike == 3)
            game().shot("boss9_marks");
        ASSERT_TRUE(runUntil([] { return boss().getState() == State::Striking; }, 3));
        // The count is taken while the bolts are lit; before or after the strike their opacity
        // would be 0.
        run(0.35f);
        bolts.push_back(visibleBolts());
        game().shot("boss9_strike_" + std::to_string(bolts.back()));
        run(0.5f);
    }
    // Three single bolts are followed by a triple. The fifth strike is single again, which shows
    // that the pattern starts over.
    EXPECT_THAT(bolts, ::testing::ElementsAre(1, 1, 1, 3, 1));
    EXPECT_EQ(hero().getNumLives(), 3);
}

TEST_F(BossLevel9Test, TheBeamFollowsTheFourthTripleAndItsCoreKills)
{
    enterHavingFed(60, 10);
    // In this stage the strikes are triples, and the fourth of them brings on the beam.
    for (int triple = 0; triple < 4; ++triple)
        provokeStrike();
    // The middle of the arena lies in the beam's core, where being hit means death and not the
    // loss of one life.
    walkTo(0);
    game().shot("boss9_absorb");
    ASSERT_TRUE(runUntil([] { return hero().getIsDead(); }, 3));
    run(0.3f);
    game().shot("boss9_beam");
    // The hit knocks 6 of the 10 fireflies loose.
    EXPECT_EQ(carried(), 4);
}

TEST_F(BossLevel9Test, TheLastFireflyWinsEvenWhileNoAimIsUnderWay)
{
    // 500 is more than the boss ever takes, but it has not been beaten yet, so it must still want
    // one.
    enterHavingFed(500, 1);
    ASSERT_EQ(boss().getBonusStillNeeded(), 1) << "an unbeaten boss always wants one more";
    // Four triples put the boss into its beam, so the firefly below is fed outside an aim.
    for (int triple = 0; triple < 4; ++triple)
        provokeStrike();
    walkTo(-70);
    feed(1);
    ASSERT_TRUE(runUntil([] { return boss().getState() == State::Ending; }));
    EXPECT_FALSE(hero().getIsDead());

    reload();
    EXPECT_EQ(boss().getState(), State::BeatenBefore);
    EXPECT_TRUE(listed<LevelExit>(LEVEL_EXIT_KEY).getBIsOpen());
    giveFireflies(3);
    walkTo(-40);
    run(2);
    downAt(BUTTON);
    run(5);
    // The deposits settle at 110, not 501. Holding the button in front of a beaten boss takes none
    // of the 3 fireflies given after the reload.
    EXPECT_EQ(census(), (Census{.carried = 3, .deposited = 110}));
    EXPECT_EQ(hero().getNumLives(), 3);
}

TEST_F(BossLevel9Test, FirefliesKnockedLooseAreNeitherLostNorDoubled)
{
    enter(towerTop(12).fireflies(2, {-50, FLOOR + 2}), LEVEL);
    run(2.5f);
    walkTo(-40);
    feed(2);
    ASSERT_TRUE(runUntil([] { return hero().getNumLives() == 2; }, 3));
    // Of 14 fireflies 2 were fed and 2 still lie at -50. The hit leaves 4 of the remaining 10 with
    // the hero, and the other 6 are in flight, where the census does not see them.
    EXPECT_EQ(census(), (Census{.loose = 2, .carried = 4, .deposited = 2}));

    pause(); // saves, with six in flight
    game().restart();
    reload();
    // The six saved in flight come back as loose ones: 2 + 6 = 8.
    EXPECT_EQ(census(), (Census{.loose = 8, .carried = 4, .deposited = 2}));

    run(2.5f);
    walkTo(-40);
    ASSERT_TRUE(runUntil([] { return hero().getNumLives() == 2; }, 3));
    run(0.8f);
    game().shot("boss9_scatter");
    ASSERT_FALSE(boss().getArrayFireflyInfo().empty());
    // Collects one firefly while the boss still lists it as scattered. It has to be counted once,
    // as carried.
    boss().getArrayFireflyInfo().back()->makeCollected();
    // The second visit loads what the first one saved, which brings out a firefly that is lost or
    // doubled with each save.
    for (int visit = 0; visit < 2; ++visit) {
        leaveAndReturn();
        EXPECT_EQ(census().loose + census().carried, 12);
        EXPECT_EQ(census().deposited, 2);
    }
}

TEST_F(BossLevel9Test, DroppedFirefliesThatCameOutOfEnemiesAreKeptToo)
{
    // The enemy stands where the hero starts and gives up its three fireflies there, so the ones
    // dropped later were never placed in the level by themselves.
    enter(towerTop(0).enemy({.at = {-18, FLOOR + 1}}), LEVEL);
    ASSERT_TRUE(runUntil([] { return carried() == 3; }));
    walkTo(-40);
    ASSERT_TRUE(runUntil([] { return carried() == 0; }, 4));
    for (int visit = 0; visit < 2; ++visit) {
        leaveAndReturn();
        EXPECT_EQ(census(), (Census{.loose = 3}));
    }
}

TEST_F(BossLevel9Test, ALongFallKillsAndTheSkyFlashesOnlyLowInTheTower)
{
    // A short ledge at 60 stands high above a ground at -250, deep enough for a long fall.
    enter(LevelFixture().startAt({-100, 62}).ground(-110, -90, 60).ground(-200, 0, -250), LEVEL);
    const LightningLayer& sky = *registry().getLightningLayer();
    for (int flash = 0; flash < 2; ++flash) {
        ASSERT_TRUE(runUntil([&] { return sky.getOpacity() > 200; }, 7.5f));
        // Each flash has to be completely gone within 0.4 seconds, so the second pass cannot be
        // counting the first one again.
        run(0.4f);
        EXPECT_EQ(sky.getOpacity(), 0);
    }

    // The ledge ends at -90, so walking to -88 leads over its edge. The value is converted because
    // walkTo takes positions.
    walkTo(units(-88, 0).x);
    ASSERT_TRUE(runUntil([] { return hero().getIsDead(); }, 10));
    // Death comes above -100, well before the ground at -250, so it is the fall that kills and not
    // the landing.
    EXPECT_GT(hero().getPosition().y, units(0, -100).y);
    EXPECT_TRUE(hero().getKivoFalled());

    enter(towerTop(0), LEVEL);
    run(6);
    // At the height of the arena ten seconds have to pass without a flash, although lower down one
    // came within 7.5.
    EXPECT_FALSE(runUntil([] { return registry().getLightningLayer()->getOpacity() > 0; }, 10));
}

} // namespace
} // namespace kivo::test
