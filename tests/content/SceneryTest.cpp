/*
 * Checks that the sky covers the view, that only painted tiles end up on disk, and that reducing a
 * tile to a palette hardly changes it. The tests build their own small level, layer or canvas and
 * read back the record, the file names or the decoded pixels.
 */
#include "levels/scenery/Scenery.h"

#include "builder/PackFolder.h"
#include "paint/IndexedPng.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <png.h>

#include <set>

namespace kivo::content::levels {
namespace {

using testing::ElementsAre;

Layout plainLevel(int number, Area bounds)
{
    Level level(number, "Plain");
    level.bounds(bounds);
    level.ledge(0, 20, 0);
    return level.layout();
}

TEST(Scenery, TheSkyFillsTheScreenFromEveryCornerOfTheLevel)
{
    for (const Area bounds : {Area{-50, -21, 50, 21}, Area{-400, -30, 1000, 70}, Area{-100, -140, 130, 160}}) {
        const Layout level = plainLevel(1, bounds);
        const BackgroundRecord sky = sceneryOf(level).front().record();
        for (const Point camera : level.cameraLimits().corners()) {
            // Where the game puts a layer, less where the camera is.
            const Point onScreen =
                sky.centre - Point{sky.moveFactor.x * camera.x, sky.moveFactor.y * camera.y} - camera;
            // A layer shifted by d reaches only half its size less d on the short side: 100 wide
            // and 10 off centre leaves 40, which must still cover half the view.
            EXPECT_GE(sky.size.x / 2 - std::abs(onScreen.x), viewWidth / 2);
            EXPECT_GE(sky.size.y / 2 - std::abs(onScreen.y), viewHeight / 2);
        }
    }
}

TEST(Scenery, AnEmptyTileIsLeftOutEvenIfItWasThereBefore)
{
    const test::TempDir dir;
    const auto tilesAfterPainting = [&](Point spot) {
        Layer layer{.name = "dot", .area = {0, 0, 64, 32}, .resolution = {4, 16}};
        layer.picture.fill(Path::circle(spot, 2), rgb(0xffffff));
        writeTiles(layer, 3, {}, PackFolder(dir.path()));

        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string().substr(backgroundPrefix(3).size()));
        return names;
    };

    EXPECT_THAT(tilesAfterPainting({8, 24}), ElementsAre("dot_01_01-hd.png", "dot_01_01.png"));
    // The folder still holds the first call's tiles, so the order of the two calls matters. At
    // (48, 8) the dot straddles x 48, where two of the 16-unit hd columns meet, and leaves hd tile
    // 01_01 empty, so its old file must go.
    EXPECT_THAT(tilesAfterPainting({48, 8}), ElementsAre("dot_01_01.png", "dot_02_03-hd.png", "dot_02_04-hd.png"));
}

TEST(Scenery, ATileKeepsItsLookIn256Colours)
{
    Canvas tile(256, 256);
    tile.fill(Path::rectangle({0, 0, 256, 128}), rising(0, rgb(0x102040), 128, rgb(0xf0d080)));
    tile.glow({128, 128}, 100, rgb(0x80ffc0));
    const std::string file = encodeIndexedPng(tile);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    image.format = PNG_FORMAT_BGRA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr));

    double error = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The file has straight alpha and the canvas premultiplied colour, so colour bytes are
        // scaled by their pixel's alpha, which stands at `i | 3`: for byte 5 that is 7.
        const double opacity = i % 4 == 3 ? 1 : bytes[i | 3] / 255.0;
        error += std::abs(bytes[i] * opacity - (tile.pixels()[i / 4] >> i % 4 * 8 & 0xff));
    }
    EXPECT_LT(error / bytes.size(), 1);
    EXPECT_EQ(bytes.back(), 0) << "clear pixels must stay clear";
}

} // namespace
} // namespace kivo::content::levels
