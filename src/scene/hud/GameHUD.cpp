/*
 * Builds what lies over a running level and turns the player's choices in the level window into
 * pauses, saves and scene changes. The firefly count starts from the save and then lives in the
 * label's carrier, which the counting methods go through. Opening the level window pauses the game
 * and hiding it resumes it. Both ways out of the level run doCleanup before they replace the
 * scene.
 */
#include "scene/hud/GameHUD.h"

#include "engine/Director.h"
#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/streaming/AsyncImageLoaderManager.h"
#include "objects/fireflies/Firefly.h"
#include "objects/hero/Hero.h"
#include "progress/Achievements.h"
#include "progress/GameSaveManager.h"
#include "scene/GameLayer.h"
#include "scene/hud/FirefliesLabel.h"
#include "scene/hud/HudSprite.h"
#include "scene/hud/LifeOrbs.h"
#include "scene/hud/TutorialHints.h"
#include "ui/screens/LoadingScene.h"
#include "ui/windows/LevelInfoWindow.h"
#include "ui/windows/TutorialDialog.h"

namespace kivo {
namespace {

// The order within the HUD: the level window covers the tutorial dialog, and both cover the orbs.
constexpr int Z_LIFE_ORBS = 10;
constexpr int Z_TUTORIAL_DIALOG = 12;
constexpr int Z_LEVEL_WINDOW = 20;
/// In the level's lights layer.
constexpr int Z_HINTS = 100;

int levelNumber()
{
    return SpriteManager::sharedInstance()->getLevelNum();
}

} // namespace

bool GameHUD::init()
{
    // This call is virtual, so a derived HUD can build its own objects here and pass another
    // Layout to createPanels.
    createGameHUDObjects();
    return LayerPauseResume::init();
}

// The layout

void GameHUD::createGameHUDObjects()
{
    createPanels({.badgeFrame = "Content_Texture_GameHUD_bonus.png",
                  .badgeSize = 0.15f,
                  .counterScale = 0.9375f,
                  .counterPlace = {0.5f, 0.45f},
                  .windowSize = {0.75f, 0.9f}});
    // The hints are placed in the world, so they hang in the level's lights layer and not in the
    // HUD. That layer has to be in the registry before the HUD is made.
    m_hints = TutorialHints::create();
    SpriteManager::sharedInstance()->getLightLayer()->addChild(m_hints, Z_HINTS);
}

void GameHUD::createPanels(const Layout& layout)
{
    createBadge(layout);
    m_lifeOrbs = LifeOrbs::create();
    addChild(m_lifeOrbs, Z_LIFE_ORBS);
    createLevelWindow(layout);
}

void GameHUD::createBadge(const Layout& layout)
{
    Sprite* badge = createHudSprite(layout.badgeFrame);
    badge->setPosition(winSize().at(0.07f, 0.9f));
    // The share is taken of the window's width but sets the badge's height: 0.15 of a window 1000
    // wide makes a badge 150 high. createHudSprite replaces a frame without a size, so the divisor
    // is at least 1.
    badge->setScale(layout.badgeSize * winSize().width / badge->getContentSize().height);
    addChild(badge);

    // The saved number goes both into the text and into the carrier. With the text alone, the next
    // firefly would be added to the carrier's own starting count.
    const int carried =
        GameSaveManager::sharedManager()->integerFirefliesCollectedByKivoFromSlot(SAVE_SLOT, levelNumber());
    m_firefliesLabel = FirefliesLabel::create(std::to_string(carried), ResourceUtil::getFile(KIVO_FONT));
    m_firefliesLabel->getFireflyCarrier()->setnumberOfFireflies(carried);
    m_firefliesLabel->setScale(layout.counterScale);
    // As a child of the badge, the label is placed within the badge's unscaled size and takes on
    // its scale.
    m_firefliesLabel->setPosition(badge->getContentSize().at(layout.counterPlace.x, layout.counterPlace.y));
    badge->addChild(m_firefliesLabel);
}

void GameHUD::createLevelWindow(const Layout& layout)
{
    m_levelWindow = LevelInfoWindow::create();
    m_levelWindow->createLevelPauseMenuWithDelegate(this, 1, 1);
    addChild(m_levelWindow, Z_LEVEL_WINDOW);

    const Size panel = m_levelWindow->getSpriteBackground()->getContentSize();
    // Width and height get separate scales, so the panel covers these shares of the window
    // whatever its own proportions. A panel 500 wide in a window 1000 wide is scaled by 750 / 500
    // = 1.5.
    const Point covered = winSize().at(layout.windowSize.width, layout.windowSize.height);
    m_levelWindow->setScaleXY(covered.x / panel.width, covered.y / panel.height);
    m_levelWindow->setPosition(winSize().center());
}

// Lives and fireflies

void GameHUD::setCurrentLivesAt(int lives)
{
    m_lifeOrbs->show(lives);
}

void GameHUD::onCallFuncND(Node* orb, int index)
{
    m_lifeOrbs->onCallFuncND(orb, index);
}

void GameHUD::setFirefliesLabel(FirefliesLabel* label)
{
    // From now on the counts are read from and changed in this label's carrier. The badge's
    // children stay as they are.
    m_firefliesLabel = label;
}

int GameHUD::getCurrentFirefliesCollectedCount() const
{
    return m_firefliesLabel->getFireflyCarrier()->getnumberOfFireflies();
}

void GameHUD::incrementFirefliesCollectedCount()
{
    m_firefliesLabel->getFireflyCarrier()->incrementFirefly();
    // On level 2 picking up a firefly is what the Collect hint asks for, so the callback hides the
    // caption and records the hint.
    if (levelNumber() == 2)
        tutorialCallback(TutorialType::Collect);
}

void GameHUD::decrementFirefliesCollectedCount()
{
    m_firefliesLabel->getFireflyCarrier()->decrementFirefly();
}

// The level window

void GameHUD::showPauseMenu()
{
    // The pause menu and the win screen share one window, so a request that comes while either is
    // up is dropped.
    if (m_levelWindow->isVisible())
        return;
    GameManager::sharedManager()->pauseGame();
    m_levelWindow->updateForLevel(levelNumber());
    m_levelWindow->show();
}

void GameHUD::showWinScreenWithPercent(int /*percent*/, int livesLost, float seconds)
{
    GameManager::sharedManager()->pauseGame();
    m_levelWindow->setFireflyLabelsWithCurrentCount(0, 10);
    m_levelWindow->updateForLevel(levelNumber());
    m_levelWindow->showLevelCompleteMenuWithLivesLost(livesLost, seconds);
}

void GameHUD::levelInfoWindowWillHide()
{
    // Undoes the pause made by showPauseMenu or showWinScreenWithPercent.
    GameManager::sharedManager()->resumeGame();
}

void GameHUD::onPressReplay()
{
    SpriteManager::sharedInstance()->getGameLayer()->replayLevel();
}

void GameHUD::onPressReturnToWorldMap()
{
    // Fireflies in the chase state are turned into collected ones first, because doCleanup saves
    // the progress right after.
    for (Firefly* firefly : SpriteManager::sharedInstance()->all<Firefly>(FIREFLIES_KEY)) {
        if (firefly->getcurrentState() == FIREFLY_CHASE_STATE)
            firefly->makeCollected();
    }
    doCleanup();
    AudioManager::getInstance()->playSoundMenu(MenuSound::Accept);
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(LoadingScene::WORLD_MAP));
}

