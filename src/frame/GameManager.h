#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

namespace kivo {

class ButtonControls;

/// The state of the running game, and the one place that pauses and resumes the level and its controls.
class GameManager final {
public:
    static GameManager* sharedManager() { return &sharedInstanceOf<GameManager>(); }

    /// Stops the whole level. Refused while pausing is disabled.
    void pauseGame();
    /// Stops only the soft-pausable nodes, so that a cut-scene can play.
    void softPauseGame();
    /// Ends either pause. Refused while pausing is disabled.
    void resumeGame();
    void winGame();
    /// Clears the flags without touching any node.
    void resetManager();
    /// Also forgets the controls; the manager is made without it.
    bool init();

    bool getBIsGamePaused() const { return m_isGamePaused; }
    bool getBIsGameWon() const { return m_isGameWon; }
    void setBIsGameWon(bool won) { m_isGameWon = won; }
    bool getBIsPauseDisabled() const { return m_isPauseDisabled; }
    void setBIsPauseDisabled(bool disabled) { m_isPauseDisabled = disabled; }
    /// Null once the controls are gone.
    ButtonControls* getControls() const { return m_controls; }
    void setControls(Weak<ButtonControls> controls) { m_controls = std::move(controls); }

private:
    void setPaused(bool paused);

    bool m_isGamePaused = false;
    bool m_isGameWon = false;
    bool m_isPauseDisabled = false;
    Weak<ButtonControls> m_controls;
};

} // namespace kivo
