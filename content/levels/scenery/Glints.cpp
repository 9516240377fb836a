/*
 * Cuts the visible water of a level into strips, paints glints on each and writes the images
 * together with a text file that gives each one's name and centre. The strips, their numbers and
 * their random glints all follow the order of the ponds, so moving a pond in the list changes the
 * files. The water comes from waterOf(), as it does when the ponds are painted.
 */
#include "levels/scenery/Glints.h"

#include "builder/PackFolder.h"
#include "levels/kit/Lines.h"
#include "levels/scenery/Features.h"
#include "paint/Random.h"

namespace kivo::content::levels {
namespace {

constexpr double pixelsPerUnit = 16;
// At 16 pixels to a unit an image is at most 256 by 64 pixels.
constexpr double widest = 16;
constexpr double height = 4;

/// Strips of water surface, each as wide as one image at most.
std::vector<Area> stripsOf(const Layout& level)
{
    std::vector<Area> strips;
    for (const Pond& pond : level.ponds) {
        const Region water = waterOf(pond, level.rock);
        for (const Points& ring : water.rings()) {
            const Area pool = Area::of(ring);
            // A pool 40 wide gives 3 strips of 13.3. One of no width gives none, and the loop is
            // not entered.
            const int count = static_cast<int>(std::ceil(pool.width() / widest));
            const double width = pool.width() / count;
            // paintGlints() keeps 1.4 clear at either end, so a strip must be wider than 2.8.
            for (int i = 0; i < count && width > 3; ++i)
                strips.push_back(
                    {pool.left + i * width, pond.surface - height + 1, pool.left + (i + 1) * width, pond.surface + 1});
        }
    }

    // On levels 5 and 6 the game knows the sizes of only the first few; any more would pop in and out of view.
    const std::size_t most = level.number == 3 ? strips.size() : std::min<std::size_t>(strips.size(), 5);
    std::vector<Area> chosen;
    // Spreads the choice over the whole level: 5 out of 12 are numbers 0, 2, 4, 7 and 9.
    for (std::size_t i = 0; i < most; ++i)
        chosen.push_back(strips[i * strips.size() / most]);
    return chosen;
}

Canvas paintGlints(Area strip, Color water, Random& random)
{
    const double surface = strip.top - 1;
    Picture picture;
    for (int i = 0; i < strip.width() * 0.8; ++i) {
        const Point at{random.between(strip.left + 1.4, strip.right - 1.4), surface - 1.6 * std::pow(random.unit(), 2)};
        picture.fill(Path::ellipse(at, random.between(0.4, 1.3), 0.07), water.lighter(0.5).faded(0.7));
        if (i % 4 == 0) {
            picture.glow(at, 0.95, water.faded(0.6));
            picture.fill(Path::star(at, 4, 0.55, 0.08), water.lighter(0.9));
        }
    }
    return picture.render(strip, pixelsPerUnit);
}

} // namespace

bool hasGlints(int level)
{
    return level == 3 || level == 5 || level == 6;
}

Layer glintRuler(int level)
{
    // For level 3 this makes 8.48 and 16 pixels to a unit, for the others 21.6 and 16.
    const double smallWindowFactor = level == 3 ? 0.53 : 1.35;
    return {.name = "ruler", .resolution = {pixelsPerUnit * smallWindowFactor, pixelsPerUnit}};
}

void writeGlints(const Layout& level, const PackFolder& folder)
{
    constexpr int rulerIndex = 0;
    Random random(level.number);
    Lines lines;
    int count = 0;
    for (const Area strip : stripsOf(level)) {
        const std::string name = "glint" + std::to_string(++count);
        lines.add(name, strip.centre(), rulerIndex);
        const Canvas image = paintGlints(strip, themeOf(level.number).water, random);
        // Both definitions get the same image; the ruler evens out the scale.
        for (const Definition definition : {Definition::Standard, Definition::High})
            folder.writePng(backgroundPrefix(level.number) + name + suffixOf(definition) + ".png", image);
    }
    for (const Definition definition : {Definition::Standard, Definition::High})
        folder.write("level" + std::to_string(level.number) + "_water_highlights" + suffixOf(definition) + ".txt",
                     lines.text());
}

} // namespace kivo::content::levels
