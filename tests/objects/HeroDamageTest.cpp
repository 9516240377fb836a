/*
 * Hurts and kills the hero in each way the game knows of here and follows what comes after: the
 * throw, the time of protection, the lost life, death and respawn. Damage comes either from a
 * direct call to getHitFromDamageSource, whose result says whether the hit killed, or from walking
 * into water, a kill box or an enemy. The tests depend on timing, because a hit shortly after
 * another takes no life and a respawn takes about five seconds.
 */
#include "enemies/EnemyBaseClass.h"
#include "objects/HeroLevelTest.h"
#include "objects/hero/extras/HeroChallenge.h"
#include "objects/polarity/Magnet.h"
#include "objects/props/Checkpoint.h"

namespace kivo::test {
namespace {

class HeroDamageTest : public HeroLevelTest {
public:
    static bool hit(EDamageSource kind) { return hero().getHitFromDamageSource(kind, {1, 0}); }

    // The hero must already be dead. He has to stay so for 4.8 seconds and be back within another
    // 0.4, which pins the respawn from both sides. A failed ASSERT ends only this helper, and the
    // calling test goes on.
    void waitForRespawn(const std::string& shotName)
    {
        ASSERT_TRUE(hero().getIsDead());
        run(0.4f);
        game().shot(shotName);
        run(4.4f);
        ASSERT_TRUE(hero().getIsDead());
        ASSERT_TRUE(runUntil([] { return !hero().getIsDead(); }, 0.4f));
    }

