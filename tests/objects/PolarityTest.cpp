/*
 * Checks the objects that can take hold of the hero: magnets it orbits, rails and slides it rides,
 * and cannons that swallow and fire it. Most tests fling the hero near an object, wait until
 * getSnappedTo is set, then let go by a tap, an aimed launch or the end of the track, and check
 * the speed it leaves with. A coil of polarity 0 acts as a slide and takes a hero by its speed,
 * while the other coils are rails that are reached for with a tap. Each hold has a looping sound
 * that must end with it.
 */
#include "frame/GameManager.h"
#include "leveldata/records/MagnetData.h"
#include "objects/HeroLevelTest.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"

namespace kivo::test {
namespace {

class PolarityTest : public HeroLevelTest {
public:
    static Magnet& magnet(int index = 0) { return listed<Magnet>(MAGNETS_KEY, index); }
    static Coil& coil(int index = 0) { return listed<Coil>(COILS_KEY, index); }
    static Propulsor& cannon(int index = 0) { return listed<Propulsor>(PROPULSORS_KEY, index); }

    // Places the hero and reads the force directly, with no frame in between, so neither gravity
    // nor a snap can disturb the result.
    static Point forceAt(Point offset, int polarity)
    {
        hero().setPosition(magnet().getPosition() + offset);
        hero().setPolarity(polarity);
        return hero().getMagnetAttractForce(&magnet());
    }
};

TEST_F(PolarityTest, JumpsOntoAMagnetOrbitsAndLaunches)
{
    standIn(meadow()
                .magnet({.at = {1, 12}})
                .magnet({.at = {-14, 14}, .polarity = -1})
                .magnet({.at = {-8, 22}, .polarity = 0}));
    jump();
    waitUntilHeld();
    // The negative and the neutral magnet are nearby as well, but the hero must end up on the
    // first one.
    EXPECT_EQ(hero().getSnappedTo(), &magnet());
    EXPECT_EQ(hero().effects().getAuraKind(), AuraKind::Positive);
    EXPECT_TRUE(game().isLooping("magnet_controlled"));

    // It came up on the left, so it goes round clockwise, 0.8 turns a second.
    run(0.1f);
    game().shot("magnet_snap");
    // The angle is taken only after the hero has settled on its orbit. One second later it must be
    // 0.8 * 360 = 288 degrees further clockwise, still 14 points out.
    const Point offset = hero().getPosition() - magnet().getPosition();
    run(1);
    EXPECT_TRUE(
        isNear(hero().getPosition() - magnet().getPosition(), Point::fromAngle(offset.angle() - 1.6f * PI) * 14));
    game().shot("magnet_orbit");

    // Aiming right puts the hero on the left of the magnet, like a stone in a sling. On release it
    // appears on the right side, already moving at 4 * 8 * 7 = 224 points a second.
    aim({1, 0});
    EXPECT_TRUE(isNear(hero().getPosition(), magnet().getPosition() - Point{14, 0}));
    game().shot("magnet_aim");
    letGo();
    frame();
    EXPECT_FALSE(hero().getSnappedTo());
    EXPECT_TRUE(isNear(hero().getPosition(), magnet().getPosition() + Point{14, 0}));
    EXPECT_TRUE(isNear(hero().getSpeed(), {4 * 8 * 7, 0}));
    EXPECT_FALSE(game().isLooping("magnet_controlled"));
    EXPECT_FALSE(hero().getImgArrow()->getParent());
    run(0.1f);
    game().shot("magnet_launch");
    land();
    EXPECT_GT(hero().getPosition().x, 150);
}

TEST_F(PolarityTest, AChainOfFiveMagnetsIsAnAchievement)
{
    LevelFixture chain = meadow();
    // The magnets are 84 points apart, and the middle one is negative, so the chain also has to
    // cross a change of polarity.
    for (const float x : {0.0f, 12.0f, 24.0f, 36.0f, 48.0f})
        chain.magnet({.at = {x, 30}, .polarity = x == 24 ? -1.0f : 1.0f});
    standIn(chain);
    reachFrom(units(0, 34));
    for (int next = 1; next < 5; ++next) {
        // Checked before each launch, the last time with four magnets visited, so it is the fifth
        // that counts.
        EXPECT_FALSE(posted(AchievementId::UniqueMagnets));
        launchTowards({1, 0});
        waitUntilHeld();
        ASSERT_EQ(hero().getSnappedTo(), &magnet(next));
    }
    EXPECT_TRUE(posted(AchievementId::UniqueMagnets));
}

TEST_F(PolarityTest, LikePullsAndUnlikePushesAndNothingDividesByZero)
{
    standIn(meadow().magnet({.at = {0, 40}}));
    MagnetData& data = *magnet().getMagnetData();
    data.setPolarityFactor(100);
    data.setRadiusMinimum(20);
    data.attractionRadius = 50;

    // The hero is to the right of the magnet, so a negative x is a pull and a positive one a push.
    EXPECT_TRUE(isNear(forceAt({25, 0}, 1), {-200, 0}));
    EXPECT_TRUE(isNear(forceAt({40, 0}, -1), {25, 0}));
    EXPECT_TRUE(isNear(forceAt({5, 0}, -1), {400, 0}));
    // The force is already zero at exactly the attraction radius of 50. It is also zero for a
    // neutral hero and for one at the magnet's very centre, where there is no direction to push
    // in.
    EXPECT_EQ(forceAt({50, 0}, 1), Point{});
    EXPECT_EQ(forceAt({25, 0}, 0), Point{});
    EXPECT_EQ(forceAt({}, 1), Point{});
    // A minimum radius of 0 must still give a finite push, here the plain factor of 100.
    data.setRadiusMinimum(0);
    EXPECT_TRUE(isNear(forceAt({40, 0}, -1), {100, 0}));

    // A push from the side holds the hero up.
    fling(magnet().getPosition() + Point{40, 0}, {10, 0});
    hero().setPolarity(-1);
    frame();
    // Gravity alone would have made this 175 / 60 = 2.9 points a second downwards.
    EXPECT_EQ(hero().getSpeed().y, 0);
}

TEST_F(PolarityTest, ANeutralMagnetIsChargedAndAnOppositeOneStillSnaps)
{
    standIn(meadow().magnet({.at = {0, 40}, .polarity = 0}).magnet({.at = {60, 40}, .polarity = -1}));
    fling(units(0, 44), {0, -20});
    hero().setPolarity(-1);
    waitUntilHeld();
    // The neutral magnet takes on the polarity of the hero that it caught.
    EXPECT_EQ(magnet().getMagnetData()->getPolarity(), -1);
    hero().unSnap();
    // Unlike a launch, a plain unSnap leaves the hero without any speed.
    EXPECT_EQ(hero().getSpeed(), Point{});

    fling(units(60, 42), {0, -20});
    hero().setPolarity(1);
    frame();
    EXPECT_EQ(hero().getSnappedTo(), &magnet(1));
}

TEST_F(PolarityTest, ATimedMagnetWarnsDropsTheHeroAndComesBack)
{
    // The level is entered without landing first, since the magnet's 3 seconds start to run at
    // once.
    enter(meadow().magnet({.at = {0, 40}, .timed = true, .onDuration = 3, .offDuration = 2}));
    reachFrom(units(0, 44));
    // This flag goes off first, as the start of a warning. The polarity itself lasts about 1.5
    // seconds longer, and the hero hangs on until then.
    ASSERT_TRUE(runUntil([] { return !magnet().getIsPolarityOn(); }, 3.5f));
    aim({1, 0});
    run(0.1f);
    EXPECT_EQ(magnet().getRings().ring(0).getColor(), COLOR_WHITE);
    run(1.3f);
    EXPECT_TRUE(hero().getSnappedTo());
    waitUntilFree(0.2f);
    // The aim was still held when the magnet dropped the hero, so letting go now must not launch
    // it.
    letGo();
    EXPECT_LT(hero().getSpeed().length(), 5);
    EXPECT_EQ(magnet().getMagnetData()->getPolarity(), 0);

    // The 2 seconds off count from the drop: at 1.4 the magnet is still off, at 2.2 it is back.
    run(1.4f);
    EXPECT_FALSE(magnet().getIsPolarityOn());
    run(0.8f);
    EXPECT_EQ(magnet().getMagnetData()->getPolarity(), 1);
    EXPECT_FLOAT_EQ(magnet().getRings().ring(0).boundingBox().center().y, 280);
    EXPECT_FLOAT_EQ(magnet().getRings().ring(0).getScale() * 128, 2.5f * 14);

    // This time there is no hero, and so no arrow to hide.
    run(5);
    // 5 seconds are enough for the 3 on and the 1.5 of warning, but too few for the 2 off that
    // follow.
    EXPECT_EQ(magnet().getMagnetData()->getPolarity(), 0);
}

TEST_F(PolarityTest, TheFirstLevelsMagnetHoldsOnUntilThePlayerAims)
{
    LevelFixture fixture = meadow();
    for (int spare = 0; spare < 20; ++spare)
        fixture.magnet({.at = {20.0f * static_cast<float>(spare), 40}});
    standIn(fixture, 1);
    fling(magnet().getPosition() + Point{0, 15}, {0, -20});
    hero().setIsReadyToAttact(true);
    waitUntilHeld();
    // On the first level a plain unSnap is ignored, so the hero stays held until an aimed launch
    // frees it and records the first snap.
    hero().unSnap();
    EXPECT_TRUE(hero().getSnappedTo());

    launchTowards({0, 1});
    EXPECT_FALSE(hero().getSnappedTo());
    EXPECT_EQ(hero().getSpecialHeroState(), ESpecialHeroState::FirstSnapDone);
}

TEST_F(PolarityTest, OnlyOneObjectEverHoldsTheHero)
{
    // All five objects compete for the same spot, and the hero is given the second magnet as its
    // target, so that one has to win.
    const Point spot{0, 40};
    standIn(meadow()
                .magnet({.at = spot})
                .magnet({.at = spot})
                .coil({.at = spot - Point{5, 0}})
                .coil({.at = spot, .polarity = 0, .radius = 5})
                .cannon({.at = spot}));
    fling(units(0, 41), {0, -20});
    hero().setTargetMagnet(&magnet(1));
    frame();
    // A speed of 400 would be enough for the slide to take a free hero, but it must not steal one
    // that is held.
    hero().setSpeed({400, 0});
    run(0.2f);
    // The check is made from the objects' side: each of them but the target must believe that it
    // holds nothing.
    for (GamePolarized* object : registry().getPolarizedObjects().as<GamePolarized>())
        EXPECT_EQ(object->getSnappedObj() != nullptr, object == &magnet(1));
}

TEST_F(PolarityTest, RidesARailBrakesForASharpBendAndFliesOffTheEnd)
{
    standIn(
        meadow().coil({.at = {0, 30}, .points = {{0, 0}, {20, 0}, {10, 10}}}).coil({.at = {-5, 20}, .polarity = -1}));
    run(2);
    reachFrom(units(2, 33));
    EXPECT_EQ(hero().getSnappedTo(), &coil());
    EXPECT_TRUE(game().isLooping("polarised"));
    run(0.4f);
    EXPECT_TRUE(isNear(hero().getSpeed(), {140, 0}));
    game().shot("rail");

    // The rail turns back by 135 degrees at (20, 30), so the hero slows almost to a stop there
    // before it speeds up again.
    ASSERT_TRUE(runUntil([] { return hero().getSpeed().length() < 1; }, 3));
    EXPECT_TRUE(isNear(hero().getPosition(), units(20, 30), 0.2f));
    waitUntilFree();
    // The hero has made its first free step in the same frame.
    EXPECT_TRUE(isNear(hero().getPosition(), units(10, 40), 3));
    // The last stretch goes up and to the left, so the hero leaves at 140 points a second, about
    // 99 each way.
    EXPECT_TRUE(isNear(hero().getSpeed(), Point{-1, 1}.normalized() * 140, 4));
    EXPECT_FALSE(game().isLooping("polarised"));
}

TEST_F(PolarityTest, AClosedRailGoesRoundUntilATap)
{
    standIn(meadow().coil({.at = {0, 30}, .points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, .closed = true}));
    reachFrom(units(5, 33));
    run(0.2f);
    const Point start = hero().getPosition();
    // The square is 4 * 70 = 280 points round. At 140 points a second a lap takes 2 seconds and
    // ends where it began.
    run(2);
    EXPECT_TRUE(isNear(hero().getPosition(), start, 10));
    tap();
    run(0.1f);
    EXPECT_FALSE(hero().getSnappedTo());
}

TEST_F(PolarityTest, ARailThatEndsAtTheGroundLeavesNoSoundBehind)
{
    // The hero keeps its held kind until it is next in the air, which a hero set down on the ground is not.
    for (const auto& [height, kindOnTheGround] : {std::pair{1.0f, SnapKind::Coil}, std::pair{3.0f, SnapKind::None}}) {
        SCOPED_TRACE(height);
        standIn(meadow().coil({.at = {0, height}}));
        reachFrom(units(2, height + 3));
        EXPECT_TRUE(game().isLooping("polarised"));
        waitUntilFree();
        land();
        run(0.2f);
        EXPECT_EQ(hero().getSnapObj(), kindOnTheGround);
        EXPECT_FALSE(game().isLooping("polarised"));
        // Resuming starts the loop of a held hero again, so a pause could bring the sound back for
        // a hero that is already free.
        pause();
        resume();
        EXPECT_FALSE(game().isLooping("polarised")) << "after a pause";
    }
}

TEST_F(PolarityTest, AWallHidesARail)
{
    // The top of the wall is 2 units above the rail, well inside the rail's radius of 8, so only
    // the wall keeps the hero off.
    standIn(meadow().coil({.at = {0, 30}, .radius = 8}).box({-20, 31}, {40, 32}));
    fling(units(5, 37), {0, -20});
    tap();
    land();
    EXPECT_FALSE(hero().getSnappedTo());
    EXPECT_GT(hero().getPosition().y, units(0, 32).y);
}

TEST_F(PolarityTest, ASlideTakesOnlyAFastLivingHero)
{
    standIn(
        meadow().coil({.at = {0, 60}, .points = {{0, 0}, {10, 0}, {30, -20}, {40, -20}}, .polarity = 0, .speed = 100}));
    // The speed needed lies between this 240, which is refused, and the 260 below, which is
    // accepted.
    fling(units(0, 60), {240, 0});
    frame();
    EXPECT_FALSE(hero().getSnappedTo());

    coil().setSlideReleaseSpeedMin(900);
    fling(units(0, 60), {260, 0});
    run(2 * TestGame::FRAME);
    EXPECT_EQ(hero().getSnappedTo(), &coil());
    // Once taken, the hero is brought up to the slide's own speed, 100 * 7 = 700, and gains more
    // on the way down.
    EXPECT_NEAR(hero().getSpeed().length(), 700, 0.1f);
    run(0.25f);
    EXPECT_GT(hero().getSpeed().length(), 760);
    waitUntilFree();
    EXPECT_TRUE(isNear(hero().getPosition(), units(40, 40), 16));
    EXPECT_GT(hero().getSpeed().x, 520);

    // A dead hero must not be taken, even at 400 points a second.
    hero().getHitFromDamageSource(EDamageSource::KillBox, {});
    frame();
    hero().setPosition(units(0, 60));
    hero().setSpeed({400, 0});
    frame();
    EXPECT_FALSE(hero().getSnappedTo());
}

TEST_F(PolarityTest, ASlideDropsAHeroThatRunsOutOfSpeedUphill)
{
    standIn(meadow().coil({.at = {0, 20}, .points = {{0, 0}, {0, 10}, {0, 200}}, .polarity = 0, .speed = 100}));
    fling(units(0, 20), {0, 300});
    waitUntilHeld();
    waitUntilFree();
    // The hero starts at 700 and loses 700 a second on the way up. It is dropped at 70, a tenth of
    // the start, which is 346.5 points above the foot of the slide at 140.
    EXPECT_NEAR(hero().getPosition().y, 140 + (700 * 700 - 70 * 70) / (2 * 700.0f), 15);
}

TEST_F(PolarityTest, CoilsWithTooFewPointsDoNothing)
{
    standIn(meadow()
                .coil({.at = {0, 30}, .points = {}})
                .coil({.at = {0, 30}, .points = {{0, 0}}})
                .coil({.at = {0, 30}, .points = {{0, 0}, {0, 0}}})
                .coil({.at = {0, 30}, .points = {}, .polarity = 0})
                .coil({.at = {0, 30}, .points = {{0, 0}, {0, -10}}, .polarity = 0}));
    // At 300 points a second and with a tap, the hero would be taken by a working slide or rail.
    // Two points in the same place do not make a rail, nor do two points make a slide.
    fling(units(0, 32), {0, -300});
    tap();
    EXPECT_FALSE(runUntil([] { return hero().getSnappedTo() != nullptr; }, 1));
}

TEST_F(PolarityTest, ACannonSwallowsTheHeroAndFiresItPastTheSpeedLimit)
{
    // An angle of 0 points straight up and a negative one leans to the right, so -PI / 4 fires up
    // and to the right.
    standIn(meadow().cannon({.at = {10, 2}, .angle = -PI / 4, .propulsion = 80}));
    game().shot("cannon_empty");
    startWalking(+1);
    waitUntilHeld();
    stopWalking();
    run(0.5f);
    EXPECT_FALSE(hero().isVisible());
    // While loaded, the hero is hidden and sits exactly at the cannon's place.
    EXPECT_EQ(hero().getPosition(), cannon().getPosition());
    game().shot("cannon_loaded");

    pause();
    EXPECT_FALSE(game().isLooping("canon_controlled"));
    resume();
    EXPECT_TRUE(game().isLooping("canon_controlled"));

    tap();
    EXPECT_TRUE(hero().isVisible());
    EXPECT_FALSE(hero().getSnappedTo());
    // 80 * 7 * 1.5 = 840 points a second, well above the usual cap of 525, which must not cut the
    // shot.
    EXPECT_TRUE(isNear(hero().getSpeed(), Point{1, 1}.normalized() * (80 * 7 * 1.5f), 20));
    EXPECT_FALSE(game().isLooping("canon_controlled"));
    run(0.1f);
    EXPECT_FALSE(cannon().getSnappedObj());
    game().shot("cannon_fired");
}

TEST_F(PolarityTest, WhatTakesTheHeroHoldsItAsItsOwnHoweverItCameIn)
{
    // One way for the hero to get caught, with what should hold it and the sounds of that hold.
    struct WayIn {
        const char* name;
        LevelFixture level;
        std::function<void()> approach;
        SnapKind holder;
        const char* loop;
        const char* release;
        /// A cannon softens a blow from the running boss.
        float knockBack;
    };
    const Point magnetAt = units(20, 30);
    // The pull of a magnet that the player reached for takes a hero of 523 a second past the cap of 525 in the very
    // step in which that magnet catches it.
    const auto rushOntoTheMagnet = [&](float speed) {
        // The returned function runs later, so it has to copy the speed rather than refer to it.
        return [=, this] {
            fling(magnetAt - Point{15, 0}, {speed, 0});
            hero().setTargetMagnet(&magnet());
        };
    };
    const WayIn waysIn[] = {
        {"standing by a cannon", meadow().cannon({.at = {20, 2}}),
         [] {
             // The hero keeps its height and is only moved sideways, so it is still on the ground
             // when the cannon takes it.
             teleport({units(20, 0).x, hero().getPosition().y});
             ASSERT_EQ(hero().getState(), HeroState::OnGround);
         },
         SnapKind::Cannon, "canon_controlled", "canon_release_control", 1.5f},
        {"falling into a cannon", meadow().cannon({.at = {20, 2}}),
         [this] {
             fling(units(20, 6), {0, -20});
         },
         SnapKind::Cannon, "canon_controlled", "canon_release_control", 1.5f},
        {"rushing onto a magnet at 520", meadow().magnet({.at = magnetAt / LEVELSCALEFACTOR}), rushOntoTheMagnet(520),
         SnapKind::Magnet, "magnet_controlled", "magnet_release_control", 5},
        {"rushing onto a magnet at 523", meadow().magnet({.at = magnetAt / LEVELSCALEFACTOR}), rushOntoTheMagnet(523),
         SnapKind::Magnet, "magnet_controlled", "magnet_release_control", 5},
    };
    for (const WayIn& way : waysIn) {
        SCOPED_TRACE(way.name);
        standIn(way.level);
        way.approach();
        waitUntilHeld();
        run(0.5f);
        EXPECT_EQ(hero().getSnapObj(), way.holder);
        EXPECT_EQ(hero().getCurAction(), HeroAction::Snapped);
        EXPECT_TRUE(game().isLooping(way.loop));
        pause();
        resume();
        EXPECT_TRUE(game().isLooping(way.loop)) << "after a pause";

        // The sound may have been played in an earlier round, so the count is compared with the
        // one just before the blow.
        const int releases = game().timesPlayed(way.release);
        EXPECT_FALSE(hero().getHitFromDamageSource(EDamageSource::BossRun, {1, 0}));
        // No frame has run since the blow, so the cap does not apply yet: a magnet gives
        // (-1023.75, 511.875), a cannon (-307.125, 153.5625).
        EXPECT_TRUE(isNear(hero().getSpeed(), Point{-204.75f, 102.375f} * way.knockBack));
        EXPECT_EQ(game().timesPlayed(way.release), releases + 1);
        EXPECT_FALSE(game().isLooping(way.loop));
    }
}

TEST_F(PolarityTest, ACannonTurnsExceptInACutScene)
{
    enter(meadow().cannon({.at = {10, 10}, .turning = 7}));
    const float start = cannon().spriteRotation();
    run(1);
    GameManager::sharedManager()->softPauseGame();
    run(1);
    // Two seconds have passed, but the cannon turns only in the first, by 0.3584 radians or 20.5
    // degrees.
    EXPECT_NEAR(cannon().spriteRotation() - start, -toDegrees(0.3584f), 0.05f);
}

TEST_F(PolarityTest, ACannonShotCarriesTheHeroDownASlide)
{
    standIn(meadow()
                .ground(-10, 12, 50)
                .startAt({0, 52})
                .cannon({.at = {10, 52}, .angle = -PI / 2})
                .coil({.at = {18, 52}, .points = {{0, 0}, {10, 0}, {40, -30}, {60, -30}}, .polarity = 0}));
    // The ground ends at 12 units and the slide begins at 18, so the shot has to carry the hero
    // across the gap fast enough for the slide to take it.
    startWalking(+1);
    waitUntilHeld();
    stopWalking();
    tap();
    waitUntilHeld();
    EXPECT_EQ(hero().getSnappedTo(), &coil());
    waitUntilFree();
    EXPECT_TRUE(isNear(hero().getPosition(), units(78, 22), 16));
}

} // namespace
} // namespace kivo::test
