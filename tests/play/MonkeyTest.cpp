/*
 * Two stress tests of a running game. The first feeds it touches, restarts, background visits and
 * uneven frames drawn from one seeded generator, and checks the level's state after each frame. On
 * levels above 0 the pilot plays first and hands the running game over to the monkey. The second
 * opens and leaves levels over and over and expects the counts of live objects and textures to
 * come back to where the first visit left them.
 */
#include "enemies/Attacker.h"
#include "enemies/EnemyBaseClass.h"
#include "engine/core/Random.h"
#include "engine/nodes/Menu.h"
#include "engine/render/Renderer.h"
#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "objects/fireflies/Firefly.h"
#include "objects/hero/Hero.h"
#include "play/pilot/Tour.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/hud/GameHUD.h"
#include "ui/screens/LoadingScene.h"
#include "ui/windows/LevelInfoWindow.h"

#include <gtest/gtest.h>

#include <set>

namespace kivo::test {
namespace {

constexpr char EVERYTHING_UNLOCKED[] = R"({"0_SAVE_LEVELS_UNLOCKED":10})";
/// No cut-scene holds the game for longer.
constexpr float LONGEST_FREEZE = 60;

SpriteManager& registry()
{
    return *SpriteManager::sharedInstance();
}

// Climbs the parents: one hidden ancestor hides the node, and the null above the root ends the
// climb as shown.
bool isShown(const Node* node)
{
    return !node || (node->isVisible() && isShown(node->getParent()));
}

/// Carried, deposited, lying about, or inside an enemy.
int firefliesAccountedFor()
{
    // A set of pointers, so a firefly that is both registered and reserved by an enemy counts
    // once.
    std::set<const Firefly*> toBeHad;
    for (const Firefly* firefly : registry().all<Firefly>(FIREFLIES_KEY))
        toBeHad.insert(firefly);
    for (const EnemyBaseClass* enemy : registry().all<EnemyBaseClass>(ENEMY_KEY))
        toBeHad.insert(enemy->getArrayFirefliesReserved().begin(), enemy->getArrayFirefliesReserved().end());
    for (const Attacker* attacker : registry().all<Attacker>(KEY_LIST_ATTACKER))
        toBeHad.insert(attacker->getArrayFireflyReserved().begin(), attacker->getArrayFireflyReserved().end());
    const SingleLevelFireflyInfo& count = *GameSaveManager::sharedManager()->getSingleLevelFireflyInfo();
    return count.getNumFirefliesCollected() + count.getNumFirefliesDeposited() + static_cast<int>(toBeHad.size());
}

/// Does anything a player could, at random, and throws as soon as the game is in a state that it should never be in.
class Monkey final {
public:
    Monkey(TestGame& game, std::uint64_t seed) : m_game(game), m_dice(seed) {}

    void play(float seconds, int favouriteLevel)
    {
        for (const float end = m_clock + seconds; m_clock < end;) {
            act(favouriteLevel);
            frame();
        }
    }

private:
    // `limit` must not be 0, which would divide by zero; hence the empty check in `pressAButton`.
    unsigned below(std::size_t limit) { return m_dice.next32() % limit; }

    void act(int favouriteLevel)
    {
        // One roll picks at most one act, in shares of 10000: 2500 for a finger, 100 for a button,
        // down to 4 for a restart. A roll from 2624 to 9995 does nothing, so nearly three frames
        // in four just run.
        const unsigned roll = below(10000);
        if (roll < 2500)
            useFinger(static_cast<int>(below(m_fingers.size())));
        else if (roll < 2600)
            pressAButton();
        else if (roll < 2615)
            tap(winSize().at(0.05f, 0.95f));
        else if (roll < 2620)
            visitTheBackground();
        else if (roll < 2624 && !registry().getGameLayer() && favouriteLevel > 0)
            Director::shared().replaceScene(LoadingScene::sceneWithLevel(favouriteLevel));
        else if (roll >= 9996)
            restart();
    }

    void useFinger(int id)
    {
        // Each slot holds where that finger rests, or nothing while it is up. An empty slot is
        // pressed; a resting finger moves four times in five and lifts otherwise. The slot has to
        // follow, so that the next event fits the touch.
        std::optional<Point>& finger = m_fingers[static_cast<std::size_t>(id)];
        const Point jiggle{m_dice.signedUnit() * 120, m_dice.signedUnit() * 120};
        if (!finger) {
            // Most of what can be grabbed is near the hero.
            const Hero* hero = below(2) ? registry().getKivo() : nullptr;
            finger = hero ? GameCamera::sharedCamera()->convertWorldToCam(hero->getPosition()) + jiggle * m_dice.unit()
                          : winSize().at(m_dice.unit(), m_dice.unit());
            m_game.down(*finger, id);
        } else if (below(5) > 0) {
            m_game.move(*finger += jiggle, id);
        } else {
            m_game.up(*std::exchange(finger, std::nullopt), id);
        }
    }

    void tap(Point at)
    {
        // The slots use ids 0 to 2, so id 3 taps without disturbing a finger that rests.
        const int spareFinger = static_cast<int>(m_fingers.size());
        m_game.down(at, spareFinger);
        m_game.up(at, spareFinger);
    }

    void pressAButton()
    {
        std::vector<MenuItem*> buttons = m_game.findAll<MenuItem>();
        std::erase_if(buttons, [](const MenuItem* button) { return !isShown(button); });
        if (buttons.empty())
            return;
        const MenuItem& button = *buttons[below(buttons.size())];
        tap(button.convertToWorldSpace(button.getContentSize().center()));
    }

    void visitTheBackground()
    {
        m_game.runtime().enterBackground();
        m_game.frame(1);
        m_game.runtime().enterForeground();
    }

