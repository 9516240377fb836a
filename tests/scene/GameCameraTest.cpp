/*
 * Tests the camera's conversions, following, limits, shaking and scripted sequences by stepping it
 * by hand. The world node is the camera's target, so it is moved to show what the camera sees,
 * while the runner is a separate node to follow. The camera is a shared object, which is why the
 * fixture sets its screen, view, target and position again before a test. Positions are the middle
 * of the view, in world units.
 */
#include "scene/GameCamera.h"

#include "Near.h"
#include "frame/CallbackManager.h"
#include "frame/Constants.h"
#include "support/TestGame.h"

namespace kivo::test {

/// A view of 400 x 200 on a screen of twice that size.
class GameCameraTest : public ::testing::Test {
protected:
    GameCameraTest()
    {
        root->addChild(world);
        camera.setScreenDim({800, 400});
        camera.setAspectRatio(2);
        camera.setCamHeight(200);
        camera.setNewTarget(world);
        camera.moveTo({});
    }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            camera.updateCam(TestGame::FRAME);
    }

    void on(const char* event, std::function<void()> callback)
    {
        CallbackManager::sharedInstance()->registerEvent(event);
        CallbackManager::sharedInstance()->registerCallback(std::move(callback), root, event, "test");
    }

    // Declared first, so that the game exists before the camera is fetched and is destroyed after
    // the nodes.
    TestGame game;
    GameCamera& camera = *GameCamera::sharedCamera();
    Ref<Node> root = Node::create();
    Ref<Node> world = Node::create();
    Ref<Node> runner = Node::create();
};

TEST_F(GameCameraTest, DrawsTheWorldWhereItsConversionsSay)
{
    camera.moveTo({100, 50});
    // The point is 10 right of the middle of the view, and the screen shows the view at twice its
    // size: 400 + 2 * 10 = 420.
    EXPECT_TRUE(isNear(camera.convertWorldToCam({110, 50}), {420, 200}));
    EXPECT_TRUE(isNear(world->convertToWorldSpace({110, 50}), {420, 200}));
    EXPECT_TRUE(isNear(camera.convertCamToWorld({0, 0}), {-100, -50}));

    const Ref<Node> other = Node::create();
    root->addChild(other);
    camera.setNewTarget(other);
    EXPECT_EQ(world->getParent(), root);
    EXPECT_TRUE(isNear(other->convertToWorldSpace({110, 50}), {420, 200}));
}

TEST_F(GameCameraTest, FollowsSmoothlyInsideItsBounds)
{
    runner->setPosition({100, 0});
    camera.followObj(runner, 0.3f);
    step();
    // One step covers the frame time divided by 0.3 s, which is 1/18 of the 100 at 60 frames per
    // second.
    EXPECT_TRUE(isNear(camera.getPosition(), {5.556f, 0}));

    // The bounds run from -300 to 250, and the view needs 200 on either side of its middle, so x
    // stops at 50. They are just as high as the view, so y stays at 0.
    camera.setBoundRect({{-300, -100}, {550, 200}});
    runner->setPosition({100, 80});
    step(200);
    EXPECT_TRUE(isNear(camera.getPosition(), {50, 0}));

    runner = nullptr;
    game.frame();
    step();
    EXPECT_FALSE(camera.checkTargetInsideCamera());
}

TEST_F(GameCameraTest, TheDeadZoneDragsTheViewOnlyOnceItWasEntered)
{
    // The zone is given in screen pixels. It reaches 240 to either side of the screen's middle,
    // which is 120 in the world.
    camera.setFollowBoundRect({{160, 80}, {480, 240}}, {800, 400});
    camera.setEnableTrapOnEnter(true);
    runner->setPosition({1000, 0});
    camera.followObj(runner, 0.3f);
    step();
    // The runner is still outside the zone, so the camera approaches it smoothly, by about 1000 /
    // 18 = 56, instead of jumping.
    EXPECT_LT(camera.getPosition().x, 60);

    step(200);
    runner->setPosition({2000, 0});
    step();
    // By now the runner has been inside, so its jump drags the view at once, until it stands on
    // the zone's edge: 2000 - 120.
    EXPECT_TRUE(isNear(camera.getPosition(), {1880, 0}));
}

TEST_F(GameCameraTest, ShakesWithoutDrifting)
{
    camera.enableCameraShakeWithIntensity({4, 2});
    float widest = 0;
    for (int i = 0; i < 300; ++i) {
        step();
        // The rectangle reaches 4 and 2 to either side, the intensity given, with a little room
        // for rounding.
        ASSERT_TRUE(Rect::around({}, {8.01f, 4.01f}).contains(camera.getPosition()));
        widest = std::max(widest, camera.getPosition().x);
    }
    EXPECT_GT(widest, 3);
    camera.disableCameraShake();
    EXPECT_TRUE(isNear(camera.getPosition(), {}));
}

TEST_F(GameCameraTest, PlaysASequenceStepByStep)
{
    int polls = 0;
    int finishes = 0;
    on("poll", [&] { ++polls; });
    on(EVENT_SEQUENCE_DID_FINISH, [&] { ++finishes; });
    camera.followObj(runner, 0.3f);
    camera.addSequencefromPoint({}, {350, 0});
    camera.addSequenceDelay(0.5f);
    camera.addSequenceExecuteEvent("poll");
    camera.addSequencefromPoint({700, 0}, {-300, 0});
    camera.runSequence();

    while (!camera.checkPointInsideCamera({350, 0}))
        step();
    const Point rest = camera.getPosition();
    // The move ends as soon as its goal comes into view, not when it is centred: 350 less half the
    // view's width is 150.
    EXPECT_NEAR(rest.x, 150, 2);
    step(30);
    EXPECT_EQ(polls, 0);
    step(20);
    // After the delay the event is sent again with each frame while the camera rests, until
    // continueSequence lets the next leg start.
    EXPECT_NEAR(polls, 18, 1);
    EXPECT_EQ(camera.getPosition(), rest);

    camera.continueSequence();
    step(900);
    EXPECT_NEAR(polls, 18, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(isNear(camera.getPosition(), runner->getPosition(), 0.1f));
}

TEST_F(GameCameraTest, FollowsAgainAfterALevelWasLeftInMidSequence)
{
    // Nothing answers this event, so the sequence would wait for ever and block the following if
    // resetCamera did not drop it.
    camera.addSequenceExecuteEvent("never continued");
    camera.runSequence();
    step(5);
    camera.resetCamera();

    runner->setPosition({100, 0});
    camera.followObj(runner, 0);
    step();
    EXPECT_TRUE(isNear(camera.getPosition(), {100, 0}));
}

} // namespace kivo::test
