/*
 * Starts the program: reads the options, then either plays the game or runs a script. Exceptions
 * derived from std::exception end here as one line on stderr and a failing exit code.
 */
#include "desktop/DesktopGame.h"
#include "desktop/Heap.h"

#include <cstdio>

int main(int argc, char** argv)
try {
    using namespace kivo;

    const std::optional<Options> options = Options::parse(argc, argv);
    if (!options)
        return EXIT_SUCCESS;

    returnLargeBlocksWhenFreed();
    // Whoever reads our output through a pipe gets each line as it happens.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (options->script) {
        // Loaded before the game is built, so a bad script fails early.
        const std::vector<script::Command> commands = script::load(*options->script);
        DesktopGame(*options).run(commands);
    } else {
        DesktopGame(*options).play();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kivo: %s\n", error.what());
    return EXIT_FAILURE;
}
