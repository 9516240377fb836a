#include "levels/Levels.h"

#include "builder/Contents.h"
#include "levels/Overview.h"
#include "levels/kit/Checker.h"
#include "levels/scenery/Glints.h"
#include "levels/scenery/Scenery.h"

#include <future>
#include <stdexcept>

namespace kivo::content::levels {
namespace {

std::vector<LevelSource> allLevels()
{
    return {
        // The meadow: walking, jumping and the first magnets.
        {1, "First Light", layOutLevel1},
        // The night forest.
        {2, "Firefly Wood", layOutLevel2},
        // The marsh.
        {3, "Glimmer Marsh", layOutLevel3},
        // The chase.
        {4, "The Chase", layOutLevel4},

        // The desert.
        {5, "The Sunken Temple", layOutLevel5},

        // The canyon.
        {6, "Round the Canyon", layOutLevel6},

        // The giant flower's cavern.
        {7, "The Giant Flower", layOutLevel7},

        // The glacier and its cave.
        {8, "The Glacier", layOutLevel8},

        // The storm tower.
        {9, "The Storm Tower", layOutLevel9},

        // The pale world.
        {10, "The Pale World", layOutLevel10},
    };
}

std::string folderName(int level)
{
    return "level" + std::to_string(level) + "/";
}

void refuseIfFaulty(const Layout& level)
{
    std::string faults;
    for (const std::string& fault : faultsOf(level))
        faults += "\n  - " + fault;
    if (!faults.empty())
        throw std::runtime_error("the level is refused, because" + faults);
}

/// A level that has passed its checks, with its scenery ready to be painted.
struct Prepared {
    Layout level;
    std::vector<Layer> layers;
};

Prepared prepare(const LevelSource& source)
{
    Layout level = source.layout();
    refuseIfFaulty(level);
    std::vector<Layer> layers = sceneryOf(level);
    return {std::move(level), std::move(layers)};
}

void writeFiles(const Prepared& prepared, const PackFolder& folder)
{
    const auto& [level, layers] = prepared;
    const std::string number = std::to_string(level.number);
    std::vector<BackgroundRecord> backgrounds;
    backgrounds.reserve(layers.size());
    for (const Layer& layer : layers)
        backgrounds.push_back(layer.record());

    folder.write("origlevel" + number + ".txt", levelFile(level, backgrounds));
    for (const Definition definition : {Definition::Standard, Definition::High})
        folder.write("level" + number + "_img_parts_info" + suffixOf(definition) + ".txt",
                     gridFile(layers, definition));
    if (hasGlints(level.number))
        writeGlints(level, folder);
}

using Outcome = std::shared_future<Prepared>;

void writeShare(const Outcome& outcome, Share share, const PackFolder& folder)
{
    try {
        outcome.get();
    } catch (const std::exception&) {
        return; // The recipe for the level's files says why, once.
    }
    const auto& [level, layers] = outcome.get();
    for (const Layer& layer : layers)
        writeTiles(layer, level.number, share, folder);
}

} // namespace

Layout LevelSource::layout() const
{
    Level level(number, name);
    layOut(level);
    return level.layout();
}

void addRecipes(Recipes& recipes, const std::vector<LevelSource>& sources)
{
    // A level is prepared once, by whichever recipe needs it first. With the "files" in front, all are done at once.
    std::vector<std::pair<std::string, Outcome>> levels;
    for (const LevelSource& source : sources) {
        const Outcome outcome = std::async(std::launch::deferred, prepare, source);
        levels.emplace_back(folderName(source.number), outcome);
        recipes.add(folderName(source.number) + "files",
                    [outcome](const PackFolder& folder) { writeFiles(outcome.get(), folder); });
    }
    for (Share share{0, 8}; share.index < share.count; ++share.index) {
        for (const auto& [name, outcome] : levels) {
            recipes.add(name + "tiles" + std::to_string(share.index),
                        [outcome = outcome, share](const PackFolder& folder) { writeShare(outcome, share, folder); });
        }
    }
}

Recipes overviewRecipes()
{
    Recipes recipes;
    for (const LevelSource& source : allLevels()) {
        recipes.add(folderName(source.number) + "overview", [source](const PackFolder& folder) {
            const Layout level = source.layout();
            writeOverview(level, folder);
            refuseIfFaulty(level);
        });
    }
    return recipes;
}

} // namespace kivo::content::levels

void kivo::content::addLevels(Recipes& recipes)
{
    levels::addRecipes(recipes, levels::allLevels());
}
