#include "desktop/DesktopGame.h"

#include <malloc.h>

#include <cstdio>

int main(int argc, char** argv)
try {
    using namespace kivo;

    const std::optional<Options> options = Options::parse(argc, argv);
    if (!options)
        return EXIT_SUCCESS;

    // Left to itself the C library learns to keep large blocks, and the memory of every picture ever shown with them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Whoever reads our output through a pipe gets each line as it happens.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (options->script) {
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
