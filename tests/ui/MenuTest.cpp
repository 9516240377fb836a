/*
 * Turns positions given as fractions of the window or of a panel into touches on the running game,
 * and writes save data straight to storage. Captions are sought among the labels that can be seen,
 * so tapCaption throws for a hidden one. openMap stores the unlock count before it shows the map,
 * whose opening level depends on it.
 */
#include "MenuTest.h"

#include "frame/ResourceUtil.h"
#include "progress/SaveKeys.h"
#include "ui/screens/WorldMap.h"

namespace kivo::test {

void MenuTest::unlockLevels(int count)
{
    ResourceUtil::writeIntWithKey(saveKey(SAVE_LEVELS_UNLOCKED), count);
}

void MenuTest::storeRecord(int level, const SingleLevelSaveFile& record)
{
    SingleLevelSaveFile visited = record;
    visited.setBIsLevelVisited(true);
    ResourceUtil::writeObjectInFile(saveKey(SAVE_FILE_KEY, level), visited);
}

void MenuTest::tapPanel(Point place, int times)
{
    // A panel counts as 0.75 of the window's width and 0.9 of its height: YES at {-0.14, -0.25} is
    // tapped at {0.395, 0.275}.
    for (int i = 0; i < times; ++i)
        tapScreen(SCREEN_CENTRE + Point{0.75f * place.x, 0.9f * place.y});
}

void MenuTest::tapCaption(const std::string& text)
{
    const Label* label = caption(text);
    if (!label)
        throw std::runtime_error("no caption reads \"" + text + "\"");
    game().tap(label);
}

void MenuTest::swipe(Point place, Point travel)
{
    constexpr int STEPS = 6;
    const Point start = winSize().at(place.x, place.y);
    game().down(start);
    for (int step = 1; step <= STEPS; ++step) {
        game().move(start + travel * static_cast<float>(step) / STEPS);
        frame();
    }
    game().up(start + travel);
    frame();
}

Label* MenuTest::caption(const std::string& text)
{
    for (Label* label : game().findAll<Label>()) {
        if (label->getString() == text && isShown(label))
            return label;
    }
    return nullptr;
}

WorldMap& MenuTest::openMap(int levelsUnlocked)
{
    game();
    unlockLevels(levelsUnlocked);
    game().show(WorldMap::scene());
    return *game().find<WorldMap>();
}

} // namespace kivo::test
