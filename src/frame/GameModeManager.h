#pragma once

#include "engine/core/Shared.h"

namespace kivo {

inline constexpr int GAME_MODE_STORY = 0;
/// The challenge hero, HUD and enemies.
inline constexpr int GAME_MODE_CHALLENGE = 1;
/// The challenge HUD in a level without enemies, fireflies, checkpoints or flowers.
inline constexpr int GAME_MODE_BARE_CHALLENGE = 2;

/// Holds the game mode, with which most save keys begin.
class GameModeManager final {
public:
    static GameModeManager* sharedManager() { return &sharedInstanceOf<GameModeManager>(); }
    static GameModeManager* create() { return sharedManager(); }

    int getGameMode() const { return m_gameMode; }
    void setGameMode(int mode) { m_gameMode = mode; }

private:
    int m_gameMode = GAME_MODE_STORY;
};

} // namespace kivo
