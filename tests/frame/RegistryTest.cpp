/*
 * Exercises the shared registry of game objects: its keyed lists, its layers and the factory that
 * fills them, together with the callback manager for named events. Probes hang from a stage node
 * that owns them, so removing one from the stage destroys it and shows how lists and subscriptions
 * treat the dead. Most of the cases change a list or an event while it is being walked or
 * dispatched, and compare tags to see what was visited and in which order.
 */
#include "frame/CallbackManager.h"
#include "frame/ForceManager.h"
#include "frame/LayerPauseResume.h"
#include "frame/NodePauseResume.h"
#include "frame/SpriteManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <limits>

namespace kivo::test {
namespace {

using testing::ElementsAre;

// Counts its calls, so a test can tell a node that was left out from one that was called twice.
struct Probe final : NodePauseResume {
    void update(float) override { ++updates; }
    void forceCleanup() override { ++cleanups; }

    int updates = 0;
    int cleanups = 0;
};

// Turns a list into the tags of its nodes, in list order, so that a failed comparison prints
// readable numbers.
std::vector<int> tagsOf(const NodeList& list)
{
    std::vector<int> tags;
    for (const Node* node : list.as())
        tags.push_back(node->getTag());
    return tags;
}

class Registry : public testing::Test {
protected:
    Registry() { game.show(stage); }

    /// Held by the stage alone.
    Probe* addProbe(int tag)
    {
        // The local reference keeps the probe alive until the stage has taken its own. The
        // returned pointer is plain and dangles once the stage lets the probe go.
        const Ref<Probe> probe = makeRef<Probe>();
        stage->addChild(probe, 0, tag);
        return probe;
    }

    // Stands first so that a game exists before the registry is looked up and the stage is
    // created.
    TestGame game;
    SpriteManager& registry = *SpriteManager::sharedInstance();
    Node* stage = Node::create();
};

TEST_F(Registry, ListsCloseUpOverWhatIsRemovedOrDies)
{
    NodeList& list = registry.getListWithKey(PNJ_KEY);
    Probe* twice = addProbe(1);
    for (Node* node : {addProbe(0), twice, addProbe(2), twice, addProbe(3)})
        registry.addObj(node, PNJ_KEY);

    // The list holds 0, 1, 2, 1, 3 at this point. One call takes off both entries of probe 1, not
    // just the first.
    registry.removeObj(twice, PNJ_KEY);
    // The stage was the probe's owner, so this destroys it. The list has to drop the entry by
    // itself, as nobody calls removeObj.
    stage->removeChildByTag(0);

    EXPECT_THAT(tagsOf(list), ElementsAre(2, 3));
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.at<Probe>(1), stage->getChildByTag(3));
    // Index 1 is occupied, but by a Probe: asking for a type that does not fit gives null, just as
    // an index outside the list does.
    EXPECT_EQ(list.at<Layer>(1), nullptr);
    EXPECT_EQ(list.at(2), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);

    // Indices come from files, so any int may arrive.
    EXPECT_EQ(list.at(std::numeric_limits<int>::min()), nullptr);
    for (const int outside : {std::numeric_limits<int>::min(), -1, 2})
        list.removeAt(outside);
    EXPECT_THAT(tagsOf(list), ElementsAre(2, 3));
}

TEST_F(Registry, AWalkSurvivesChangesToItsList)
{
    for (int tag = 0; tag < 4; ++tag)
        registry.addObj(addProbe(tag), PNJ_KEY);

    std::vector<int> seen;
    // At probe 0 the walk loses 0 and 2 and gains 4 and 5, so it goes on with 1, 3 and 4. At 4 the
    // lists are emptied, and 5 is never reached.
    for (Probe* probe : registry.all<Probe>(PNJ_KEY)) {
        if (probe->getTag() == 0) {
            // The tag is still read further down, so the walk has to keep its current object alive
            // after the stage has released it.
            probe->removeFromParent();
            registry.removeObj(stage->getChildByTag(2), PNJ_KEY);
            registry.addObj(addProbe(4), PNJ_KEY);
            registry.addObj(addProbe(5), PNJ_KEY);
        }
        if (probe->getTag() == 4)
            registry.removeAllObjects();
        seen.push_back(probe->getTag());
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 3, 4));
}

