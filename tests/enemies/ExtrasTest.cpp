/*
 * Runs the challenge enemy builder, the projectile showers and the final battle inside a running
 * game. Each case enters a small level first, since the objects are added to its layer or shown
 * over it, then advances game time and inspects what exists or how the two powers stand. Most
 * expectations depend on elapsed seconds, so the durations matter.
 */
#include "enemies/extras/ChallengeEnemies.h"
#include "enemies/extras/EnemiesChallenge.h"
#include "enemies/extras/FinalBattle.h"
#include "enemies/extras/ProjectileShower.h"
#include "support/FireflyTest.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using ExtrasTest = FireflyTest;

TEST_F(ExtrasTest, TheChallengeBuilderMakesItsOwnKindsOnlyWhenAsked)
{
    enter(LevelFixture().ground(-40, 40));
    EnemyDataBaseClass* record = EnemyPolarizedData::create();
    record->defaultEnemyWithType(EnemyDataBaseClass::POLARIZED);

    EnemiesChallenge::create({record})->createEnemyObjects();
    const NodeList& enemies = registry().arraySpriteWithKey(ENEMY_KEY);
    // Index 0 must pass the first lookup and fail the second, which pins the order of the two
    // enemies as well as their kinds.
    EXPECT_TRUE(enemies.at<EnemySpider>(0) && !enemies.at<EnemySpider2>(0));
    EXPECT_TRUE(enemies.at<EnemySpider2>(1));
}

TEST_F(ExtrasTest, AShowerReusesItsShotsAndAnUnlimitedOneMakesMore)
{
    enter(LevelFixture().ground(-100, 100));
    const auto hangUp = [](ShowerLine* shower) {
        shower->setPosition({200, 300});
        shower->setLen(50);
        level().getInGameLayer()->addChild(shower);
    };

    ProjectileShower* pool = ProjectileShower::create(2);
    hangUp(pool);
    pool->startShower();
    run(10);
    // Ten seconds are enough to need shots again, yet the count stays at the pool size of 2.
    ASSERT_EQ(game().findAll<Projectile>().size(), 2u);
    for (const Projectile* shot : game().findAll<Projectile>())
        EXPECT_TRUE(shot->isVisible() && !shot->getSelfDestroyed());

    hangUp(ProjectileShowerUnlimited::create());
    run(2.2f);
    // The total still includes the pool's 2 shots, so the unlimited shower accounts for the other
    // 4.
    EXPECT_EQ(game().findAll<Projectile>().size(), 6u);
}

TEST_F(ExtrasTest, ALostFinalBattleStandsReadyAgainButDoesNotStartItself)
{
    enter(LevelFixture().ground(-40, 40));
    const Ref<FinalBattle> battle = FinalBattle::create();
    game().show(battle);
    run(2.9f);
    EXPECT_EQ(battle->getEnemyPower(), 10);

    ASSERT_TRUE(runUntil([&] { return battle->isFinished(); }));
    EXPECT_LT(battle->getPlayerPower(), 0);
    ASSERT_TRUE(runUntil([&] { return !battle->isFinished(); }));
    EXPECT_EQ(battle->getPlayerPower(), 10);
    // Five idle seconds exceed the opening wait of about three, so a battle that restarted itself
    // would have moved the enemy's power off 10.
    run(5);
    EXPECT_EQ(battle->getEnemyPower(), 10);
    EXPECT_TRUE(game().host().videos.empty());
}

TEST_F(ExtrasTest, TheFinalBattlePlaysItsMovieWhenWon)
{
    enter(LevelFixture().ground(-40, 40));
    const Ref<FinalBattle> battle = FinalBattle::create();
    game().show(battle);
    run(3);
    // The cap of 200 taps ends the loop even if the battle never finishes, and the check below
    // then fails instead of hanging.
    for (int taps = 0; taps < 200 && !battle->isFinished(); ++taps)
        game().tap(Point{100, 100});
    EXPECT_GT(battle->getPlayerPower(), 200);
    run(3.1f);
    EXPECT_THAT(game().host().videos, ::testing::ElementsAre("fin2"));
}

} // namespace
} // namespace kivo::test
