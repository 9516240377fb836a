/*
 * Runs recipes into temporary folders and checks the files and pictures that come out. Failure
 * handling is tried on two small recipes, repeatability on the real enemy sheets, and the PNG and
 * atlas code on plain canvases whose pixels are easy to work out.
 */
#include "art/Sheets.h"
#include "builder/Contents.h"
#include "paint/Png.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <png.h>

#include <fstream>
#include <map>
#include <sstream>

namespace kivo::content {
namespace {

using test::TempDir;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder)
{
    // The map sorts by file name, so tests can list the files in a fixed order whatever order the
    // folder gives them.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

Canvas filled(int width, int height, Color color)
{
    Canvas canvas(width, height);
    canvas.paint(color);
    return canvas;
}

TEST(PackBuilder, AFailedRecipeIsNamedKeepsItsOldFileAndStopsNoOther)
{
    const TempDir dir;
    const PackFolder pack(dir.path());
    pack.write("broken.txt", "old");

    Recipes recipes;
    recipes.add("broken", [](const PackFolder& folder) {
        folder.writeThrough("broken.txt", [](const std::filesystem::path& scratch) {
            std::ofstream(scratch) << "half";
            throw std::runtime_error("out of paint");
        });
    });
    recipes.add("sound", [](const PackFolder& folder) { folder.write("sound.txt", "new"); });

    std::ostringstream log;
    EXPECT_FALSE(recipes.make(pack, "", log));
    EXPECT_THAT(log.str(), HasSubstr("broken: out of paint"));
    // The exact list also shows that the half-written scratch file was not left in the folder.
    EXPECT_THAT(filesIn(dir.path()), ElementsAre(Pair("broken.txt", "old"), Pair("sound.txt", "new")));

    // Part of a name selects recipes: "sou" leaves out the broken one and succeeds, while a filter
    // that matches nothing counts as failure.
    EXPECT_TRUE(recipes.make(pack, "sou", log));
    EXPECT_FALSE(recipes.make(pack, "no such recipe", log));
}

TEST(PackBuilder, MakesTheSameBytesEveryTime)
{
    const auto enemySheets = [] {
        const TempDir dir;
        std::ostringstream log;
        EXPECT_TRUE(allRecipes().make(PackFolder(dir.path()), "Enemy_", log)) << log.str();
        return filesIn(dir.path());
    };
    EXPECT_TRUE(enemySheets() == enemySheets());
}

TEST(PackBuilder, PicturesAreStoredWithStraightAlpha)
{
    const std::string file = encodePng(filled(1, 1, rgb(0xff0000, 0.4)));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_byte rgba[4]{};
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba, 0, nullptr));
    // 0.4 of 255 is 102 for alpha, while red stays 255; with premultiplied alpha, red would be 102
    // too.
    EXPECT_THAT(rgba, ElementsAre(255, 0, 0, 102));
}

TEST(PackBuilder, TheAtlasListsFramesWhereItDrewThemAndRefusesWhatDoesNotFit)
{
    std::vector<AtlasFrame> frames;
    frames.push_back({"short.png", filled(1500, 10, rgb(0x0000ff))});
    frames.push_back({"tall.png", filled(1500, 20, rgb(0xff0000))});
    const Atlas atlas = packAtlas(std::move(frames));

    const auto pixel = [&](int x, int y) { return atlas.picture.pixels()[y * atlas.picture.width() + x]; };
    // The taller frame goes first although it was added second. It takes rows 2 to 21, two rows
    // are left as a gap, and the shorter frame starts at row 24.
    EXPECT_THAT(atlas.frameList, HasSubstr("{{2,2},{1500,20}}"));
    EXPECT_THAT(atlas.frameList, HasSubstr("{{2,24},{1500,10}}"));
    EXPECT_EQ(pixel(2, 21), 0xffff0000);
    EXPECT_EQ(pixel(2, 23), 0u);
    EXPECT_EQ(pixel(2, 24), 0xff0000ff);

    std::vector<AtlasFrame> tooWide;
    tooWide.push_back({"wide.png", Canvas(2049, 1)});
    EXPECT_THROW(packAtlas(std::move(tooWide)), std::runtime_error);
}

} // namespace
} // namespace kivo::content
