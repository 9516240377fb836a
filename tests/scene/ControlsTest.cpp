/*
 * Plays the touch controls as a player would: fingers go down, move and lift, time runs, and the
 * hero's state shows what the controls made of it. Fixtures place objects in level units, which
 * units() converts to positions, while game() takes points of the window. The helpers bring the
 * hero to a known state first, such as hanging on a magnet or holding a caught shot. Several tests
 * probe both sides of a limit, so their coordinates are chosen to the point.
 */
#include "Near.h"
#include "enemies/Projectile.h"
#include "engine/Director.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/input/ButtonControls.h"
#include "scene/input/LaunchTargets.h"
#include "support/LevelTest.h"

namespace kivo::test {

class ControlsTest : public LevelTest {
protected:
    static ButtonControls& controls() { return *level().getControls(); }

    // The options reach the running level at once; the joystick test reads the pad's new place
    // straight after this call.
    static void setOptions(bool fixed, bool left)
    {
        GameSaveManager::sharedManager()->saveOptionsAtSlot(SAVE_SLOT, fixed, left, 5, 5);
    }

    // Looks at the hero 0.15 seconds after the jump and then lands him, so it can be called again
    // whatever the answer was.
    bool jumps()
    {
        jump();
        run(0.15f);
        const bool airborne = hero().getState() == HeroState::InAir;
        land();
        return airborne;
    }

    // Puts the hero close to the holder, ready to be attracted, and waits up to 3 seconds for the
    // snap. A failed ASSERT leaves just this helper, and the calling test goes on.
    void snapTo(Point holder)
    {
        teleport(holder + Point{3, 10});
        hero().setIsReadyToAttact(true);
        ASSERT_TRUE(runUntil([] { return hero().getSnappedTo() != nullptr; }, 3));
        run(0.5f);
    }

    void hangOnMagnet()
    {
        enter(LevelFixture().ground(-90, 90).magnet({.at = {0, 30}}));
        snapTo(units(0, 30));
    }

