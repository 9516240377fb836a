/*
 * Sets enemies on flat ground and plays the hero against them with bites, stomps and shots thrown
 * back. Results are read from life counts, achievements and the census of fireflies that a freed
 * enemy gives up. Where the manner of death does not matter, decrementLife is called directly.
 * Going away and coming back, often twice, shows that the dead stay dead and that their fireflies
 * are neither lost nor doubled.
 */
#include "enemies/EnemyPique.h"
#include "frame/CallbackManager.h"
#include "frame/GameManager.h"
#include "objects/props/CreatureFigure.h"
#include "support/FireflyTest.h"

namespace kivo::test {
namespace {

using placed::Enemy;

class EnemiesTest : public FireflyTest {
public:
    static LevelFixture field() { return LevelFixture().ground(-100, 100); }
    static EnemyBaseClass& enemy(int index = 0) { return listed<EnemyBaseClass>(ENEMY_KEY, index); }
    static int liveShots() { return registry().arraySpriteWithKey(KEY_LIST_PROJECTILE).size(); }

    /// Jumps from beside the enemy and steers down onto it.
    void jumpOnto(const EnemyBaseClass& target)
    {
        // Starting 50 to the left and resting first gives each jump the same beginning.
        walkTo(target.getPosition().x - 50);
        run(0.5f);
        jump();
        int steering = 0;
        const auto steerUntilHit = [&] {
            // Aims with the place the hero will reach in 0.3 seconds. At 20 short of the enemy
            // with a speed of 100 that is 10 beyond it, so the hero already steers back.
            const int way = hero().getPosition().x + hero().getSpeed().x * 0.3f < target.getPosition().x ? 1 : -1;
            // Walking is restarted only on a change of direction. Beginning at 0, which is neither
            // way, makes the first call start it.
            if (std::exchange(steering, way) != way)
                startWalking(way);
            return target.getBIsHurt();
        };
        ASSERT_TRUE(runUntil(steerUntilHit, 3));
        stopWalking();
    }
};

TEST_F(EnemiesTest, AWalkerBitesFromTheFrontAndIsFreedFromAbove)
{
    enter(field().startAt({12, 2}).enemy({.at = {0, 1.5f}}));
    run(2.5f);
    game().shot("walker");
    startWalking(-1);
    ASSERT_TRUE(runUntil([] { return hero().getNumLives() == 2; }, 5));
    stopWalking();
    EXPECT_EQ(enemy().getLifeCount(), 1);

    // Taken away from the enemy for two seconds, the hero begins the stomp from a fresh approach.
    teleport(units(-20, 2));
    run(2);
    jumpOnto(enemy());
    ASSERT_TRUE(runUntil([] { return enemy().getCreature()->isVisible(); }, 2));
    EXPECT_TRUE(enemy().getBIsDead());
    EXPECT_EQ(census(), Census{}) << "fireflies in flight cannot be collected yet";
    run(0.45f);
    game().shot("walker_freed");
    run(0.1f);
    // Passing over the spot in both directions picks up the three fireflies wherever they came
    // down.
    walkTo(-30);
    walkTo(30);
    run(1);
    EXPECT_EQ(census(), (Census{.carried = 3}));
    EXPECT_EQ(hero().getNumLives(), 2);

    leaveAndReturn();
    EXPECT_TRUE(enemy().getBIsDead());
    EXPECT_EQ(census(), (Census{.carried = 3})) << "with none remaining, none comes back";
}

TEST_F(EnemiesTest, ASpiderTakesTwoStomps)
{
    enter(field().startAt({-12, 2}).enemy({.at = {0, -2}, .type = Enemy::TWO_LIVES}));
    run(2.5f);
    startWalking(+1);
    ASSERT_TRUE(runUntil([] { return hero().getNumLives() == 2; }, 5));
    stopWalking();
    run(2);

    jumpOnto(enemy());
    // The stomp has just taken one of the two lives, and a further blow during the hurt time must
    // not take the other.
    enemy().decrementLife();
    EXPECT_EQ(enemy().getLifeCount(), 1) << "it is safe while it is hurt";
    run(0.5f);
    EXPECT_EQ(enemy().getCurrentAnimation(), "move_red");
    teleport(units(-20, 2));
    run(1);

    jumpOnto(enemy());
    run(2);
    EXPECT_TRUE(enemy().getBIsDead());
    // The hero lands among the fireflies and may already have picked some up, so the sum is
    // checked.
    EXPECT_EQ(census().loose + census().carried, 3);
}

TEST_F(EnemiesTest, AShooterHurtsWithItsShotsAndFallsToOneThrownBack)
{
    enter(field().enemy({.at = {16, 3}, .type = Enemy::SHOOTER}));
    ASSERT_TRUE(runUntil([] { return liveShots() == 1; }, 1.2f));
    run(1.5f);
    game().shot("shooter");
    ASSERT_TRUE(runUntil([] { return hero().getNumLives() == 2; }, 5));
    // The hero has to be on the ground before the throw; that is why the midair achievement must
    // stay unposted below.
    land();
    walkTo(0);
    run(0.5f);

    throwNextShotAt(enemy());
    EXPECT_TRUE(game().host().wasPosted(AchievementId::KillWithProjectile));
    EXPECT_FALSE(game().host().wasPosted(AchievementId::MidairKill));
    run(2);
    game().shot("shooter_freed");
    EXPECT_TRUE(enemy().getBIsDead());
    EXPECT_EQ(census(), (Census{.loose = 3}));
    // With the shooter gone no new shots come, and ten seconds are enough for those in flight to
    // end.
    run(10);
    EXPECT_EQ(liveShots(), 0);
}

TEST_F(EnemiesTest, AShotThatAHurtSpiderIgnoresEarnsNothing)
{
    // The order of placing sets the index: the shooter is 0 and the spider is 1.
    enter(field().enemy({.at = {-20, 3}, .type = Enemy::SHOOTER}).enemy({.at = {8, 3}, .type = Enemy::TWO_LIVES}));
    run(2.5f);
    game().shot("spider");
    throwNextShotAt(enemy(1));
    ASSERT_EQ(enemy(1).getLifeCount(), 1);
    run(1.1f);
    game().shot("spider_red");

    // Set by hand, the hurt state lasts until the shot arrives, however long its flight takes. The
    // life count has to stay at 1.
    enemy(1).setBIsHurt(true);
    throwNextShotAt(enemy(1));
    EXPECT_EQ(enemy(1).getLifeCount(), 1);
    EXPECT_FALSE(game().host().wasPosted(AchievementId::KillWithProjectile));

    enemy(1).setBIsHurt(false);
    throwNextShotAt(enemy(1));
    EXPECT_EQ(enemy(1).getLifeCount(), 0);
    // The achievement comes with the shot that takes the last life, 1 to 0, not with the earlier
    // one that took 2 to 1.
    EXPECT_TRUE(game().host().wasPosted(AchievementId::KillWithProjectile));
}

TEST_F(EnemiesTest, ShotsStopAtWallsAndEndAtARespawn)
{
    // The wall is 60 high and stands beside the shooter, so in 15 seconds no shot may cost a life.
    enter(field().box({7, 0}, {9, 60}).enemy({.at = {16, 3}, .type = Enemy::SHOOTER}));
    run(15);
    EXPECT_EQ(hero().getNumLives(), 3);

    hero().getHitFromDamageSource(EDamageSource::KillBox, {});
    // Weak pointers do not keep the shots alive, so they turn empty once the respawn has really
    // released them.
    std::vector<Weak<Projectile>> frozen;
    for (int count = 0; count < 2; ++count) {
        Projectile* shot = Projectile::create(&hero(), {});
        level().getInGameLayer()->addChild(shot);
        shot->forceDestroy();
        frozen.emplace_back(shot);
    }
    ASSERT_TRUE(runUntil([] { return !hero().getIsDead(); }));
    EXPECT_FALSE(frozen[0] || frozen[1]);
    EXPECT_EQ(liveShots(), 0);
    // No listener may be left for the respawn event, or a later one would call into a shot that is
    // gone.
    EXPECT_TRUE(CallbackManager::sharedInstance()->getDictionaryCallbacks().at(EVENT_KIVO_RESPAWN).empty());
}

TEST_F(EnemiesTest, TheDeadStayDeadAndKeepWhatWasNotCollected)
{
    // The first record yields no enemy, so enemy(0) is the one at -40, enemy(1) the one at 40 and
    // enemy(2) the one at 60.
    enter(field()
              .enemy({.at = {-60, 2}, .type = Enemy::GLUTTON})
              .enemy({.at = {-40, 2}})
              .enemy({.at = {40, 2}})
              .enemy({.at = {60, 2}})
              .firefly({80, 2}));
    enemy(1).decrementLife();
    run(3);
    listed<Firefly>(FIREFLIES_KEY, 2).makeCollected();
    enemy(2).decrementLife();
    run(0.6f); // dead, but its fireflies are not out yet

    for (int visit = 0; visit < 2; ++visit) {
        leaveAndReturn();
        EXPECT_FALSE(enemy(0).getBIsDead()) << "a record without an enemy does not shift the list";
        EXPECT_TRUE(enemy(1).getBIsDead() && enemy(2).getBIsDead());
        // Three enemies with 3 fireflies each and one lying free make 10. The living enemy holds
        // 3, one is carried, and the other 6 are loose, including those that were not out yet when
        // the level was left.
        EXPECT_EQ(census(), (Census{.loose = 6, .held = 3, .carried = 1}));
    }
}

TEST_F(EnemiesTest, AWalkerFacesItsWayAndStandsStillInACutScene)
{
    // The mover carries the enemy from 40 to 20, so it travels left and has to face -1.
    enter(field()
              .enemy({.at = {40, 2}})
              .lineMover({.from = {40, 2}, .to = {20, 2}, .duration = 10, .carries = {placed::Carried::ENEMY, 0}}));
    run(1);
    EXPECT_EQ(enemy().getDirection(), -1);

    GameManager::sharedManager()->softPauseGame();
    // The positions are compared exactly, so even the smallest drift during the pause would fail.
    const Point held = enemy().getPosition();
    run(1);
    EXPECT_EQ(enemy().getPosition(), held);
    GameManager::sharedManager()->resumeGame();
    run(1);
    EXPECT_LT(enemy().getPosition().x, held.x);

    enemy().decrementLife();
    // The mover's ten seconds are not over yet, so standing still here means that a dead enemy is
    // no longer carried along.
    const Point fallen = enemy().getPosition();
    run(3);
    EXPECT_EQ(enemy().getPosition(), fallen);
}

} // namespace
} // namespace kivo::test
