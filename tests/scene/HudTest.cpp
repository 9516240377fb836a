/*
 * Tests the life orbs, the firefly counter and the tutorial hints over a running level. The
 * helpers turn opacities into short texts, so a check compares what the player can see instead of
 * internal state. Several tests leave and reload the level to see what the display has saved.
 */
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "scene/hud/FirefliesLabel.h"
#include "scene/hud/LifeOrbs.h"
#include "scene/hud/TutorialHints.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace kivo::test {

class HudTest : public LevelTest {
protected:
    static std::string hint()
    {
        const Label& caption = hud().getTutorialHints()->getCaption();
        // A faded caption still holds its last text, so the opacity decides whether there is a
        // hint.
        return caption.getOpacity() > 0 ? caption.getString() : "";
    }

    /// From the right: 'O' is lit and '.' is empty.
    static std::string orbs()
    {
        std::string picture;
        for (const LifeOrbs::Orb& orb : hud().getLifeOrbs()->getOrbs()) {
            // An orb is two pictures laid over each other. A question mark means that they are
            // still fading, so a check made too early fails.
            const int difference = orb.lit->getOpacity() - orb.empty->getOpacity();
            picture += difference == OPAQUE ? 'O' : difference == -OPAQUE ? '.' : '?';
        }
        return picture;
    }
};

TEST_F(HudTest, OrbsShowTheLivesAndARespawnInterruptsTheirLoss)
{
    enter(LevelFixture().ground(-40, 40));
    hud().setCurrentLivesAt(2);
    run(0.1f);
    hud().setCurrentLivesAt(1);
    run(0.6f);
    EXPECT_EQ(orbs(), "O..");

    hud().setCurrentLivesAt(0);
    run(0.1f);
    // Comes 0.1 s into the loss of the last life. The lit picture must regain its full size as
    // well as its opacity, or the broken animation would leave it shrunken.
    hud().setCurrentLivesAt(3);
    run(1);
    EXPECT_EQ(orbs(), "OOO");
    EXPECT_NEAR(hud().getLifeOrbs()->getOrbs()[0].lit->boundingBox().size.width, 144, 0.1f);
}

TEST_F(HudTest, QuittingCountsEveryFireflyThatIsOnItsWay)
{
    enter(LevelFixture().ground(-40, 40).fireflies(6, {3.5f, 2}).firefly({30, 2}));
    run(2 * TestGame::FRAME);
    // The six fireflies have set off but none has arrived; otherwise the quitting would have
    // nothing left to count.
    ASSERT_EQ(carried(), 0);
    quit();
    reload();
    EXPECT_EQ(carried(), 6);
    EXPECT_EQ(hud().getFirefliesLabel()->getString(), "6");
    EXPECT_EQ(registry().arraySpriteWithKey(FIREFLIES_KEY).size(), 1);
}

TEST_F(HudTest, TheFirstLevelTeachesWalkingAndThenJumping)
{
    enter(LevelFixture().ground(-200, 200), 1);
    run(1.9f);
    EXPECT_EQ(hint(), "");
    run(5);
    EXPECT_EQ(hint(), "To Move");
    walk(+1, 2);
    run(2);
    EXPECT_EQ(hint(), "To Jump");

    for (int i = 0; i < 3; ++i) {
        jump();
        land();
    }
    run(3.1f);
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(hud().getTutorialHints()->getFinger().getOpacity(), 0);

    reload();
    run(3);
    EXPECT_EQ(hint(), "");
}

TEST_F(HudTest, TheCollectHintEndsWithTheFirstFireflyAndIsSavedOnce)
{
    enter(LevelFixture().ground(-40, 40), 2);
    run(2.1f);
    EXPECT_EQ(hint(), "Collect");
    giveFireflies(3);
    EXPECT_EQ(hint(), "");
    // The exact list also rules out a second entry for the three fireflies given at once.
    EXPECT_THAT(GameSaveManager::sharedManager()->arrayTutorialProgressIndices(), ::testing::ElementsAre(4));
}

} // namespace kivo::test