void GameHUD::onPressContinue()
{
    doCleanup();
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(levelNumber() + 1));
}

void GameHUD::doCleanup()
{
    // The level stops updating before anything is written. Progress is saved ahead of the
    // achievement checks, so a check that reads the save finds this level's result in it.
    SpriteManager::sharedInstance()->getGameLayer()->unscheduleUpdate();
    GameSaveManager::sharedManager()->saveProgressForSlot(SAVE_SLOT, levelNumber(), false);
    Achievements::sharedAchievements()->checkAchievementsToUnlockForLevel(levelNumber());
    Achievements::sharedAchievements()->checkAchievementsToUnlockForGame();
    AsyncImageLoaderManager::sharedManager()->safeResetManager();
    AsyncImageLoaderManager::sharedManager()->resetManager();
}

// Tutorials

void GameHUD::addTutorialsForLevel(int level)
{
    if (level != 5)
        return;
    m_tutorialDialog = TutorialDialog::create();
    m_tutorialDialog->createTutorialWindowForLevel(level);
    // Without tutorials the dialog is kept in the member but does not enter the tree, so a dialog
    // that is not null need not be on screen.
    if (m_tutorialDialog->hasTutorials())
        addChild(m_tutorialDialog, Z_TUTORIAL_DIALOG);
}

void GameHUD::setTutorialDialog(TutorialDialog* dialog)
{
    m_tutorialDialog = dialog;
}

void GameHUD::setButtonControls(ButtonControls* controls)
{
    // Without a dialog the controls are dropped, so this has to come after addTutorialsForLevel or
    // setTutorialDialog.
    if (m_tutorialDialog)
        m_tutorialDialog->setButtonControls(controls);
}

// On level 1 the flower button's number stands for whichever hint the hero is ready for.

bool GameHUD::shouldShowTutorialWithIndex(TutorialType type) const
{
    return TutorialHints::isDue(levelNumber() == 1 && type == TutorialType::FlowerButton ? TutorialType::Jump : type);
}

void GameHUD::showTutorialWithIndex(TutorialType type)
{
    // In any other hero state the type stays FlowerButton, for which TutorialHints has no lesson,
    // so nothing new appears.
    if (levelNumber() == 1 && type == TutorialType::FlowerButton) {
        const ESpecialHeroState state = SpriteManager::sharedInstance()->getKivo()->getSpecialHeroState();
        if (state == ESpecialHeroState::AwaitingFirstSnap)
            type = TutorialType::Jump;
        else if (state == ESpecialHeroState::FirstSnapTutorial)
            type = TutorialType::Collect;
    }
    // A derived HUD that builds its own objects may have no hints.
    if (m_hints)
        m_hints->show(type);
}

void GameHUD::tutorialCallback(TutorialType type)
{
    if (m_hints)
        m_hints->tutorialCallback(type);
}

} // namespace kivo
