/*
 * Ends a level, either through an open exit or by starting it again. Touching the exit saves the
 * progress, shrinks the hero into it and schedules doLevelExit(), which stops play and then loads
 * the intro movie after level 1 or shows the win screen after the others. resetLevel() wipes the
 * level's saved data and loads it afresh. Both go through stopPlaying() before they hand over.
 */
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "frame/audio/AudioManager.h"
#include "frame/streaming/AsyncImageLoaderManager.h"
#include "objects/RunningLevel.h"
#include "objects/exits/LevelExit.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"
#include "progress/Achievements.h"
#include "progress/GameSaveManager.h"
#include "scene/hud/GameHUD.h"
#include "ui/screens/CreditsScene.h"
#include "ui/screens/LoadingScene.h"

namespace kivo {

namespace {

constexpr float EXIT_TIME = 0.8f;
constexpr float EXIT_SHRINK_TIME = 1;
constexpr float EXIT_SCALE = 0.1f;

} // namespace

void Hero::checkCollisionLevelExitWithLevel(int /*level*/)
{
    const auto* exit = running::registry().first<LevelExit>(LEVEL_EXIT_KEY);
    if (!exit || !exit->getBIsOpen() || !(getPosition().distanceTo(exit->getPosition()) < LEVEL_EXIT_RADIUS))
        return;

    // Saved before the animation: from here on nothing can take the level from the player.
    m_isDead = true;
    // With m_isDead already set, acceptHit() refuses hits from here on, water included.
    completeCurrentLevel();

    runAction(act::scaleTo(EXIT_SHRINK_TIME, EXIT_SCALE));
    runAction(act::sequence({act::scaleTo(EXIT_TIME, EXIT_SCALE), act::hide()}));
    runAction(act::moveTo(EXIT_TIME, exit->getPosition() + Point{0, LEVEL_EXIT_RADIUS * 0.5f}));
    // Timed with the move and the hiding above, so the level ends as the hero vanishes in the
    // exit.
    scheduleOnce(&Hero::doLevelExit, EXIT_TIME);
}

void Hero::completeCurrentLevel()
{
    GameSaveManager::sharedManager()->saveProgressForSlot(SAVE_SLOT, m_level, true);
    Achievements::sharedAchievements()->checkAchievementsToUnlockForLevel(m_level);
    Achievements::sharedAchievements()->checkAchievementsToUnlockForGame();
}

void Hero::doLevelExit()
{
    GameSaveManager& saves = *GameSaveManager::sharedManager();
    if (m_level == 1)
        saves.saveTutorialProgress(m_level, TutorialType::LevelExit);
    saves.triggerAnalytics();
    setVisible(false);
    stopPlaying();

    // Level 1 goes on to another scene at once and shows no win screen.
    if (m_level == 1) {
        Director::shared().replaceScene(LoadingScene::sceneWithLevel(LoadingScene::INTRO_MOVIE));
        return;
    }
    running::audio().playSoundGame(Sound::LevelEnd);
    // Read after completeCurrentLevel() has saved, so that this run is part of the save it comes
    // from.
    const int percent = saves.retrieveSaveFileForLevel(m_level).getPercentProgressInLevel();
    if (GameHUD* hud = running::hud())
        hud->showWinScreenWithPercent(percent, m_numDeaths, m_secondsAlive);
}

void Hero::resetLevel()
{
    m_isDead = true;
    stopPlaying();
    GameSaveManager::sharedManager()->wipeSavedDataForLevel(m_level);
    GameSaveManager::sharedManager()->addGameCount();
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(m_level));
}

void Hero::stopPlaying()
{
    // The scene stays in place behind the win screen, so the hero's update has to be stopped here
    // or play would go on.
    unscheduleUpdate();
    stopAllLoopingSounds();
    running::audio().pauseMusic();
    AsyncImageLoaderManager::sharedManager()->safeResetManager();
    AsyncImageLoaderManager::sharedManager()->resetManager();
}

void Hero::fadeOutDidFinish()
{
    Director::shared().replaceScene(CreditsScene::create());
}

} // namespace kivo
