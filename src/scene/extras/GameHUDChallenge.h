#pragma once

#include "scene/hud/GameHUD.h"

namespace kivo {

/// The HUD of the challenge modes: smaller, without tutorials, and its orbs do not count lives.
class GameHUDChallenge final : public GameHUD {
public:
    /// For now the challenges make do with the ordinary HUD.
    static GameHUD* create() { return GameHUD::create(); }

    void setCurrentLivesAt(int /*lives*/) override {}

private:
    void createGameHUDObjects() override
    {
        createPanels({.badgeFrame = "bonus.png",
                      .badgeSize = 0.12f,
                      .counterScale = 1.25f,
                      .counterPlace = {0.5f, 0.5f},
                      .windowSize = {0.6f, 0.5f}});
    }
};

} // namespace kivo