TEST_F(Registry, ReadingAKeyDoesNotRegisterIt)
{
    // An unknown key yields an empty list that is not kept, so what is added to it is gone by the
    // next lookup.
    registry.arraySpriteWithKey(PNJ_KEY).add(addProbe(0));
    EXPECT_TRUE(registry.arraySpriteWithKey(PNJ_KEY).empty());
}

TEST_F(Registry, OneCallTakesAnObjectOffEveryList)
{
    Probe* leaving = addProbe(0);
    Probe* staying = addProbe(1);
    for (Probe* probe : {leaving, staying}) {
        // Creating under the layer key also enters the probe in the list of ENEMY_KEY and among
        // the enemies, which is why both are checked below.
        registry.createObj(probe, ENEMY_LAYER_KEY);
        registry.getPolarizedObjects().add(probe);
        registry.addObjectToCullingList(probe);
        registry.registerNodeForUpdate(probe);
        registry.registerNodeForForceCleanup(probe);
    }

    registry.removeFromAllLists(leaving);
    registry.executeScheduleUpdate();
    registry.executeForceCleanup();
    // The second run must find nothing left to do: the probe that stayed expects one cleanup, not
    // two.
    registry.executeForceCleanup();
    game.frame();

    for (const NodeList* list : {&registry.arraySpriteWithKey(ENEMY_KEY), &registry.getEnemies(),
                                 &registry.getPolarizedObjects(), &registry.getArrayObjectCullingList()})
        EXPECT_THAT(tagsOf(*list), ElementsAre(1));
    EXPECT_EQ(std::pair(leaving->updates, leaving->cleanups), std::pair(0, 0));
    EXPECT_EQ(std::pair(staying->updates, staying->cleanups), std::pair(1, 1));
}

TEST_F(Registry, TheFactoryKeepsItsHoldersUntilItIsEmptied)
{
    // A plain node is not the type these two layers expect, so the factory refuses it and returns
    // null.
    EXPECT_EQ(registry.createObj(Node::create(), FLOWERS_LAYER_KEY), nullptr);
    EXPECT_EQ(registry.createObj(Node::create(), GAME_COIL_LAYER_KEY), nullptr) << "not a coil's record";

    // Weak references do not keep the nodes alive. Frames pass after each creation, so a node that
    // is still there must be held by the factory's own side.
    const Weak<Node> first = registry.createObj(Node::create(), GAME_MECHAOBJECT_LAYER_KEY);
    game.frame();
    const Weak<Node> second = registry.createObj(Node::create(), GAME_MECHAOBJECT_LAYER_KEY);
    game.frame();

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getParent(), registry.spriteLayerWithKey(GAME_MECHAOBJECT_LAYER_KEY));
    EXPECT_EQ(registry.arraySpriteWithKey(MECHAOBJECT_KEY).indexOf(second), 1);

    registry.removeAllObjects();
    EXPECT_FALSE(first || second);
}

TEST_F(Registry, ALayerKeyKeepsItsFirstLayerWhileThatLives)
{
    registry.createSpriteLayer(addProbe(0), GAME_HUD_LAYER_KEY);
    // The key is taken by a living layer, so this second call changes nothing. Once the first
    // layer dies the key gives null and does not fall back to the second.
    registry.createSpriteLayer(addProbe(1), GAME_HUD_LAYER_KEY);
    EXPECT_EQ(registry.spriteLayerWithKey(GAME_HUD_LAYER_KEY), stage->getChildByTag(0));

    stage->removeChildByTag(0);
    EXPECT_EQ(registry.spriteLayerWithKey(GAME_HUD_LAYER_KEY), nullptr);
}