    void restart()
    {
        // Half the time as a closed window does, which quits the level at whatever moment; otherwise as a power cut.
        m_game.frame();
        if (const GameLayer* level = registry().getGameLayer(); level && level->isOnStage() && below(2))
            level->getHUD()->onPressReturnToWorldMap();
        // After a restart each finger has to begin with a press; a slot still filled would send a
        // move or a lift out of nowhere.
        m_fingers = {};
        m_game.restart();
    }

    void frame()
    {
        // One frame in ten has an odd length, spread over orders of magnitude: a draw of 0 gives 1
        // s, 0.5 about 0.03 s and 1 gives 0.001 s.
        const float dt = below(10) == 0 ? std::pow(1000.0f, -m_dice.unit()) : TestGame::FRAME;
        m_game.frame(dt);
        // A long frame counts for at most 0.1 s, so a 1 s frame does not eat up the round.
        m_clock += std::min(dt, 0.1f);
        if (below(30) == 0) {
            m_game.runtime().videoFinished();
            m_game.runtime().setDialogResult(static_cast<int>(below(4)) - 2);
        }
        check();
    }

    void check()
    {
        GameLayer* level = registry().getGameLayer();
        if (!level || !level->isOnStage() || !GameManager::sharedManager()->getBIsGamePaused() ||
            isShown(m_game.find<LevelInfoWindow>()))
            m_lastUnfrozen = m_clock;
        if (!level || !level->isOnStage())
            return;

        require(m_clock - m_lastUnfrozen < LONGEST_FREEZE, "the game is frozen with no window to resume from");
        require(std::isfinite(registry().getKivo()->getPosition().lengthSquared()), "the hero is nowhere");
        // `exchange` stores the scene while comparing, so the fireflies are counted only at the
        // first check of a newly staged level, before play can go on for long.
        if (std::exchange(m_level, level) != level) {
            const int found = firefliesAccountedFor();
            require(found == GameSaveManager::numFirefliesForLevel(level->getLevelNumber()),
                    "it loaded with " + std::to_string(found) + " fireflies from " + m_game.savedText());
        }
    }

    void require(bool condition, const std::string& otherwise) const
    {
        if (!condition)
            throw std::runtime_error("level " + std::to_string(registry().getLevelNum()) + " at " +
                                     std::to_string(m_clock) + " s: " + otherwise);
    }

    TestGame& m_game;
    Random m_dice;
    std::array<std::optional<Point>, 3> m_fingers;
    /// The level scene that has been checked; one that is already running did not just load.
    Weak<GameLayer> m_level = registry().getGameLayer();
    float m_clock = 0;
    float m_lastUnfrozen = 0;
};

/// Random touches get nowhere by themselves, so the pilot first plays the level for a while.
void letThePilotStart(TestGame& game, int level, float seconds)
{
    // Thrown out of a running frame to unwind whatever move the pilot is in the middle of. If the
    // level ends before that, the function just returns and the monkey starts from there.
    struct HandOver {};
    Hand hand(game);
    hand.aroundFrame = [&](const std::function<void()>& runFrame) {
        runFrame();
        if (hand.seconds() > LoadingScene::WAIT_SECONDS + seconds)
            throw HandOver();
    };
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(level));
    try {
        Tour(hand).playLevel(level);
    } catch (const HandOver&) {
        // The pilot may have been cut off with its finger down, and the monkey uses the same id 0
        // and takes it to be up.
        hand.lift();
    }
}

int setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

/// Level 0 starts on the title screen. KIVO_MONKEY_ROUNDS and KIVO_MONKEY_SEED give longer and other runs.
using MonkeyOn = testing::TestWithParam<int>;

TEST_P(MonkeyOn, BreaksNothing)
{
    constexpr float ROUND_SECONDS = 120;
    const int level = GetParam();
    const int firstSeed = setting("KIVO_MONKEY_SEED", 1);
    for (int seed = firstSeed; seed < firstSeed + setting("KIVO_MONKEY_ROUNDS", 1); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Levels stay below 100, so no two pairs of seed and level share a number: seed 2 on level
        // 3 gives 203.
        const auto mixedSeed = static_cast<std::uint64_t>(seed) * 100 + level;
        TestGame game({.wholePack = true, .save = EVERYTHING_UNLOCKED});
        if (level > 0)
            letThePilotStart(game, level, Random(mixedSeed).unit() * 0.8f * GameSaveManager::parTimeForLevel(level));
        EXPECT_NO_THROW(Monkey(game, mixedSeed).play(ROUND_SECONDS, level));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, MonkeyOn, testing::Range(0, 11), testing::PrintToStringParamName());

TEST(Leaks, EnteringAndLeavingLevelsLeavesNothingBehind)
{
    TestGame game({.wholePack = true});
    const auto open = [&game](int code) {
        game.show(LoadingScene::sceneWithLevel(code));
        for (int frame = 0; frame < 60; ++frame)
            game.frame(0.1f);
    };
    const auto visit = [&](int level) {
        open(level);
        EXPECT_NE(registry().getGameLayer(), nullptr);
        game.run(0.5f);
        open(LoadingScene::WORLD_MAP);
        return std::pair(Object::liveCount(), Renderer::shared().textureCount());
    };

    // The first visit is the baseline, so whatever it loads for good does not count as a leak.
    const auto afterTheFirst = visit(1);
    // Rounds 1 to 49 go through levels 2 to 10, then 1, and start over; a count that shrinks fails
    // as well.
    for (int round = 1; round < 50; ++round)
        EXPECT_EQ(visit(round % 10 + 1), afterTheFirst) << "after level " << round % 10 + 1;
}

} // namespace
} // namespace kivo::test
