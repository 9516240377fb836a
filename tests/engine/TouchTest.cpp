/*
 * Sends touches through the engine to a menu lying over a listening layer, and reads from the
 * event list who received them. The menu is added after the listener and so gets each touch first,
 * and what it does not take reaches the listener. The fixture sets the positions and callbacks,
 * and the cases then vary the state of the menu, button or scene.
 */
#include "engine/EngineTest.h"
#include "engine/nodes/Menu.h"

namespace kivo::test {
namespace {

struct Listener final : Layer {
    std::vector<std::string>* events = nullptr;
    Weak<Touch> first;

    void touchesBegan(TouchSet touches) override
    {
        // Kept to check that the end of a touch delivers the same Touch object as its beginning.
        // Being weak, it does not prolong the touch's life.
        first = touches.front();
        events->push_back("began " + std::to_string(touches.size()));
    }
    void touchesEnded(TouchSet touches) override
    {
        events->emplace_back(touches.front() == first ? "ended" : "stranger");
    }
};

/// A listener to everything, and over it a menu with one 8 x 8 button in the middle of the window.
class Touches : public EngineTest {
protected:
    static constexpr Point ON = WINDOW.center();
    static constexpr Point OFF{2, 2};

    Touches()
    {
        // The listener writes through this pointer, so it must be set before any touch is sent.
        listener->events = &events;
        listener->setTouchEnabled(true);
        button->setCallback([this](MenuItem*) { events.emplace_back("pressed"); });
    }

    void drag(Point from, Point to)
    {
        engine.touch(TouchPhase::Began, TouchPoint{0, from});
        engine.touch(TouchPhase::Moved, TouchPoint{0, to});
        engine.touch(TouchPhase::Ended, TouchPoint{0, to});
    }

    Listener* listener = add(make<Listener>());
    MenuItem* button = MenuItemLabel::create(Sprite::create(writeSquare("button.png", {255, 0, 0, 255})));
    Menu* menu = add(Menu::create({button}), ON);
};

TEST_F(Touches, AMenuSwallowsOnlyWhatHitsItAndFiresOnlyIfReleasedThere)
{
    // Paused timers must not stop touches from arriving.
    scene->pauseTimersForHierarchy();
    drag(ON, ON);
    drag(ON, OFF);
    drag(OFF, ON);
    // The first drag presses. The second is swallowed but released outside, so it leaves no trace
    // at all. The third begins outside and belongs to the listener throughout, even though it ends
    // on the button.
    EXPECT_THAT(events, ElementsAre("pressed", "began 1", "ended"));
}

TEST_F(Touches, AMenuFollowsOneFingerAndLeavesTheRestToOthers)
{
    engine.touch(TouchPhase::Began, std::array<TouchPoint, 3>{{{0, ON}, {1, ON}, {2, OFF}}});
    // Two fingers land on the button, but the menu takes only one; the other reaches the listener
    // together with the finger outside.
    EXPECT_THAT(events, ElementsAre("began 2"));
}

TEST_F(Touches, AMenuHitTestsThroughTransformsAndNotWhileAnAncestorIsHidden)
{
    listener->setTouchEnabled(false);
    // Scaled by 3, the 8 pixel button reaches 12 from its centre, so 11 hits and 13 misses.
    button->setScale(3);
    drag(ON + Point{11, 0}, ON + Point{11, 0});
    drag(ON + Point{13, 0}, ON + Point{13, 0});
    scene->setVisible(false);
    drag(ON, ON);
    EXPECT_THAT(events, ElementsAre("pressed"));
}

TEST_F(Touches, AMenuSurvivesBeingRemovedByItsOwnButton)
{
    run(1);
    const Weak<Menu> watched = menu;
    button->setCallback([&](MenuItem*) {
        scene->removeChild(menu, true);
        // The menu is still handling the touch here and must stay alive until that is done; it is
        // freed by the time drag returns.
        EXPECT_NE(watched, nullptr);
    });
    drag(ON, ON);
    EXPECT_EQ(watched, nullptr);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, AMenuSwitchedOffUnderAFingerLetsGoAndWorksAgainLater)
{
    engine.touch(TouchPhase::Began, TouchPoint{0, ON});
    menu->setTouchEnabled(false);
    // Switching off drops the finger being followed, so the release below neither presses the
    // button nor reaches the listener.
    EXPECT_FALSE(button->isSelected());
    engine.touch(TouchPhase::Ended, TouchPoint{0, ON});
    menu->setTouchEnabled(true);
    drag(ON, ON);
    EXPECT_THAT(events, ElementsAre("pressed"));
}

} // namespace
} // namespace kivo::test