TEST_F(Registry, ADyingParentLeavesOtherHoldersTheirChild)
{
    // Both base classes are tried, as each has its own way of being torn down with children
    // attached.
    Ref<Node> parents[] = {makeRef<NodePauseResume>(), makeRef<LayerPauseResume>()};
    for (Ref<Node>& parent : parents) {
        const Ref<Node> child = makeRef<Node>();
        const Ref<Node> otherHolders[] = {child, child};
        child->addChild(makeRef<Node>());
        parent->addChild(child);

        parent = nullptr;
        // The child itself and the two other holders make three; the parent's reference was the
        // fourth. The grandchild must survive too, since the child is still in use.
        EXPECT_EQ(child->referenceCount(), 3);
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_EQ(child->getChildren().size(), 1u);
    }
}

TEST_F(Registry, TheCoilCoefficientFollowsTheLevel)
{
    for (const auto& [level, coefficient] : {std::pair(3, 1.0f), {4, 1.6f}, {5, 1.0f}}) {
        registry.setLevelNum(level);
        EXPECT_EQ(ForceManager::sharedInstance()->getCoeff_CoilRelease(), coefficient) << "level " << level;
    }
}

class NamedEvents : public Registry {
protected:
    void subscribe(int tag, const char* name, const std::function<void()>& then = {})
    {
        events.registerCallback(
            [this, tag, then] {
                // The tag is noted after the action, so a callback that unsubscribes itself still
                // needs its captured values. The dispatch must keep the function alive until it
                // returns.
                if (then)
                    then();
                heard.push_back(tag);
            },
            addProbe(tag), EVENT_KIVO_RESPAWN, name);
    }

    std::vector<int> fire()
    {
        events.executeCallbacksForEvent(EVENT_KIVO_RESPAWN);
        // Hands over the tags and leaves the list empty, so each result covers one dispatch.
        return std::exchange(heard, {});
    }

    CallbackManager& events = *CallbackManager::sharedInstance();
    std::vector<int> heard;
};

TEST_F(NamedEvents, CallbacksMayComeAndGoDuringADispatch)
{
    // Passing the node limits the removal to that subscriber. Without it, all subscribers of the
    // name are removed, as the last removal in this test shows.
    const auto unsubscribe = [this](int tag) {
        events.removeCallback("shot", EVENT_KIVO_RESPAWN, stage->getChildByTag(tag));
    };
    subscribe(0, "shot", [&] { unsubscribe(0); });
    subscribe(1, "shot", [&] { unsubscribe(2); });
    subscribe(2, "shot");
    subscribe(3, "once", [&] {
        events.removeCallback("once", EVENT_KIVO_RESPAWN);
        subscribe(4, "shot");
    });

    // 0 removes itself but is still heard, 1 removes 2 before its turn, and 3 adds 4, which has to
    // wait for the next dispatch. That leaves 1 and 4 for the second one.
    EXPECT_THAT(fire(), ElementsAre(0, 1, 3));
    EXPECT_THAT(fire(), ElementsAre(1, 4));
    events.removeCallback("shot", EVENT_KIVO_RESPAWN);
    EXPECT_THAT(fire(), ElementsAre());
}

TEST_F(NamedEvents, RemovingTheEventEndsItsDispatchAndTheDeadHearNothing)
{
    subscribe(0, "dead");
    // Removing the event halfway stops the dispatch, so 2 is not called although it was subscribed
    // when the event fired. 0 is skipped because its node is dead.
    subscribe(1, "boss", [&] { events.removeEvent(EVENT_KIVO_RESPAWN); });
    subscribe(2, "late");
    stage->removeChildByTag(0);

    EXPECT_THAT(fire(), ElementsAre(1));
    EXPECT_THAT(fire(), ElementsAre());
}

} // namespace
} // namespace kivo::test
