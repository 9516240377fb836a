/*
 * Plays the whole game through its screens: taps into the map, then for each level waits for the
 * loading screen, runs the route and gathers the result. Waiting for a screen or caption goes
 * through await, which runs frames until a condition holds and throws after 30 seconds, so a
 * screen that never comes ends the tour with an error instead of hanging it.
 */
#include "play/pilot/Tour.h"

#include "engine/nodes/Label.h"
#include "frame/SpriteManager.h"
#include "objects/fireflies/Firefly.h"
#include "play/routes/Routes.h"
#include "scene/GameLayer.h"
#include "ui/screens/CreditsScene.h"
#include "ui/screens/LoadingScene.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/UniverseMap.h"
#include "ui/screens/WorldMap.h"

namespace kivo::test {

namespace {

constexpr int FIRST_LEVEL = 1;
constexpr int TOWER_LEVEL = 9;
constexpr int LAST_LEVEL = 10;

bool isShown(const Node* node)
{
    // A node shows only if its ancestors do too; the null above the root ends the climb as shown.
    return !node || (node->isVisible() && isShown(node->getParent()));
}

std::string looseFireflies()
{
    std::ostringstream places;
    places.precision(4);
    for (const Firefly* firefly : SpriteManager::sharedInstance()->all<Firefly>(FIREFLIES_KEY)) {
        const Point place = firefly->getPosition() / LEVELSCALEFACTOR;
        places << '(' << place.x << ", " << place.y << ") ";
    }
    return places.str();
}

} // namespace

template <class Screen>
Screen& Tour::awaitScreen()
{
    await(typeid(Screen).name(), [this] { return m_hand.game().find<Screen>() && !Director::shared().isFading(); });
    return *m_hand.game().find<Screen>();
}

std::vector<Tour::Result> Tour::playWholeGame()
{
    std::vector<Result> results;
    enterMap();
    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level) {
        // The tower's cut-scene leads straight into the last level.
        if (level != LAST_LEVEL)
            chooseNextLevel();
        results.push_back(playLevel(level));
        // Levels 2 to 8 end with this caption; after 1 and 10 nothing is tapped, and 9 runs on
        // into 10.
        if (level != FIRST_LEVEL && level < TOWER_LEVEL)
            tapCaption("next level");
    }
    awaitScreen<CreditsScene>();
    wait(3);
    m_hand.noteState();
    return results;
}

Tour::Result Tour::playLevel(int level)
{
    awaitScreen<LoadingScene>();
    // Weak, since the level may be gone when the result is made; the list of fireflies is then
    // empty.
    const Weak<GameLayer> scene = &awaitScreen<GameLayer>();
    if (scene->getLevelNumber() != level)
        throw std::runtime_error("level " + std::to_string(scene->getLevelNumber()) + " came up out of turn");

    Pilot pilot(m_hand, level);
    m_hand.noteState();
    ROUTES.at(level)(pilot);
    pilot.steer(0);
    pilot.until(
        "the level to end", [&] { return pilot.isOver(); }, 60);
    return {level, pilot.timesHurt(), scene ? looseFireflies() : ""};
}

void Tour::enterMap()
{
    wait(1);
    m_hand.tap(winSize().at(0.72f, 0.3f));
    awaitScreen<UniverseMap>();
    wait(1);
    tapCaption("w o r l d   1");
}

/// The map opens on the newest level.
void Tour::chooseNextLevel()
{
    awaitScreen<WorldMap>();
    wait(1.5f);
    m_hand.tap(winSize().center());
}

void Tour::tapCaption(const std::string& text)
{
    const Label* caption = nullptr;
    await(text.c_str(), [&] {
        for (const Label* label : m_hand.game().findAll<Label>()) {
            // Labels with the same text may lie in hidden parts of the scene. The loop runs on, so
            // the last one shown wins.
            if (label->getString() == text && isShown(label))
                caption = label;
        }
        return caption != nullptr;
    });
    wait(1);
    m_hand.tap(caption->convertToWorldSpace(caption->getContentSize().center()));
}

void Tour::await(const char* what, const std::function<bool()>& done)
{
    // The condition is tested before the first frame, and ahead of the deadline on each round, so
    // a late success still counts.
    for (const float deadline = m_hand.seconds() + 30; !done(); wait(0.05f)) {
        if (m_hand.seconds() > deadline)
            throw std::runtime_error(std::string("gave up waiting for ") + what);
    }
}

void Tour::wait(float seconds)
{
    // Rounds to whole frames, so less than half a frame waits for none.
    for (long frames = std::lround(seconds / TestGame::FRAME); frames > 0; --frames)
        m_hand.frame();
}

} // namespace kivo::test
