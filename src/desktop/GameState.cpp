/*
 * Describes the running game as one line of JSON by reading the shared director, registry and save
 * manager, without changing them. A hero on stage means a level, which is reported in detail.
 * Otherwise the running scene and its direct children are searched for a known screen type.
 */
#include "desktop/GameState.h"

#include "engine/Director.h"
#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "ui/screens/CreditsScene.h"
#include "ui/screens/LoadingScene.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/UniverseMap.h"
#include "ui/screens/WorldMap.h"

#include <algorithm>
#include <sstream>

namespace kivo {

namespace {

/// A screen is the running scene itself, or a layer of it.
template <class Screen>
bool isUp()
{
    const auto isScreen = [](const Node* node) { return dynamic_cast<const Screen*>(node) != nullptr; };
    const Node* scene = Director::shared().getRunningScene();
    return scene && (isScreen(scene) || std::ranges::any_of(scene->getChildren(), isScreen));
}

const char* screenName()
{
    // The order matters if several screens are up at once, as the first match gives the name. With
    // no running scene every test fails and the answer is "other".
    if (isUp<MainMenu>())
        return "title";
    if (isUp<UniverseMap>())
        return "ring";
    if (isUp<WorldMap>())
        return "map";
    if (isUp<LoadingScene>())
        return "loading";
    return isUp<CreditsScene>() ? "credits" : "other";
}

} // namespace

std::string describeGameState()
{
    const SpriteManager& registry = *SpriteManager::sharedInstance();
    const Hero* hero = registry.getKivo();
    // A hero may exist without being on stage, so both are tested before any level value is read.
    if (!hero || !hero->isOnStage())
        return std::string(R"({"scene":")") + screenName() + R"("})";

    const SingleLevelFireflyInfo& fireflies = *GameSaveManager::sharedManager()->getSingleLevelFireflyInfo();
    std::ostringstream json;
    // Gives for example
    // {"scene":"level","level":3,"x":120.5,"y":80,"lives":5,"carried":2,"deposited":4,"paused":false}.
    // The stream keeps six significant digits, so a position of 1234.567 prints as 1234.57.
    json << R"({"scene":"level","level":)" << registry.getLevelNum()   //
         << R"(,"x":)" << hero->getPosition().x                        //
         << R"(,"y":)" << hero->getPosition().y                        //
         << R"(,"lives":)" << hero->getNumLives()                      //
         << R"(,"carried":)" << fireflies.getNumFirefliesCollected()   //
         << R"(,"deposited":)" << fireflies.getNumFirefliesDeposited() //
         << R"(,"paused":)" << std::boolalpha << GameManager::sharedManager()->getBIsGamePaused() << '}';
    return json.str();
}

} // namespace kivo
