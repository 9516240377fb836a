#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "frame/DeviceManager.h"
#include "frame/MovieManager.h"
#include "frame/ResourceUtil.h"
#include "frame/host/HostRequests.h"
#include "support/TestGame.h"
#include "ui/screens/MainMenu.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using testing::ElementsAre;

TEST(Application, LaunchesToTheTitleScreenWithTheSavedVolumes)
{
    TestGame game({.save = R"({"0SAVE_OPTIONS0":{"m_numSfxVolume":3,"m_numBgmVolume":9}})"});

    EXPECT_NE(game.find<MainMenu>(), nullptr);
    EXPECT_THAT(game.host().calls, ElementsAre("startAnalyticsSession", "addGoogleSignInButton"));
    EXPECT_EQ(game.music(), "music");
    // The saved music value of 9 comes out as half volume, and the audio backend and HostRequests
    // must agree on it.
    EXPECT_EQ(game.audio().music().volume, 0.5f);
    EXPECT_EQ(HostRequests::shared().getKivoMusicVolume(), 0.5f);
}

TEST(Application, LeavesNothingBehind)
{
    const std::size_t objectsBefore = Object::liveCount();
    // A temporary, destroyed at the end of this statement, so the checks below see the state after
    // shutdown. The save and the short run make sure there is something to clean up.
    TestGame({.save = R"({"0_SAVE_LEVELS_UNLOCKED":5})"}).run(0.1f);

    EXPECT_EQ(Object::liveCount(), objectsBefore);
    EXPECT_EQ(HostRequests::shared().getCurrentLevel(), 0);
    EXPECT_EQ(HostRequests::shared().getKivoDat(), "");
}

TEST(Application, StandsStillAndSilentInTheBackground)
{
    TestGame game;
    Node* scene = Node::create();
    game.show(scene);
    scene->runAction(act::moveBy(1, {60, 0}));

    game.runtime().enterBackground();
    // Twice the action's length passes in the background without moving the node, and the same
    // action completes after the return.
    game.run(2);
    EXPECT_EQ(scene->getPosition().x, 0);
    EXPECT_TRUE(game.audio().music().paused && game.audio().areEffectsPaused());
    EXPECT_EQ(game.host().countOf("endAnalyticsSession"), 1);

    game.runtime().enterForeground();
    game.run(2);
    EXPECT_EQ(scene->getPosition().x, 60);
    EXPECT_FALSE(game.audio().music().paused || game.audio().areEffectsPaused());
    // One start belongs to the launch and one to the return.
    EXPECT_EQ(game.host().countOf("startAnalyticsSession"), 2);
}

TEST(Application, DeliversADialogsResultOnce)
{
    TestGame game;
    // Static so that the lambda below can reach it without a capture. It outlives the test body,
    // hence the clear in case the test is repeated.
    static std::vector<int> results;
    results.clear();

    showMessageBox({.title = "without a message"});
    showMessageBox(
        {.message = "Sure?", .firstButton = "Yes", .onResult = [](int result) { results.push_back(result); }});
    game.runtime().setDialogResult(1);
    game.runtime().setDialogResult(2);

    // The box without a message is never shown, so only the second request is recorded.
    ASSERT_EQ(game.host().dialogs.size(), 1u);
    EXPECT_THAT(game.host().dialogs[0], testing::FieldsAre("", "Sure?", "Yes", ""));
    EXPECT_THAT(results, ElementsAre(1));
}

TEST(ResourceNames, AlwaysLeadIntoTheAssetsFolder)
{
    TestGame game;
    const std::string folder = game.assets().path();
    // A plain name has its slashes turned into underscores. If the assets folder occurs in it,
    // that part is cut out and the remaining slashes stay, unless a ".." component is left. The
    // last case shows that this is judged after the cut: "." + folder + "./secret" becomes
    // "../secret", which is then flattened. Dots inside a name, as in "a..b", do no harm.
    const std::pair<std::string, std::string> cases[] = {
        {"Content/Texture/a.png", "Content_Texture_a.png"},
        {"", ""},
        {"x/" + folder + "y/z.png", "x/y/z.png"},
        {folder + "a..b/..c", "a..b/..c"},
        {"../secret", ".._secret"},
        {folder + "../secret", ".._secret"},
        {folder + "a/../../secret", "a_.._.._secret"},
        {"." + folder + "./secret", ".._secret"},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(ResourceUtil::getFile(name), folder + file);
        // Resolving a name twice must give the same path as resolving it once.
        EXPECT_EQ(ResourceUtil::getFile(folder + file), folder + file);
    }

    ResourceUtil::externalPath.clear();
    EXPECT_EQ(ResourceUtil::getFile("Content/a.png"), "Content/a.png");
}

TEST(DeviceManager, SavesTextureMemoryUpToAThousandPixels)
{
    // The limit is inclusive: a width of 1000 still gets the 16-bit format, 1001 does not.
    for (const auto& [width, format] : {std::pair(1000.0f, PixelFormat::RGBA4444), {1001.0f, PixelFormat::RGBA8888}}) {
        TestGame game({.windowSize = {width, 600}});
        {
            // Lowers the format only while it is in scope, which the check after the block
            // confirms.
            const LowerPixelFormat scope;
            EXPECT_EQ(TextureCache::shared().getDefaultPixelFormat(), format);
        }
        EXPECT_EQ(TextureCache::shared().getDefaultPixelFormat(), PixelFormat::RGBA8888);
    }
}

class Movies : public testing::Test {
protected:
    void play(const std::string& name)
    {
        movies->setDidFinishCallback(
            [this] {
                // Clears the callback from within itself, so the manager has to keep the running
                // function alive: the next line still uses its captured this.
                movies->setDidFinishCallback(nullptr, nullptr);
                ++endings;
            },
            viewer);
        movies->playMovieWithFileName(name, "mov");
    }

    // Declared first, so the game is constructed before the manager is fetched and outlives the
    // viewer.
    TestGame game;
    MovieManager* movies = MovieManager::sharedManager();
    Ref<Object> viewer = makeRef<Object>();
    int endings = 0;
};

TEST_F(Movies, PlayOneAtATimeUntilTheHostReportsTheEnd)
{
    play("intro");
    // Ignored because intro is still playing: fin1 does not appear among the host's videos.
    play("fin1");
    game.run(1);
    EXPECT_EQ(endings, 0);

    game.runtime().videoFinished();
    // A second report finds no movie to end and must not count again.
    game.runtime().videoFinished();
    EXPECT_EQ(endings, 1);

    play("intro");
    // The callback is tied to the viewer. With that object gone the movie still ends, but the
    // callback is not run.
    viewer = nullptr;
    game.runtime().videoFinished();
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(game.host().videos, ElementsAre("intro", "intro"));
}

TEST_F(Movies, EndOnTheNextTickWhereTheHostCannotPlayThem)
{
    game.host().canPlayVideos = false;
    play("intro");
    // The ending is not reported from inside the call that starts the movie, so callers may finish
    // their own setup first.
    EXPECT_EQ(endings, 0);

    game.frame();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(movies->getBIsPlayingMovie());
}

} // namespace
} // namespace kivo::test
