/*
 * Puts the hero on the ground or in the air, moves it by input or by a direct call, and checks
 * speed and position against numbers worked out by hand. A frame lasts 1/60 second, so a check
 * made one frame later has to allow for friction and gravity, while one made straight after a call
 * does not. Places given to the level fixture are in units of 7 points; the hero's own positions
 * are in points.
 */
#include "enemies/EnemyBaseClass.h"
#include "objects/HeroLevelTest.h"
#include "objects/props/BreakableWall.h"
#include "scene/levels/CaveLine.h"
#include "scene/lighting/CLight.h"

namespace kivo::test {
namespace {

using HeroMovementTest = HeroLevelTest;

TEST_F(HeroMovementTest, WalksAtTopSpeedUntilAWallStopsIt)
{
    // The box's right face is at -30 * 7 = -210 points. The hero rests 0.95 * 7.7 = 7.3 points
    // away from a surface, so it stops at about -202.7.
    standIn(meadow().box({-40, -1}, {-30, 20}));
    EXPECT_NEAR(hero().getPosition().y, 0.95f * 7.7f, 0.001f);
    EXPECT_EQ(hero().looks().getAnimationName(), "static");
    EXPECT_EQ(game().timesPlayed("touch_ground"), 1);
    game().shot("hero_static");

    startWalking(-1);
    run(1);
    EXPECT_NEAR(hero().getSpeed().x, -105, 0.01f);
    EXPECT_EQ(hero().getFacing(), Facing::Left);
    EXPECT_EQ(hero().looks().getAnimationName(), "move");
    EXPECT_TRUE(game().isLooping("walk"));
    game().shot("hero_move");

    run(2);
    EXPECT_NEAR(hero().getPosition().x, -210 + 0.95f * 7.7f, 0.001f);
    stopWalking();
    run(1);
    EXPECT_FALSE(game().isLooping("walk"));
}

TEST_F(HeroMovementTest, JumpsOnceAndAlwaysAsHigh)
{
    standIn(meadow());
    const float ground = hero().getPosition().y;
    jump();
    // One frame of air friction and gravity; the move averages this speed with the last.
    const float speed = 182 * (1 - 0.5f / 60) - 175.0f / 60;
    // That is 182 - 1.52 - 2.92 = 177.57, and averaged with a standing start it gives a first step
    // of 1.48 points.
    EXPECT_NEAR(hero().getSpeed().y, speed, 0.001f);
    EXPECT_NEAR(hero().getPosition().y, ground + speed / 120, 0.001f);

    run(0.3f);
    // A second jump in mid-air must add neither height nor sound. Without friction the peak would
    // be 182 * 182 / 350 = 94.6 points.
    jump();
    game().shot("hero_jump");
    ASSERT_TRUE(runUntil([] { return hero().isFalling(); }));
    EXPECT_NEAR(hero().getPosition().y - ground, 70, 1.5f);
    land();
    EXPECT_EQ(game().timesPlayed("jump"), 1);
}

TEST_F(HeroMovementTest, ASwipeLeansTheJumpByItsBand)
{
    standIn(meadow());
    const struct {
        float degreesFromUp;
        float share;
    } swipes[] = {{4, 0}, {8, 0.8f}, {-8, 0.8f}, {25, 1}, {45, 0.9f}, {-45, 0.9f}, {-70, 0.85f}};
    for (const auto [degrees, share] : swipes) {
        // With the angle measured from straight up, direction.x is its sine. At 8 degrees the
        // sideways speed is 0.139 * 136.5 * 0.8 = 15.2.
        const Point direction = Point::fromAngle(toRadians(90 - degrees));
        hero().handleJump(direction * 30, 0, false);
        EXPECT_TRUE(isNear(hero().getSpeed(), {direction.x * 136.5f * share, 182})) << degrees;
        land();
        run(1);
    }

    // A swipe of length 1.4 instead of 30 keeps the sideways speed, even with the stick held the
    // other way.
    hero().setSpeed({50, 0});
    hero().applyControlsXY({-1, 0});
    hero().handleJump({1, 1}, 0, false);
    EXPECT_TRUE(isNear(hero().getSpeed(), {50, 182}));
}

TEST_F(HeroMovementTest, BrakesFourTimesAsHardAsItSpeedsUpInTheAir)
{
    standIn(meadow());
    for (const auto& [stick, force] : {std::pair{1.0f, 70.0f}, {-1.0f, -280.0f}}) {
        // Friction takes 120 * 0.5 / 60 = 1 in the frame. The stick then makes it 120.17 forwards
        // or 114.33 backwards.
        fling({0, 300}, {120, 0});
        hero().applyControlsXY({stick, 0});
        frame();
        EXPECT_NEAR(hero().getSpeed().x, 119 + force / 60, 0.001f);
    }
}

TEST_F(HeroMovementTest, StandsStillForOneFrameAtTheTopOfAJump)
{
    standIn(meadow());
    // Friction takes 0.025 and gravity 2.917, which would leave 0.058 of the 3; the hero must stop
    // exactly instead.
    fling({0, 300}, {0, 3});
    frame();
    EXPECT_EQ(hero().getSpeed(), Point{});
    EXPECT_EQ(hero().getCurAction(), HeroAction::Fall);
}

TEST_F(HeroMovementTest, TheLockHoldsTheStickAndThePlainJump)
{
    standIn(meadow());
    hero().setIsKivoMovementLocked(true);
    walk(+1, 0.5f);
    jump();
    EXPECT_EQ(hero().getSpeed(), Point{});
    hero().forceJump();
    EXPECT_EQ(hero().getSpeed().y, 182);
}

TEST_F(HeroMovementTest, AFallAtTopSpeedDoesNotPassThroughTheGroundEvenInASlowFrame)
{
    standIn(LevelFixture().box({-20, -0.1f}, {20, 0}));
    // Capped at 525 points a second, the hero covers 52.5 points in this 0.1-second frame, more
    // than the 30 down to a floor 0.7 points thick.
    fling({0, 30}, {0, -2000});
    game().frame(0.1f);
    EXPECT_NEAR(hero().getSpeed().length(), 525, 0.01f);
    EXPECT_GT(hero().getPosition().y, 0);
}

TEST_F(HeroMovementTest, ALongFallIsAnAchievement)
{
    standIn(meadow());
    // Even without friction, 3.7 seconds of falling cover about 1198 points, so the hero is still
    // in the air at the second check.
    teleport({0, 1500});
    run(3.4f);
    EXPECT_FALSE(posted(AchievementId::LongFall));
    run(0.3f);
    EXPECT_TRUE(posted(AchievementId::LongFall));
}

TEST_F(HeroMovementTest, SevenFirefliesAtOnceAreASwarm)
{
    standIn(meadow().fireflies(6, {20, 4}).fireflies(7, {60, 4}));
    walk(+1, 3);
    EXPECT_TRUE(runUntil([] { return carried() == 6; }, 3));
    EXPECT_FALSE(posted(AchievementId::FireflyChasing));
    walk(+1, 3);
    EXPECT_TRUE(posted(AchievementId::FireflyChasing));
}

TEST_F(HeroMovementTest, BouncesOffABreakableWallUnlessItIsFast)
{
    enter(meadow(), 9);
    auto& wall = listed<BreakableWall>(BREAKABLE_WALL_KEY);
    const Rect box = wall.getBreakableWallData()->getRectCollision();
    const Point leftOfWall{box.minX() - 0.5f, box.center().y};

    // The hero starts overlapping the wall and is put back to 7.7 points from it. Friction leaves
    // 59.5 of the 60, and the bounce returns 0.8 of that, 47.6.
    fling(leftOfWall, {60, 0});
    frame();
    EXPECT_FLOAT_EQ(hero().getPosition().x, box.minX() - 7.7f);
    EXPECT_NEAR(hero().getSpeed().x, -0.8f * 59.5f, 0.01f);
    EXPECT_FALSE(wall.getIsDestroyed());

    fling(leftOfWall, {480, 0});
    frame();
    EXPECT_TRUE(wall.getIsDestroyed());
    EXPECT_NEAR(hero().getSpeed().x, 476 / 2.0f, 0.01f);
}

TEST_F(HeroMovementTest, LeavesATrailOfLightsThatShrink)
{
    standIn(meadow());
    walk(+1, 1);
    std::vector<CLight*> lights = hero().getLightTrails();
    ASSERT_EQ(lights.size(), 10u);
    // The hero walks right, so the leftmost light is the oldest. Ten lights 0.03 seconds apart
    // have nine gaps of 3.15 points.
    std::ranges::sort(lights, {}, [](const CLight* light) { return light->getPos().x; });
    EXPECT_TRUE(std::ranges::is_sorted(lights, {}, &CLight::getRadius));
    EXPECT_NEAR(lights.back()->getRadius(), 65.6f, 2.5f);
    EXPECT_NEAR(lights.back()->getPos().x - lights.front()->getPos().x, 9 * 0.03f * 105, 2);
}

TEST_F(HeroMovementTest, CrossingTheCavesThresholdShowsAndHidesItsDweller)
{
    LevelFixture fixture = meadow();
    // The dweller is looked up below as index 3, so the level needs four enemies.
    for (const float x : {100.0f, 120.0f, 140.0f, 160.0f})
        fixture.enemy({.at = {x, 3}});
    standIn(fixture, 8);
    const CollisionLine& mouth = listed<CaveLine>(CAVE_COLLISION_LINES).getLine();
    const Point middle = (mouth.getStart() + mouth.getEnd()) / 2;
    const Point inward = mouth.getNormalByPoint(middle + Point{10, 10}) * 10;

    for (const bool inside : {true, false}) {
        fling(inside ? middle + inward : middle - inward, {});
        frame();
        EXPECT_EQ(hero().getIsInsideCave(), inside);
        EXPECT_EQ(listed<EnemyBaseClass>(ENEMY_KEY, 3).isVisible(), inside);
    }
}

} // namespace
} // namespace kivo::test
