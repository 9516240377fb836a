/*
 * Plays the game with the pilot and prints tables of frame times by level. measurePlaythrough
 * hooks a timer around the frames that the Hand runs and sorts the results into one LevelFigures
 * per level; the two table printers each play afresh and then read the percentiles. One pass runs
 * without OpenGL and reports draw calls, the other runs with it and reports build time and memory.
 * The last step times whole launches of the program.
 */
#include "desktop/Heap.h"
#include "engine/render/Renderer.h"
#include "frame/SpriteManager.h"
#include "play/pilot/Tour.h"
#include "support/Command.h"
#include "ui/screens/LoadingScene.h"

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace kivo::test {
namespace {

class Samples final {
public:
    void add(double value) { m_values.push_back(value); }

    double percentile(std::size_t percent)
    {
        // Sorting in place is why this method is not const and why the print loops take the
        // figures by non-const reference. The index rounds down: of 10 samples, the 50th
        // percentile is index 9 * 50 / 100 = 4 and the 99th is index 8. The empty test comes
        // first, so size() - 1 is not worked out for no samples.
        std::ranges::sort(m_values);
        return m_values.empty() ? 0 : m_values[(m_values.size() - 1) * percent / 100];
    }

private:
    std::vector<double> m_values;
};

struct LevelFigures {
    Samples frameMs;
    Samples drawCalls;
    /// The frame that builds the level and the one that loads its first view.
    double buildMs = 0;
    double peakMegabytes = 0;
};

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes()
{
    // The kernel counts in pages, and 256 pages of 4 KiB make one megabyte. If the file can't be
    // read, the result is 0.
    constexpr double PAGES_PER_MEGABYTE = 256;
    double mapped = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident / PAGES_PER_MEGABYTE;
}

std::map<int, LevelFigures> measurePlaythrough(bool realGl, const std::vector<int>& only)
{
    std::map<int, LevelFigures> levels;
    TestGame game({.realGl = realGl, .wholePack = true});
    Hand hand(game);
    int framesInLevel = 0;
    hand.aroundFrame = [&](const std::function<void()>& runFrame) {
        const std::size_t callsBefore = Renderer::shared().statistics().drawCalls;
        // With OpenGL, glFinish waits for the queued drawing, so the time includes it. The
        // bookkeeping further down stays outside the timed part.
        const double ms = millisecondsOf([&] {
            runFrame();
            if (realGl)
                glFinish();
        });

        const SpriteManager& registry = *SpriteManager::sharedInstance();
        // A frame that ends without a game layer resets the count, so the next level starts at 1
        // again and its first two frames go to buildMs.
        framesInLevel = registry.getGameLayer() ? framesInLevel + 1 : 0;
        if (framesInLevel == 0)
            return;
        LevelFigures& level = levels[registry.getLevelNum()];
        if (framesInLevel <= 2) {
            // This adds up, so a level that is built again in the same run has those frames
            // counted here too.
            level.buildMs += ms;
            return;
        }
        level.frameMs.add(ms);
        level.drawCalls.add(static_cast<double>(Renderer::shared().statistics().drawCalls - callsBefore));
        if (realGl)
            level.peakMegabytes = std::max(level.peakMegabytes, residentMegabytes());
    };
    if (only.empty())
        Tour(hand).playWholeGame();
    for (const int level : only) {
        Director::shared().replaceScene(LoadingScene::sceneWithLevel(level));
        Tour(hand).playLevel(level);
    }
    return levels;
}

void printGameWork(const std::vector<int>& only)
{
    std::puts("Game and engine work, nothing drawn\nlevel  median ms  99th ms  median draw calls");
    for (auto& [number, level] : measurePlaythrough(false, only))
        std::printf("%5d %10.3f %8.3f %18.0f\n", number, level.frameMs.percentile(50), level.frameMs.percentile(99),
                    level.drawCalls.percentile(50));
}

void printWholeFrames(const std::vector<int>& only)
{
    std::puts("\nWhole frames with OpenGL\nlevel  median ms  99th ms  build ms  peak MB");
    for (auto& [number, level] : measurePlaythrough(true, only))
        std::printf("%5d %10.1f %8.1f %9.0f %8.0f\n", number, level.frameMs.percentile(50),
                    level.frameMs.percentile(99), level.buildMs, level.peakMegabytes);
}

void printLaunch()
{
    const TempDir folder;
    const std::string launch =
        KIVO_PROGRAM " --headless --user-dir " + folder.path() + " --script " + folder.write("script", "wait 0.02");
    Samples ms;
    // The median of nine launches is index 8 * 50 / 100 = 4, the fifth fastest, so a few slow
    // starts don't move it.
    for (int i = 0; i < 9; ++i)
        ms.add(millisecondsOf([&] { runCommand(launch); }));
    std::printf("\nLaunch, the title's first frame and exit: median %.0f ms\n", ms.percentile(50));
}

} // namespace
} // namespace kivo::test

int main(int argc, char** argv)
try {
    using namespace kivo::test;
    CLI::App app("Measures each level along the pilot's playthrough, at 1280x720.", "kivo_bench");
    bool noDraw = false;
    std::vector<int> levels;
    app.add_flag("--no-draw", noDraw, "Only the game's own work; leave out the slow half, with OpenGL");
    app.add_option("levels", levels, "Only these, each by itself")->check(CLI::Range(1, 10));
    CLI11_PARSE(app, argc, argv);

    kivo::returnLargeBlocksWhenFreed();
    printGameWork(levels);
    if (!noDraw) {
        printWholeFrames(levels);
        printLaunch();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kivo_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
