/*
 * Tests which callbacks hear a touch and what they are told. The helper registers named callbacks
 * that note their name and touch and give a fixed answer; the test then plays touches and compares
 * the names in order. The answers steer the input: they pass a point on, end its list, or claim
 * the touch for a group. Touches are told apart by the number given after their position.
 */
#include "scene/input/GameScreenInput.h"

#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace kivo::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = TouchCallbackType;
using Result = TouchCallbackResult;
using Group = TouchGroupTag;

class GameScreenInputTest : public ::testing::Test {
protected:
    GameScreenInputTest() { game.show(input); }

    void on(Type type, const std::string& name, Result answer, Group group = Group::None)
    {
        // The lambda copies the name and the answer, since it runs long after this helper has
        // returned.
        input->addCallbackType(
            type,
            [=, this](const TouchPosition& touch) {
                calls.push_back(name);
                given[name] = touch;
                return answer;
            },
            group);
    }

    // Hands the names over and empties the list, so a later check sees just what came after this
    // one.
    std::vector<std::string> heard() { return std::exchange(calls, {}); }

    // The records are declared before the input, so they outlive the callbacks that write to them.
    std::vector<std::string> calls;
    std::map<std::string, TouchPosition> given;
    TestGame game;
    Ref<GameScreenInput> input = GameScreenInput::create();
};

TEST_F(GameScreenInputTest, AHandledPointEndsTheListButIsStillOfferedAsAHold)
{
    on(Type::Point, "passes", Result::NotHandled, Group::PauseCorner);
    on(Type::Point, "handles", Result::Handled);
    on(Type::Point, "too late", Result::Handled);
    on(Type::Hold, "hold", Result::NotHandled);
    game.down({1, 1});
    EXPECT_THAT(heard(), ElementsAre("passes", "handles", "hold"));
}

TEST_F(GameScreenInputTest, AGroupServesOneTouchAtATime)
{
    on(Type::Point, "grab", Result::Claimed, Group::Joystick);
    on(Type::Slide, "drag", Result::Claimed, Group::Joystick);
    on(Type::Release, "drop", Result::Handled, Group::Joystick);
    on(Type::Point, "behind", Result::NotHandled);
    on(Type::Slide, "free slide", Result::NotHandled);
    on(Type::Release, "free release", Result::NotHandled);

    game.down({10, 10}, 0);
    // Touch 0 has claimed the joystick, so for touch 1 the group's callbacks are skipped and the
    // point reaches "behind".
    game.down({90, 90}, 1);
    game.move({91, 91}, 1);
    EXPECT_THAT(heard(), ElementsAre("grab", "behind", "free slide"));
    EXPECT_FALSE(given["free slide"].isTouchOwned);

    game.run(0.5f);
    game.move({20, 30}, 0);
    EXPECT_THAT(heard(), ElementsAre("drag", "free slide"));
    EXPECT_EQ(given["drag"].getStartPosition(), (Point{10, 10}));
    EXPECT_EQ(given["drag"].getCurrentPosition(), (Point{20, 30}));
    // Without a group the two points come the other way round: the start is where the touch is
    // now, and the current position is where it began.
    EXPECT_EQ(given["free slide"].getStartPosition(), (Point{20, 30}));
    EXPECT_EQ(given["free slide"].getCurrentPosition(), (Point{10, 10}));
    EXPECT_TRUE(given["free slide"].isTouchOwned);
    EXPECT_NEAR(given["free slide"].timeValue, 0.5f, 0.02f);

    game.up({20, 30}, 0);
    // The release has freed the group, so a new touch can claim it even though touch 1 is still
    // down.
    game.down({10, 10}, 0);
    EXPECT_THAT(heard(), ElementsAre("drop", "free release", "grab"));
}

TEST_F(GameScreenInputTest, TheHeldTouchSlidesToItsOwnHandlersOnly)
{
    on(Type::Hold, "hold", Result::Handled);
    on(Type::HoldSlide, "hold slide", Result::Handled);
    on(Type::HoldRelease, "hold release", Result::Handled);
    on(Type::Slide, "free slide", Result::NotHandled);

    game.down({10, 10});
    game.move({20, 10});
    game.move({30, 10});
    // For a held touch, too, the start is its present place, and the previous position is that of
    // the move before.
    EXPECT_EQ(given["hold slide"].getStartPosition(), (Point{30, 10}));
    EXPECT_EQ(given["hold slide"].getPreviousPosition(), (Point{20, 10}));
    // A cancelled touch must end like a released one, or the hold would never finish.
    game.runtime().engine().touch(TouchPhase::Cancelled, TouchPoint{0, {30, 10}});
    EXPECT_THAT(heard(), ElementsAre("hold", "hold slide", "hold slide", "hold release"));
    EXPECT_EQ(input->getTouchPoint(), Point{});
}

TEST_F(GameScreenInputTest, WhileDisabledTouchesOnlyEnd)
{
    on(Type::Point, "grab", Result::Claimed, Group::Joystick);
    on(Type::Slide, "drag", Result::Claimed, Group::Joystick);
    on(Type::Release, "drop", Result::Handled, Group::Joystick);

    game.down({1, 1});
    input->setIsEnabled(false);
    game.move({2, 2});
    // The release still gets through, so that the joystick is not stuck with a touch that has
    // gone.
    game.up({2, 2});
    game.tap(Point{1, 1});
    EXPECT_THAT(heard(), ElementsAre("grab", "drop"));

    input->setIsEnabled(true);
    // The flag swallows one whole touch and then lifts by itself: it is not reset before the
    // second tap, which is heard.
    input->setIgnoreNewTouches(true);
    game.tap(Point{1, 1});
    EXPECT_THAT(heard(), IsEmpty());
    game.tap(Point{1, 1});
    EXPECT_THAT(heard(), ElementsAre("grab", "drop"));
}

} // namespace kivo::test