    // Starts the hero 45 above the enemy, moving down, and waits until he moves up. Both a stomp
    // and a hit throw him upwards, so the caller has to check lives or kills to learn which it
    // was.
    void dropOnto(const EnemyBaseClass& enemy)
    {
        fling(enemy.getCollideWithKivoOrigin() + Point{0, 45}, {0, -60});
        ASSERT_TRUE(runUntil([] { return hero().getSpeed().y > 0; }, 1));
    }
};

TEST_F(HeroDamageTest, AHitThrowsTheHeroBackAndProtectsItForAWhile)
{
    standIn(meadow());
    EXPECT_FALSE(hit(EDamageSource::Enemy));
    // The source lies to the right, so the throw goes to the left and up.
    EXPECT_TRUE(isNear(hero().getSpeed(), {-204.75f, 102.375f}));
    EXPECT_TRUE(hero().getGotDamaged());
    run(0.2f);
    EXPECT_EQ(hero().getSnappedSprite()->getColor(), (Color3{166, 166, 166}));
    EXPECT_FALSE(hero().looks().getGlow()->isVisible());
    game().shot("hero_hurt");

    // The water hit 0.2 seconds in and the lightning at 1.4 both fall within the protection and
    // cost no life, yet the lightning is still noted as the cause.
    hit(EDamageSource::Water);
    run(1.2f);
    hit(EDamageSource::Lightning);
    EXPECT_EQ(hero().getNumLives(), 2);
    EXPECT_EQ(hero().getCozOfDeath(), EDamageSource::Lightning);

    run(0.2f);
    EXPECT_TRUE(hero().looks().getGlow()->isVisible());
    hit(EDamageSource::BossRun);
    // A boss throws five times as hard as the enemy did. It lands at 1.6 seconds, when the
    // protection is over and the glow is back.
    EXPECT_TRUE(isNear(hero().getSpeed(), Point{-204.75f, 102.375f} * 5));
    EXPECT_EQ(hero().getNumLives(), 1);

    // Only water gets through, and only towards the end.
    run(0.7f);
    // With one life left, a hit that counted would kill, so false means that the enemy was
    // ignored, and true that the water took the last life.
    EXPECT_FALSE(hit(EDamageSource::Enemy));
    EXPECT_TRUE(hit(EDamageSource::Water));
}

TEST_F(HeroDamageTest, DrownsAndComesBackAtTheLastCheckpoint)
{
    standIn(LevelFixture()
                .ground(-20, 50)
                .box({50, -15}, {400, -5}, placed::Wall::WATER)
                .checkpoint({15, 3})
                .checkpoint({35, 3}));
    startWalking(+1);
    ASSERT_TRUE(runUntil([] { return hero().getNumLives() == 2; }));
    // The first touch of water costs a life and throws the hero up; he is still walking right, so
    // he falls in again until he has no life left.
    EXPECT_EQ(hero().getSpeed().y, 175);
    ASSERT_TRUE(runUntil([] { return hero().getIsDead(); }));
    stopWalking();
    EXPECT_EQ(hero().getCurAction(), HeroAction::Drown);
    EXPECT_EQ(hero().getNumDeaths(), 1);
    EXPECT_EQ(game().timesPlayed("death_water"), 1);
    // Reaching the second checkpoint has switched the first one off.
    EXPECT_FALSE(listed<Checkpoint>(CHECKPOINT_KEY, 0).getSwitchedOn());
    const float clock = hero().getSecondsAlive();

    waitForRespawn("hero_drown");
    EXPECT_TRUE(isNear(hero().getPosition(), units(35, 3)));
    EXPECT_EQ(hero().getNumLives(), 3);
    // The seconds spent dead are not added to the clock.
    EXPECT_EQ(hero().getSecondsAlive(), clock);
    land();
    walk(-1, 0.5f);
    EXPECT_LT(hero().getPosition().x, units(30, 0).x);
}

TEST_F(HeroDamageTest, AKillBoxKillsAtOnceUncountedAndAnUnknownCheckpointIsNone)
{
    standIn(meadow().box({10, -1}, {12, 20}, placed::Wall::KILL_BOX));
    // The level has no checkpoint at all, so the index 7 points at nothing; the respawn falls back
    // to the start and clears the index.
    hero().setCurrentCheckpointIndex(7);
    startWalking(+1);
    ASSERT_TRUE(runUntil([] { return hero().getIsDead(); }));
    stopWalking();
    EXPECT_EQ(hero().getNumDeaths(), 0);
    waitForRespawn("hero_dead");
    EXPECT_TRUE(isNear(hero().getPosition(), units(0, 2)));
    EXPECT_EQ(hero().getCurrentCheckpointIndex(), CHECKPOINT_NONE);
}

TEST_F(HeroDamageTest, ABossDeathFreesTheMagnetEvenWhileThePlayerAims)
{
    standIn(meadow().magnet({.at = {30, 30}}));
    reachFrom(units(30, 34));
    aim({1, 0});
    EXPECT_TRUE(hit(EDamageSource::BossRunInstantKill));
    // The finger lifts only after the death, so releasing the aim must neither hold on to the
    // magnet nor launch the hero.
    letGo();
    EXPECT_FALSE(listed<Magnet>(MAGNETS_KEY).getSnappedObj());
    EXPECT_FALSE(hero().isVisible());
    EXPECT_FALSE(game().isLooping("magnet_controlled"));

    waitForRespawn("hero_taken_by_boss");
    EXPECT_TRUE(hero().isVisible());
    EXPECT_EQ(hero().getSnappedSprite()->getPosition(), Point{});
}

TEST_F(HeroDamageTest, AHeroThatDiesOrStartsOverOnAMagnetComesBackHeldByNothing)
{
    // The comma runs the left side first, so the life count is down to 1 before the hit lands. The
    // replay goes through the same wait for a respawn as the deaths.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"the last life", [] { hero().setNumLives(1), hit(EDamageSource::Enemy); }},
        {"drowning", [] { hero().setNumLives(1), hit(EDamageSource::Water); }},
        {"a kill box", [] { hit(EDamageSource::KillBox); }},
        {"the boss", [] { hit(EDamageSource::BossRunInstantKill); }},
        {"a replay", [this] { pause(), hud().onPressReplay(); }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        standIn(meadow().magnet({.at = {30, 30}}));
        reachFrom(units(30, 34));
        ASSERT_TRUE(game().isLooping("magnet_controlled"));
        end();
        waitForRespawn("hero_free_after_respawn");
        EXPECT_EQ(hero().getSnapObj(), SnapKind::None);
        EXPECT_FALSE(game().isLooping("magnet_controlled"));
        // Resuming may start paused sounds again, so this shows that the magnet's loop was stopped
        // for good and not just silenced.
        pause();
        resume();
        EXPECT_FALSE(game().isLooping("magnet_controlled"));
    }
}

TEST_F(HeroDamageTest, AnyHitKillsTheChallengeHero)
{
    standIn(meadow());
    const Ref<HeroChallenge> challenger = HeroChallenge::create();
    challenger->resetLives();
    EXPECT_TRUE(challenger->getHitFromDamageSource(EDamageSource::Enemy, {1, 0}));
    // The second hit finds him dead already: it reports no new death, and the count stays at 1.
    EXPECT_FALSE(challenger->getHitFromDamageSource(EDamageSource::Enemy, {1, 0}));
    EXPECT_EQ(challenger->getNumDeaths(), 1);
}

TEST_F(HeroDamageTest, AWalkerIsStompedFromAboveAndBitesInFront)
{
    standIn(meadow().enemy({.at = {40, 3}}));
    auto& walker = listed<EnemyBaseClass>(ENEMY_KEY);
    // Multiplying by the direction puts the hero 13 in front of the walker whichever way it faces,
    // and only 5 up, too low to count as a stomp.
    fling(walker.getCollideWithKivoOrigin() + Point{13.0f * static_cast<float>(walker.getDirection()), 5}, {0, -20});
    frame();
    EXPECT_EQ(hero().getNumLives(), 2);

    // The hero was bitten a moment ago and is still protected, but that does not keep him from
    // stomping.
    dropOnto(walker);
    EXPECT_EQ(hero().getSpeed().y, 182);
    EXPECT_EQ(hero().getNumEnemiesKilled(), 1);
    EXPECT_TRUE(posted(AchievementId::KillWithJump));
    run(0.1f);
    game().shot("hero_stomp");
}

TEST_F(HeroDamageTest, ASpiderTakesTwoStompsAndAShooterNone)
{
    standIn(meadow()
                .enemy({.at = {40, 3}, .type = placed::Enemy::TWO_LIVES})
                .enemy({.at = {150, 3}, .type = placed::Enemy::SHOOTER}));
    auto& spider = listed<EnemyBaseClass>(ENEMY_KEY, 0);
    dropOnto(spider);
    EXPECT_EQ(hero().getNumEnemiesKilled(), 0);
    // The spider cannot be stomped again while it is hurt. Waiting high in the air keeps the hero
    // away from it, with no landing between the two stomps.
    teleport({0, 1500});
    ASSERT_TRUE(runUntil([&] { return !spider.getBIsHurt(); }));
    dropOnto(spider);
    EXPECT_TRUE(posted(AchievementId::KillSpiderNoGround));
    EXPECT_EQ(hero().getNumLives(), 3);

    dropOnto(listed<EnemyBaseClass>(ENEMY_KEY, 1));
    // Landing on the shooter costs a life, and the one kill counted is still the spider.
    EXPECT_EQ(hero().getNumLives(), 2);
    EXPECT_EQ(hero().getNumEnemiesKilled(), 1);
}

TEST_F(HeroDamageTest, LevelsRunWithoutTheObjectsThatTheHeroLooksFor)
{
    for (const int level : {7, 8}) {
        standIn(meadow(), level);
        // The meadow has no cave, coil or sling tutorial, so these calls find nothing to work on
        // and must leave the hero able to walk.
        hero().setCaveIsInsideVisible(true);
        hero().checkCoil();
        hero().checkSlingTutorial();
        walk(+1, 0.5f);
        EXPECT_GT(hero().getPosition().x, 30) << level;
    }
}

} // namespace
} // namespace kivo::test
