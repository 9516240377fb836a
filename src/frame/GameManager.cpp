// Reaches up to the level scene and its controls.

#include "frame/GameManager.h"

#include "frame/SpriteManager.h"
#include "scene/GameLayer.h"
#include "scene/input/ButtonControls.h"

namespace kivo {
namespace {

// Applies one of the Node walks to the whole level. Without a level it does nothing, so a pause
// then changes only the flag and the controls.
void tellLevel(void (Node::*walk)())
{
    if (Node* level = SpriteManager::sharedInstance()->getGameLayer())
        (level->*walk)();
}

} // namespace

void GameManager::pauseGame()
{
    if (m_isPauseDisabled || m_isGamePaused)
        return;
    setPaused(true);
    tellLevel(&Node::pauseTimersForHierarchy);
}

// Unlike pauseGame, it ignores m_isPauseDisabled, so a cut-scene can still start.
void GameManager::softPauseGame()
{
    if (m_isGamePaused)
        return;
    setPaused(true);
    tellLevel(&Node::softPauseTimersForHierarchy);
}

// Also clears the won flag, so a resumed level no longer counts as won.
void GameManager::resumeGame()
{
    if (m_isPauseDisabled || !m_isGamePaused)
        return;
    m_isGameWon = false;
    setPaused(false);
    tellLevel(&Node::resumeTimersForHierarchy);
}

void GameManager::winGame()
{
    pauseGame();
    // Set even when pauseGame returned early, for instance because the game was already paused.
    m_isGameWon = true;
}

void GameManager::resetManager()
{
    m_isGameWon = false;
    m_isGamePaused = false;
    m_isPauseDisabled = false;
}

bool GameManager::init()
{
    m_isGamePaused = false;
    m_isPauseDisabled = false;
    m_controls = nullptr;
    return true;
}

// Changes the flag and the controls together, so that buttons are enabled exactly when play runs.
void GameManager::setPaused(bool paused)
{
    m_isGamePaused = paused;
    if (m_controls)
        m_controls->enableAllControls(!paused);
}

} // namespace kivo
