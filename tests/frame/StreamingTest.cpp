/*
 * Checks the queue that loads textures either at once or in the background and reports them to a
 * client. Pictures of different widths are written to the assets folder, so the width in a report
 * tells which file arrived. Requests are queued first and then started as one run; a background
 * run delivers its results while the game runs frames, and a reset ends it before the next one.
 */
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "frame/streaming/AsyncImageLoaderManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each arrival as (tag, the texture's width), and a failure with the width 0.
struct Client final : Object, AsyncImageLoaderDelegate {
    void textureDidLoadSingleTexture(Texture* texture, int tag) override
    {
        reports.emplace_back(tag, static_cast<int>(texture->getContentSize().width));
    }
    // No test picture has the width 0, so a failure cannot be mistaken for an arrival.
    void textureDidEncounterError(const std::string&, int tag) override { reports.emplace_back(tag, 0); }
    void imageGroupDidLoad(const std::vector<Ref<Texture>>& textures, const std::string& key) override
    {
        groups.emplace_back(key, textures.size());
    }

    std::vector<std::pair<int, int>> reports;
    std::vector<std::pair<std::string, std::size_t>> groups;
};

class Streaming : public testing::Test {
protected:
    /// A new picture that is known by its width.
    std::string tile(int width)
    {
        std::string name = "tile" + std::to_string(width) + ".png";
        Image{width, 1, std::vector<Color4>(width)}.savePng(game.assets().path() + name);
        return name;
    }

    void queue(int width, int tag) { streaming.addImageToQueue(tile(width), 0, tag, client, true); }

    void loadInBackground()
    {
        streaming.commenceLoadingImagesAsync(true);
        // Background results arrive during frames, so the game has to run for a while before the
        // reports are read.
        game.run(0.2f);
    }

    TestGame game;
    AsyncImageLoaderManager& streaming = *AsyncImageLoaderManager::sharedManager();
    Ref<Client> client = makeRef<Client>();
};

TEST_F(Streaming, TheQueueTakesSixteenUnlessOverridden)
{
    // Asking for 100 does not lift the limit: sixteen requests are still all that the ordinary
    // call accepts.
    streaming.setMaxNumImageInfo(100);
    queue(1, 0);
    // Width 1 is already queued under tag 0, so tag 1 is dropped as a repeat. Tags 2 to 16 fill
    // the other fifteen places and 17 to 20 are refused.
    for (int width = 1; width <= 20; ++width)
        queue(width, width);
    streaming.overrideMaxAddImageToQueue(tile(30), 0, 30, client, true);
    streaming.overrideMaxAddImageToQueue(tile(31), AsyncImageLoaderManager::PRIORITY_FRONT, 31, client, true);
    streaming.commenceLoadingImagesAsync(false);

    // The count is 16 ordinary requests plus the two that override the limit: 31 goes to the front
    // and 30 to the end.
    ASSERT_EQ(client->reports.size(), 18u);
    EXPECT_EQ(client->reports[0], std::pair(31, 31));
    EXPECT_EQ(client->reports[1], std::pair(0, 1));
    EXPECT_EQ(client->reports[16], std::pair(16, 16));
    EXPECT_EQ(client->reports[17], std::pair(30, 30));
}

TEST_F(Streaming, AFailureIsReportedOnceAndTheRunGoesOn)
{
    int runsEnded = 0;
    streaming.setDidFinishCallback([&] { ++runsEnded; }, client);
    // The missing file is reported in the first round and passed over in silence in the second,
    // while the good one is reported both times.
    for (int round = 0; round < 2; ++round) {
        streaming.addImageToQueue("no/such.png", 0, 1, client, true);
        queue(2, 2);
        streaming.commenceLoadingImagesAsync(false);
        streaming.resetManager();
    }
    // With an empty queue no run takes place, so the finish callback stays at two calls.
    streaming.commenceLoadingImagesAsync(false);

    EXPECT_THAT(client->reports, ElementsAre(std::pair(1, 0), std::pair(2, 2), std::pair(2, 2)));
    EXPECT_EQ(runsEnded, 2);
}

TEST_F(Streaming, ABackgroundRunKeepsItsFormatToItselfAndDropsLateComers)
{
    streaming.addImageToQueue(tile(1), 0, 1, client, true, PixelFormat::RGBA4444);
    streaming.commenceLoadingImagesAsync(true);
    EXPECT_THAT(client->reports, IsEmpty());
    // The format belongs to the request. The default must stay as it was, or textures loaded
    // elsewhere during the run would get the wrong one.
    EXPECT_EQ(TextureCache::shared().getDefaultPixelFormat(), PixelFormat::RGBA8888);

    // Comes while a run is under way and is dropped, so even two further runs do not deliver it.
    queue(2, 2);
    loadInBackground();
    loadInBackground();
    EXPECT_THAT(client->reports, ElementsAre(std::pair(1, 1)));
    // The cache returns the texture that was already loaded, which still has the format of its
    // request and not the default.
    EXPECT_EQ(TextureCache::shared().addImage(game.assets().path() + "tile1.png")->getPixelFormat(),
              PixelFormat::RGBA4444);
}

TEST_F(Streaming, AnAbandonedRequestDoesNotReachTheNextRun)
{
    queue(1, 1);
    streaming.commenceLoadingImagesAsync(true);
    // The reset comes before a frame has passed, so the result for tag 1 is still outstanding and
    // must not turn up in the run that follows.
    streaming.safeResetManager();
    streaming.resetManager();

    queue(2, 2);
    loadInBackground();
    EXPECT_THAT(client->reports, ElementsAre(std::pair(2, 2)));
}

TEST_F(Streaming, AClientMayDieWithItsRequestsUnderWay)
{
    // The test keeps no reference of its own to this client, so nothing here holds it once the
    // statement ends.
    streaming.addImageToQueue(tile(1), 0, 1, makeRef<Client>(), true);
    queue(2, 2);
    loadInBackground();
    EXPECT_THAT(client->reports, ElementsAre(std::pair(2, 2)));
}

TEST_F(Streaming, AGroupIsReportedWhenItIsWhole)
{
    streaming.addImageGroup({tile(1), tile(2), tile(3)}, client, "trees", 0);
    loadInBackground();
    // Three files give one report, which carries all three textures.
    EXPECT_THAT(client->groups, ElementsAre(std::pair("trees", 3u)));
}

} // namespace
} // namespace kivo::test