    // Waits until the shooter's first shot is within the hero's deflect radius, then touches him
    // to catch it. The finger stays down, so the caller continues the pull and has to lift it.
    Projectile& catchShot()
    {
        enter(LevelFixture().ground(-90, 90).enemy({.at = {20, 3}, .type = placed::Enemy::SHOOTER}));
        // ASSERT_TRUE cannot be used in a function that returns a value, hence EXPECT_TRUE. The
        // list is empty until the enemy fires, hence the null check.
        EXPECT_TRUE(runUntil([] {
            const auto* shot = registry().first<Projectile>(KEY_LIST_PROJECTILE);
            return shot && shot->getPosition().distanceTo(hero().getPosition()) < hero().getDeflectRadius();
        }));
        downAt(hero().getPosition());
        return listed<Projectile>(KEY_LIST_PROJECTILE);
    }
};

TEST_F(ControlsTest, AHeldFingerWalksOnceItHasMadeAStroke)
{
    enter(LevelFixture().ground(-90, 90));
    land();
    game().down({600, 100});
    game().move({601, 100});
    // The finger is now 35 points from where it went down, which is too little for a stroke; the
    // 41 points reached further on are enough.
    game().move({635, 100});
    run(0.5f);
    EXPECT_NEAR(hero().getPosition().x, 0, 0.5f);

    game().move({641, 100});
    run(1);
    EXPECT_GT(hero().getPosition().x, 30);
    // Turning back needs a stroke too, so the finger goes well past its starting point before the
    // hero is expected to run left.
    game().move({630, 100});
    game().move({580, 100});
    run(1);
    EXPECT_LT(hero().getSpeed().x, -30);
    game().up({580, 100});
    run(2);
    EXPECT_NEAR(hero().getSpeed().x, 0, 1);
}

TEST_F(ControlsTest, ASecondFingerJumpsWhenItRisesFarEnoughInOneGo)
{
    enter(LevelFixture().ground(-200, 200));
    land();
    startWalking(+1);
    run(0.5f);
    game().down({900, 100});
    // Any drop starts the rise afresh. From 99 to 150 is 51 points, the dip to 149 resets it, and
    // from 149 to 200 is 51 again, short of the 54 needed although the finger is 100 points above
    // its start.
    for (const float y : {99.0f, 101.0f, 150.0f, 149.0f, 150.0f, 200.0f})
        game().move({900, y});
    run(0.1f);
    EXPECT_EQ(hero().getState(), HeroState::OnGround);
    // Now the rise is 205 - 149 = 56 points, which is enough.
    game().move({900, 205});
    run(0.1f);
    EXPECT_EQ(hero().getState(), HeroState::InAir);
}

// 7.5 % of the window's 720 points is 54, which a finger rising exactly that far must reach.
TEST_F(ControlsTest, ARiseOfExactlyTheJumpHeightJumpsWithEitherFinger)
{
    enter(LevelFixture().ground(-200, 200));
    ASSERT_EQ(winSize().height, 720);
    struct Case {
        int finger;
        float rise;
        bool jumps;
    };
    const int otherFinger = 0;
    for (const auto [finger, rise, jumps] : {Case{WALKING_FINGER, 53.99f, false}, Case{WALKING_FINGER, 54, true},
                                             Case{otherFinger, 53.99f, false}, Case{otherFinger, 54, true}}) {
        SCOPED_TRACE(testing::Message() << "finger " << finger << ", rise " << rise);
        // Each case starts from the ground at the same place, as the case before may have left the
        // hero in the air.
        teleport(units(0, 3));
        land();
        game().down({300, 100}, WALKING_FINGER);
        game().move({340, 100}, WALKING_FINGER);
        // The two sideways moves make the stroke that starts the walk. The ASSERT below confirms
        // it, since otherwise the finger under test would not have the role the case gives it.
        game().move({380, 100}, WALKING_FINGER);
        run(0.3f);
        ASSERT_EQ(hero().getCurAction(), HeroAction::Move);

        const float x = finger == WALKING_FINGER ? 380 : 900;
        if (finger != WALKING_FINGER)
            game().down({x, 100}, finger);
        // A step down first, so that the rise is measured from y = 100.
        for (const float y : {99.0f, 100.0f, 100 + rise})
            game().move({x, y}, finger);
        run(0.1f);
        EXPECT_EQ(hero().getState() == HeroState::InAir, jumps);
        if (finger != WALKING_FINGER)
            game().up({x, 100 + rise}, finger);
        // Both fingers are up again at the end, so the next case does not inherit a touch.
        game().up({380, 100}, WALKING_FINGER);
    }
}

TEST_F(ControlsTest, TutorialsHoldBackJumpingOnTheFirstLevelOnly)
{
    const LevelFixture fixture = LevelFixture().ground(-90, 90);
    // The same ground is entered as level 2 and then as level 1, so the level number alone makes
    // the difference.
    enter(fixture, 2);
    land();
    EXPECT_TRUE(jumps());

    enter(fixture, 1);
    land();
    EXPECT_FALSE(jumps());
    // Saving the walking tutorial as done frees the jump at once, without entering the level
    // again.
    GameSaveManager::sharedManager()->saveTutorialProgress(1, TutorialType::Move);
    EXPECT_TRUE(jumps());
}

TEST_F(ControlsTest, ATapLeavesACannonWithoutAnyTutorialAndTheJoystickStaysAway)
{
    enter(LevelFixture().ground(-90, 90).cannon({.at = {0, 30}}));
    snapTo(units(0, 30));
    EXPECT_FALSE(controls().getJoystickEnabled());
    // In a cannon the camera stays with the hero, while on a magnet it follows the magnet.
    EXPECT_EQ(camera().getObjFollowed(), &hero());
    tap();
    EXPECT_FALSE(hero().getSnappedTo());
}

TEST_F(ControlsTest, PausingEndsTheWalkAndResumingSwallowsOneTouch)
{
    enter(LevelFixture().ground(-90, 90));
    startWalking(+1);
    // These two taps lie one point outside the corner that pauses: x = 193 is too far right and y
    // = 612 too low, while (192, 613) pauses further down.
    game().tap(Point{193, 700});
    game().tap(Point{100, 612});
    EXPECT_FALSE(isPaused());
    pause();
    ASSERT_TRUE(isPaused());
    // The walk has ended although the finger is still down; stopWalking() lifts it afterwards.
    EXPECT_EQ(level().getHoldState(), HoldState::Idle);
    stopWalking();

    resume();
    // The first touch after resuming is swallowed, so the same tap has to be made twice before the
    // game pauses.
    game().tap(Point{192, 613});
    EXPECT_FALSE(isPaused());
    game().tap(Point{192, 613});
    EXPECT_TRUE(isPaused());
}

TEST_F(ControlsTest, AFullPullLaunchesAndAShortOneIsCancelled)
{
    hangOnMagnet();
    EXPECT_EQ(camera().getObjFollowed(), &listed<Node>(MAGNETS_KEY));
    tap();
    downAt(units(0, 30));
    frame();
    // A pull of one unit already counts as aiming, but lifting the finger there cancels it and the
    // hero stays on the magnet.
    moveTo(units(-1, 30));
    EXPECT_TRUE(hero().getIsReadytoLaunch());
    upAt(units(-1, 30));
    run(0.2f);
    ASSERT_TRUE(hero().getSnappedTo());
    EXPECT_FALSE(hero().getIsReadytoLaunch());

    run(1.5f);
    aim({1, 1});
    game().shot("sling");
    // The body has to hang more than 10 points to the left, away from a launch to the upper right,
    // whichever way the hero faces. Turning him may not mirror that offset.
    for (const float facing : {-1.0f, 1.0f}) {
        hero().looks().turnTowards(facing);
        const Sprite& body = *hero().getSnappedSprite();
        EXPECT_LT(body.getParent()->convertToWorldSpace(body.getPosition()).x, onScreen(hero().getPosition()).x - 10);
    }
    letGo();
    run(0.05f);
    EXPECT_FALSE(hero().getSnappedTo());
    EXPECT_TRUE(isNear(hero().getSpeed().normalized(), Point{1, 1}.normalized(), 0.1f));
    EXPECT_TRUE(hero().getDidMagnetAim());
}

TEST_F(ControlsTest, TheJoystickLaunchesAgainstItsDrag)
{
    hangOnMagnet();
    const Point pad = controls().getJoystickPad()->getPosition();
    game().down(pad);
    frame();
    game().move(pad + Point{40, 0});
    // The finger is 40 points away but the thumb stops at 25, so the drag may go on beyond the
    // pad.
    EXPECT_TRUE(isNear(controls().getJoystickThumb()->getPosition(), pad + Point{25, 0}));
    game().up(pad + Point{40, 0});
    run(0.05f);
    EXPECT_TRUE(isNear(hero().getSpeed().normalized(), {-1, 0}, 0.1f));
    EXPECT_EQ(controls().getJoystickThumb()->getPosition(), pad);
    EXPECT_FALSE(controls().getJoystickThumb()->isVisible());
}

TEST_F(ControlsTest, TheJoystickFollowsTheOptions)
{
    hangOnMagnet();
    // Touches and lifts without dragging, so a probe launches nothing and the next one starts with
    // no finger down.
    const auto takes = [&](Point at) {
        game().down(at);
        const bool taken = controls().getIsJoystickTouched();
        game().up(at);
        return taken;
    };
    // The fixed joystick's area includes its edge at (320, 288); one point further right or up is
    // outside.
    EXPECT_TRUE(takes({320, 288}));
    EXPECT_FALSE(takes({321, 288}));
    EXPECT_FALSE(takes({320, 289}));
    EXPECT_EQ(controls().getJoystickPad()->getPosition(), (Point{140, 120}));

    setOptions(true, false);
    // The right-hand place mirrors the left one about x = 640: 140 becomes 1140.
    EXPECT_EQ(controls().getJoystickPad()->getPosition(), (Point{1140, 120}));
    setOptions(false, false);
    // Without the fixed option the joystick takes touches anywhere from x = 640 on, even high up
    // at y = 700.
    EXPECT_FALSE(takes({639, 50}));
    EXPECT_TRUE(takes({640, 700}));
    EXPECT_TRUE(takes({1200, 70}));
    setOptions(false, true);
    // The last touch was at (1200, 70), and mirroring it about x = 640 gives (80, 70).
    EXPECT_EQ(controls().getJoystickPad()->getPosition(), (Point{80, 70}));
}

TEST_F(ControlsTest, AimingSurvivesAChangeOfHolder)
{
    enter(LevelFixture().ground(-90, 90).magnet({.at = {0, 30}}).cannon({.at = {60, 30}}));
    snapTo(units(0, 30));
    game().down({140, 120});
    // The holder changes while the finger is on the pad. The rest of the drag must neither launch
    // the hero from the new holder nor leave the joystick touched.
    hero().setSnappedTo(&listed<GamePolarized>(PROPULSORS_KEY));
    game().move({200, 120});
    game().up({200, 120});
    hud().showTutorialWithIndex(TutorialType::Launch);
    EXPECT_EQ(hero().getSnappedTo(), &listed<GamePolarized>(PROPULSORS_KEY));
    EXPECT_FALSE(controls().getIsJoystickTouched());
}

TEST_F(ControlsTest, ALaunchIsMeantForTheNearestMagnetUnlessAnotherIsMuchBetterAligned)
{
    enter(LevelFixture().ground(-90, 90).magnet({}).magnet({}).magnet({}));
    const auto magnet = [](int index) { return &listed<Magnet>(MAGNETS_KEY, index); };
    // Alignment is the cosine of the angle to the launch direction (1, 0), so acos turns it into a
    // place for the magnet. The near one is always 80 away.
    const auto targetAmong = [&](float farDistance, float farAlignment, float nearAlignment) {
        magnet(1)->setPosition(Point::fromAngle(std::acos(farAlignment)) * farDistance);
        magnet(2)->setPosition(Point::fromAngle(std::acos(nearAlignment)) * 80);
        return findTargetMagnet(*magnet(0), {1, 0});
    };
    // A lead of 0.02 in alignment does not outweigh the distance, but one of 0.05 does.
    EXPECT_EQ(targetAmong(150, 0.95f, 0.93f), magnet(2));
    EXPECT_EQ(targetAmong(150, 0.95f, 0.90f), magnet(1));
    EXPECT_EQ(targetAmong(200, 1, 0.69f), magnet(1));
    // At 201 the far magnet is out of reach, and the near one is not taken instead because 0.69 is
    // too poorly aligned.
    EXPECT_EQ(targetAmong(201, 1, 0.69f), nullptr);
}

TEST_F(ControlsTest, ALaunchIsMeantForTheFirstRailAhead)
{
    LevelFixture fixture = LevelFixture().ground(-90, 90);
    // Going up from y = 30, the rail at 28 lies behind and the one at 40 has no polarity, so the
    // rail at 50 comes before the one at 60. It was added second, hence index 1.
    fixture.coil({.at = {-5, 60}}).coil({.at = {-5, 50}}).coil({.at = {-5, 40}, .polarity = 0}).coil({.at = {-5, 28}});
    enter(fixture);
    EXPECT_EQ(findTargetCoil(units(0, 30), {0, 1}), &listed<Coil>(COILS_KEY, 1));
    EXPECT_EQ(findTargetCoil(units(0, 30), Point{-1, 1}.normalized()), nullptr);
}

TEST_F(ControlsTest, ACaughtShotIsThrownByALongPull)
{
    const Ref<Projectile> shot = &catchShot();
    ASSERT_EQ(hero().getCaughtProjectile(), shot);
    // Catching gives the hero the polarity opposite to the shot's.
    EXPECT_EQ(hero().getPolarity(), -shot->getPolarity());
    // A pull of 90 downwards throws the shot upwards, against the pull; the 60 used in the next
    // test is too short to throw.
    const Point finger = hero().getPosition() + Point{0, -90};
    moveTo(finger);
    upAt(finger);
    run(0.2f);
    EXPECT_FALSE(hero().getCaughtProjectile());
    EXPECT_GT(shot->getPosition().y, hero().getPosition().y + 10);
}

TEST_F(ControlsTest, ACaughtShotIsGivenUpAfterAShortPull)
{
    const Ref<Projectile> shot = &catchShot();
    const Point finger = hero().getPosition() + Point{0, 60};
    moveTo(finger);
    EXPECT_TRUE(isNear(shot->getPosition(), finger));
    upAt(finger);
    EXPECT_FALSE(hero().getCaughtProjectile());
    // Giving up the shot takes it out of the game's list and also clears the hero's polarity.
    EXPECT_FALSE(registry().arraySpriteWithKey(KEY_LIST_PROJECTILE).contains(shot));
    EXPECT_EQ(hero().getPolarity(), 0);
}

TEST_F(ControlsTest, TheOptionalButtonsTellAPressFromAHold)
{
    enter(LevelFixture().ground(-90, 90));
    int releases = 0;
    // The buttons are not there by default, so they have to be created before a callback can be
    // set.
    controls().initButtons();
    controls().setCallbackBtn(0, GameButton::Status::Released, [&] { ++releases; });
    game().down({360, 30});
    // After 0.2 seconds the touch is still a press; at 0.4 it has become a hold.
    run(0.2f);
    EXPECT_EQ(controls().checkButtonStat(0), GameButton::Status::Pressed);
    run(0.2f);
    EXPECT_EQ(controls().checkButtonStat(0), GameButton::Status::Held);
    game().up({360, 30});
    EXPECT_EQ(releases, 1);
}

TEST_F(ControlsTest, ATapInMidAirGivesUpTheMagnetThatWasAimedAt)
{
    enter(LevelFixture().ground(-90, 90).magnet({.at = {25, 60}}));
    teleport(units(0, 60));
    run(0.1f);
    ASSERT_EQ(hero().getState(), HeroState::InAir);
    hero().setTargetMagnet(&listed<Magnet>(MAGNETS_KEY));
    // Makes sure that a target was really set, so that the null below is the work of the touch.
    ASSERT_NE(hero().getTargetMagnet(), nullptr);

    downAt(hero().getPosition());

    EXPECT_EQ(hero().getTargetMagnet(), nullptr);
}

} // namespace kivo::test
