/*
 * Registers three films under their file names; each recipe copies the name and the function
 * pointer, and the film is made only inside the callback that encodes it.
 */
#include "builder/Contents.h"
#include "movies/Encoder.h"

namespace kivo::content {

void addMovies(Recipes& recipes)
{
    const auto add = [&](const std::string& fileName, Film (*shoot)()) {
        recipes.add("movie " + fileName, [=](const PackFolder& folder) {
            folder.writeThrough(fileName, [=](const std::filesystem::path& file) { encodeFilm(shoot(), file); });
        });
    };
    add("intro.mov", gloomFalls);
    add("level9_cutscene.mp4", gloomFlees);
    add("fin1.mov", lightReturns);
}

} // namespace kivo::content
