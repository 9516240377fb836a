/*
 * Drives scheduling, actions, scene changes and particles tick by tick and checks what ran, in
 * which order and with which elapsed time. Probes turn the engine's virtual calls into replaceable
 * functions, most of which append a name to the shared event list. Ticks last 1/16 second, so sums
 * and comparisons of times are exact. Several cases change or destroy nodes from inside their own
 * callbacks.
 */
#include "engine/EngineTest.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/Sprite.h"

namespace kivo::test {
namespace {

struct Probe final : Node {
    // The callbacks start as empty lambdas because calling an unset std::function throws.
    std::function<void()> onUpdate = [] {};
    std::function<void(float)> onTimer = [](float) {};
    std::function<void()> onEntered = [] {};
    bool softPausable = false;

    void update(float /*dt*/) override { onUpdate(); }
    void timer(float elapsed) { onTimer(elapsed); }
    bool isSoftPausable() const override { return softPausable; }

    void onEnter() override
    {
        // Runs before the base class handles entering, so a callback can change the tree while the
        // parent is still bringing its children on stage.
        onEntered();
        Node::onEnter();
    }
};

class Time : public EngineTest {
protected:
    Probe* probe(const std::string& name)
    {
        auto* node = make<Probe>();
        // The name is captured by value, as the callbacks outlive this call.
        node->onUpdate = [this, name] { events.push_back(name + " update"); };
        node->onTimer = [this, name](float) { events.push_back(name + " timer"); };
        return node;
    }

