#pragma once

#include "engine/nodes/Label.h"
#include "progress/GameSaveManager.h"
#include "support/LevelTest.h"

namespace kivo {
class WorldMap;
}

namespace kivo::test {

/// Where the title screen's buttons are, in fractions of the window.
namespace title {
inline constexpr Point PLAY{0.72f, 0.3f};
inline constexpr Point NEW_GAME{0.72f, 0.18f};
inline constexpr Point CREDITS{0.6f, 0.07f};
inline constexpr Point SETTINGS{0.93f, 0.9f};
} // namespace title

/// Where the windows' buttons are, in fractions of the panel from its centre.
namespace panel {
inline constexpr Point BACK{-0.24f, -0.25f};
inline constexpr Point QUIT = BACK;
inline constexpr Point RESET{0.01f, -0.25f};
inline constexpr Point CONTINUE{0.26f, -0.25f};
inline constexpr Point YES{-0.14f, -0.25f};
inline constexpr Point NO{0.11f, -0.25f};
inline constexpr Point SOUND_DOWN{-0.21f, 0.11f};
inline constexpr Point SOUND_UP{0.25f, 0.11f};
inline constexpr Point MUSIC_DOWN{-0.21f, -0.12f};
inline constexpr Point MUSIC_UP{0.25f, -0.12f};
inline constexpr Point SAVE{0.14f, -0.23f};
inline constexpr Point CANCEL{-0.14f, -0.23f};
} // namespace panel

inline constexpr Point SCREEN_CENTRE{0.5f, 0.5f};
inline constexpr Point PAUSE_SETTINGS{0.92f, 0.88f};

/// Works the screens and windows as a player does: by what is visible, and where.
class MenuTest : public LevelTest {
public:
    static GameSaveManager& saves() { return *GameSaveManager::sharedManager(); }
    static void unlockLevels(int count);
    static void storeRecord(int level, const SingleLevelSaveFile& record = {});

    void tapScreen(Point place) { game().tap(winSize().at(place.x, place.y)); }
    void tapPanel(Point place, int times = 1);
    void tapCaption(const std::string& text);
    /// `travel` is in points.
    void swipe(Point place, Point travel);

    /// The first T that can be seen, or null.
    template <class T>
    T* shown()
    {
        for (T* node : game().findAll<T>()) {
            if (isShown(node))
                return node;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] bool reaches(float seconds = 8)
    {
        return runUntil([this] { return shown<T>() && !Director::shared().isFading(); }, seconds);
    }
    Label* caption(const std::string& text);
    WorldMap& openMap(int levelsUnlocked);

private:
    static bool isShown(const Node* node) { return !node || (node->isVisible() && isShown(node->getParent())); }
};

} // namespace kivo::test
