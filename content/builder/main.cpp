/*
 * Turns the command line into one run of Recipes::make and its result into the exit code.
 * Exceptions from set-up, such as a folder that cannot be created, end in the handler around main.
 */
#include "builder/Contents.h"
#include "levels/Levels.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
try {
    using namespace kivo::content;

    std::string out;
    std::string only;
    bool overviews = false;
    CLI::App app("Makes Kivo's default asset pack.");
    app.add_option("--out", out, "The folder to write the pack to")->required();
    app.add_option("--only", only, "Make only the recipes whose name contains this text");
    app.add_flag("--overviews", overviews, "Draw a map of each level instead of making the pack");
    // Returns from main by itself after a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);

    const Recipes recipes = overviews ? levels::overviewRecipes() : allRecipes();
    return recipes.make(PackFolder(out), only, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "Could not make the asset pack: " << error.what() << '\n';
    return EXIT_FAILURE;
}