    ActionRef note(const std::string& event)
    {
        return act::call([this, event] { events.push_back(event); });
    }
};

TEST_F(Time, ATickRunsActionsThenUpdatesByPriorityThenTimers)
{
    Probe* a = add(probe("a"));
    a->schedule(&Probe::timer);
    a->scheduleUpdate(1);
    add(probe("b"))->scheduleUpdate();
    add(probe("c"))->scheduleUpdate();
    a->scheduleUpdate(); // Already scheduled: it keeps its priority.
    a->runAction(note("action"));
    run(1);
    // Although a was scheduled first, its priority of 1 puts it after b and c, which share the
    // default and keep the order of scheduling.
    EXPECT_THAT(events, ElementsAre("action", "b update", "c update", "a update", "a timer"));
}

TEST_F(Time, ReschedulingAPendingTimerKeepsItsElapsedTime)
{
    std::vector<float> elapsed;
    Probe* node = add(make<Probe>());
    node->onTimer = [&](float seconds) { elapsed.push_back(seconds); };
    node->schedule(&Probe::timer, 10 * TICK);
    run(2);
    // Two ticks have already passed, so the shorter interval is due one tick later and reports 3
    // ticks. A restarted count would not have fired yet.
    node->schedule(&Probe::timer, 3 * TICK);
    run(1);
    EXPECT_THAT(elapsed, ElementsAre(3 * TICK));
}

TEST_F(Time, AOneShotMayStartItselfAgain)
{
    int calls = 0;
    Probe* node = add(make<Probe>());
    node->onTimer = [&](float) {
        // Clearing first and scheduling afterwards matters: the other order would cancel the new
        // one-shot too.
        node->unscheduleAll();
        if (++calls < 3)
            node->scheduleOnce(&Probe::timer, 2 * TICK);
    };
    node->scheduleOnce(&Probe::timer, 2 * TICK);
    // Calls fall on ticks 2 and 4. The third comes on tick 6 and schedules nothing more, so ten
    // further ticks add only that one.
    run(5);
    EXPECT_EQ(calls, 2);
    run(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(Time, RemovingAndPausingActAtOnceAndANodeOutlivesItsOwnCallback)
{
    const Weak<Probe> first = add(probe("first"));
    Probe* removed = add(probe("removed"));
    Probe* paused = add(probe("paused"));
    run(1);
    // Replaces the recording callback, so first leaves no event itself. It is scheduled before the
    // other two, which must lose their update within the same tick, while the newly added node
    // waits for the next.
    first->onUpdate = [&] {
        first->removeFromParent();
        EXPECT_NE(first, nullptr);
        removed->removeFromParent();
        paused->pauseTimers();
        add(probe("new"))->scheduleUpdate();
    };
    for (Probe* node : {first.get(), removed, paused})
        node->scheduleUpdate();

    run(1);
    // The node stayed alive during its own callback but is gone once the tick is over.
    EXPECT_EQ(first, nullptr);
    EXPECT_THAT(events, IsEmpty());
    run(1);
    EXPECT_THAT(events, ElementsAre("new update"));
}

TEST_F(Time, WorkWaitsOffStageAndOnlyCleanupEndsIt)
{
    // A strong reference, since the node spends part of the case without a parent to own it.
    const Ref<Probe> node = probe("a");
    node->scheduleUpdate();
    // Applies a change, runs one tick and returns the number of events, emptying the list for the
    // next step.
    const auto updatesAfter = [&](const std::function<void()>& change) {
        change();
        run(1);
        return std::exchange(events, {}).size();
    };
    EXPECT_EQ(updatesAfter([] {}), 0U);
    EXPECT_EQ(updatesAfter([&] { scene->addChild(node); }), 1U);
    // Passing false removes the node without cleanup, so its update resumes on return. Passing
    // true, further down, drops the schedule for good.
    EXPECT_EQ(updatesAfter([&] { node->removeFromParent(false); }), 0U);
    EXPECT_EQ(updatesAfter([&] { scene->addChild(node); }), 1U);
    node->removeFromParent(true);
    EXPECT_EQ(updatesAfter([&] { scene->addChild(node); }), 0U);
}

TEST_F(Time, ASoftPauseStopsOnlyTheNodesThatAskForIt)
{
    Probe* parent = add(probe("parent"));
    Probe* child = probe("child");
    parent->softPausable = true;
    parent->addChild(child);
    parent->scheduleUpdate();
    child->scheduleUpdate();

    scene->softPauseTimersForHierarchy();
    run(1);
    scene->pauseTimersForHierarchy();
    run(1);
    scene->resumeTimersForHierarchy();
    run(1);
    // The first entry is from the soft pause, where the child runs on although its parent stands
    // still. The full pause adds nothing, and the last two entries follow the resume.
    EXPECT_THAT(events, ElementsAre("child update", "parent update", "child update"));
}

TEST_F(Time, ASiblingAddedWhileEnteringEntersOnce)
{
    Node* parent = Node::create();
    auto* first = make<Probe>();
    auto* sibling = make<Probe>();
    // The parent is just entering its children when the sibling joins. It must not be entered both
    // by addChild and by the parent's own pass.
    first->onEntered = [&] { parent->addChild(sibling); };
    sibling->onEntered = [&] { events.emplace_back("entered"); };
    parent->addChild(first);
    add(parent);
    EXPECT_THAT(events, ElementsAre("entered"));
}

TEST_F(Time, ASceneIsSwappedAfterTheTickAndFirstTicksInTheNextWithAFixedStep)
{
    std::vector<float> steps;
    auto* next = make<Probe>();
    next->onTimer = [&](float dt) { steps.push_back(dt); };
    next->schedule(&Probe::timer);
    const Weak<Node> old = scene;
    // The request comes from an action of the scene being replaced, so the swap has to wait until
    // the tick is over. From then on the fixture's scene pointer refers to a freed node and must
    // not be used.
    scene->runAction(act::call([&] { Director::shared().replaceScene(next); }));

    run(1);
    EXPECT_EQ(Director::shared().getRunningScene(), next);
    EXPECT_EQ(old, nullptr);
    engine.frame(5);
    engine.frame(5);
    // Both frames claim 5 seconds. The first in a new scene counts as 1/60 regardless, and the
    // second is cut to 0.1.
    EXPECT_THAT(steps, ElementsAre(1.0f / 60, 0.1f));
}

TEST_F(Time, ALongFrameSkipsNoCallAndEndValuesAreExact)
{
    Sprite* sprite = add(Sprite::create());
    // The three moves take 0.03 seconds, less than one tick of 0.0625, so all three notes come in
    // the first. The spawn lasts as long as its longer part, 0.2, giving 0.23 in total, which the
    // fourth tick passes at 0.25.
    sprite->runAction(
        act::sequence({act::repeat(act::sequence({act::moveBy(0.01f, {1, 0}), note("step")}), 3),
                       act::spawn({act::easeOut(act::scaleTo(0.2f, 0.3f), 2), act::fadeTo(0.1f, 7)}), note("end")}));
    run(1);
    EXPECT_THAT(events, ElementsAre("step", "step", "step"));
    EXPECT_EQ(sprite->getPosition().x, 3);
    run(3);
    EXPECT_EQ(events.back(), "end");
    EXPECT_EQ(sprite->getScaleY(), 0.3f);
    EXPECT_EQ(sprite->getOpacity(), 7);
}

TEST_F(Time, ACallMayStopOrRestartItsOwnSequence)
{
    Node* node = add(Node::create());
    int restarts = 2;
    const ActionRef again = act::call([&] {
        events.emplace_back("call");
        // The counter is tested at 2, 1 and 0: two restarts, then removal. Either way the current
        // run ends at this call, so the note after it is not reached.
        if (restarts-- > 0)
            node->runAction(node->getActionByTag(1));
        else
            node->removeFromParent();
    });
    node->runAction(act::tagged(1, act::repeatForever(act::sequence({act::delay(TICK), again, note("never")}))));
    run(6);
    EXPECT_THAT(events, ElementsAre("call", "call", "call"));
}

TEST_F(Time, AnEndlessActionThatTakesNoTimeRunsOnceATick)
{
    // A round takes no time, so without a limit of one per tick the repetition would never leave
    // the first tick.
    scene->runAction(act::repeatForever(note("round")));
    run(3);
    EXPECT_EQ(events.size(), 3U);
}

TEST_F(Time, ABurstShorterThanAFrameStillEmitsAndThenRemovesItself)
{
    // The emitter is active for less than one tick, and the infinite rate fills its 20 places at
    // once. A life of 2.5 ticks puts the particles' end between the second and the third tick.
    const ParticleSettings burst{
        .duration = 0.01f, .emissionRate = INFINITY, .life = {2.5f * TICK}, .removeWhenFinished = true};
    const Weak<ParticleEmitter> emitter = add(ParticleEmitter::create(20, burst));
    run(2);
    EXPECT_EQ(emitter->getParticleCount(), 20);
    EXPECT_FALSE(emitter->isActive());
    run(1);
    EXPECT_EQ(emitter, nullptr);
}

} // namespace
} // namespace kivo::test
