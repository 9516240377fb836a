/*
 * Runs a small level to check pausing, teardown and highlighting against real scene objects. The
 * pause tests compare two flags, one for the hero's timers and one for the scenery's, because a
 * soft pause stops the first and leaves the second running. The others replace the level to see
 * what still points into it, or count drawn quads to see what a highlight adds.
 */
#include "enemies/EnemyBaseClass.h"
#include "engine/render/Renderer.h"
#include "frame/GameManager.h"
#include "frame/streaming/AsyncImageLoaderManager.h"
#include "frame/util/NodeHighlight.h"
#include "objects/hero/Hero.h"
#include "support/LevelTest.h"

namespace kivo::test {
namespace {

class RunningLevel : public LevelTest {
protected:
    // The enemy serves as the target of the highlight, and the magnet gives the list of magnets an
    // entry that must vanish with the level.
    RunningLevel() { enter(LevelFixture().ground(-40, 40).enemy({.at = {20, 3}}).magnet({.at = {-20, 20}})); }

    static GameManager& state() { return *GameManager::sharedManager(); }
    /// Whether the hero runs, and whether the scenery does.
    static std::pair<bool, bool> running() { return {hero().areTimersRunning(), level().areTimersRunning()}; }
};

TEST_F(RunningLevel, ASoftPauseRefusesAHardOneAndOneResumeEndsIt)
{
    state().softPauseGame();
    // Ignored during a soft pause: the scenery keeps running, and a single resume is enough
    // afterwards.
    state().pauseGame();
    EXPECT_EQ(running(), std::pair(false, true));
    state().resumeGame();
    EXPECT_EQ(running(), std::pair(true, true));
    state().pauseGame();
    EXPECT_EQ(running(), std::pair(false, false));
}

TEST_F(RunningLevel, WithPausingDisabledOnlyASoftPauseGetsThrough)
{
    state().setBIsPauseDisabled(true);
    state().pauseGame();
    EXPECT_EQ(running(), std::pair(true, true));
    state().softPauseGame();
    // Resuming is disabled too, so the hero stays stopped after the soft pause.
    state().resumeGame();
    EXPECT_EQ(running(), std::pair(false, true));
}

TEST_F(RunningLevel, LeavesNoPointerOrRequestBehindWhenItGoes)
{
    AsyncImageLoaderManager& streaming = *AsyncImageLoaderManager::sharedManager();
    // These must exist first, or finding them gone later would prove nothing.
    ASSERT_TRUE(state().getControls() && registry().getLightings() && registry().getLightLayer());
    streaming.addImageToQueue("tile.png", 0, 0, nullptr, true);
    streaming.commenceLoadingImagesAsync(true);
    // Resets while the request is under way and leaves the level to go with it unfinished.
    streaming.safeResetManager();

    game().show(Node::create());

    EXPECT_TRUE(streaming.getArrayImageInfo().empty());
    EXPECT_FALSE(registry().getGameLayer());
    EXPECT_FALSE(registry().getLightings());
    EXPECT_FALSE(registry().getLightLayer());
    EXPECT_FALSE(registry().spriteLayerWithKey(GAME_HUD_LAYER_KEY) || state().getControls());
    EXPECT_TRUE(registry().arraySpriteWithKey(MAGNETS_KEY).empty());

    // Nothing is asserted from here on: the calls just have to cope with there being no level.
    state().pauseGame();
    state().resumeGame();
    registry().executeForceCleanup();
    registry().removeAllObjects();
}

TEST_F(RunningLevel, AHighlightRedrawsOnlyAnEnemyAndGivesItsColourBack)
{
    const auto quadsDrawn = [this] {
        // The counter keeps running across frames, so the quads of one frame are the difference
        // around it.
        const std::size_t before = Renderer::shared().statistics().quads;
        frame();
        return Renderer::shared().statistics().quads - before;
    };
    // With everything standing still, a change in the number of quads can come from the highlight
    // alone.
    state().pauseGame();
    auto& enemy = listed<EnemyBaseClass>(ENEMY_KEY);
    const Color3 ownColor = enemy.getColor();
    NodeHighlight* highlight = NodeHighlight::highlightWithTargetNode(nullptr);
    enemy.getParent()->addChild(highlight);
    const auto plain = quadsDrawn();

    highlight->setTarget(&hero());
    EXPECT_EQ(quadsDrawn(), plain);
    highlight->setTarget(&enemy);
    EXPECT_GT(quadsDrawn(), plain);
    // Extra drawing may tint the enemy for a moment, but the colour has to be back when the frame
    // ends.
    EXPECT_EQ(enemy.getColor(), ownColor);
}

} // namespace
} // namespace kivo::test
