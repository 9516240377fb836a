/*
 * Runs a level that has already been built. Each frame turns the held finger into a push on the
 * hero, keeps the hero inside the level, aims and moves the shared camera, and then fits sky,
 * weather, shade, textures and culling to the new view. The remaining methods stop and restart
 * input around a pause, fade through a black layer whose end is told to a delegate, and start the
 * level over. The hold state ties touches to the frame, so whatever interrupts play sets it back
 * to idle.
 */
#include "scene/GameLayer.h"

#include "enemies/bosses/BossLevel10.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleEmitter.h"
#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/host/HostBridge.h"
#include "frame/streaming/AsyncImageLoaderManager.h"
#include "frame/util/HelperFuncs.h"
#include "leveldata/GameLevelData.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/hud/GameHUD.h"
#include "scene/input/ButtonControls.h"
#include "scene/lighting/GameLightings.h"
#include "scene/scenery/GameBackground.h"
#include "scene/scenery/GridSprite.h"
#include "scene/scenery/WaterHighlights.h"
#include "ui/screens/LoadingScene.h"

namespace kivo {
namespace {

/// After the hero and the enemies have moved.
constexpr int UPDATE_PRIORITY = 1;
constexpr float FADE_WAIT_SECONDS = 1;
constexpr float FADE_SECONDS = 1;
/// The checkpoint inside the cave of level 8.
constexpr int CAVE_CHECKPOINT = 1;

} // namespace

// When the level files are refused, the build stops before the background is made, so there may be
// nothing to detach.
GameLayer::~GameLayer()
{
    // The world hangs in a node of the camera's, which would keep it alive.
    if (m_background)
        m_background->removeFromParent();
}

// Only notes the number and prepares the layer. The world is built by loadLevel(), which reads the
// number from here.
bool GameLayer::initWithLevel(int level)
{
    loadAds();
    m_levelNumber = level;
    return init();
}

void GameLayer::onEnter()
{
    scheduleUpdate(UPDATE_PRIORITY);
    LayerPauseResume::onEnter();
}

void GameLayer::onExit()
{
    // The loader is shared rather than owned by this layer, so it is reset here instead of
    // carrying this level's work into the next scene.
    AsyncImageLoaderManager::sharedManager()->resetManager();
    LayerPauseResume::onExit();
}

Rect GameLayer::getBoundRect() const
{
    const GameLevelData& level = *m_levelData;
    // The level's camera limits apply to the centre of the view, so half a view is added on each
    // side. With limits 300 and 1300 in x, the left edge is 300 - 257.95 = 42.05 and the width
    // 1300 + 515.9 - 300 = 1515.9, which puts the right edge at 1557.95.
    return {{level.cameraXMin() - CAMERA_SIZE_X / 2, level.cameraYMin() - CAMERA_SIZE_Y / 2},
            {level.cameraXMax() + CAMERA_SIZE_X - level.cameraXMin(),
             level.cameraYMax() + CAMERA_SIZE_Y - level.cameraYMin()}};
}

Magnet* GameLayer::snappedMagnet() const
{
    // Null both when the hero hangs on nothing and when it hangs on something other than a magnet.
    return dynamic_cast<Magnet*>(m_hero->getSnappedTo());
}

// The frame

void GameLayer::update(float dt)
{
    // The order counts: the camera must see the hero's corrected position, and everything after
    // updateCam() reads the view of this same frame. Moved ahead of it, the sky and the culling
    // would lag one frame behind.
    steerHero();
    m_controls->setJoystickEnabled(snappedMagnet() != nullptr);
    keepHeroInBounds();
    aimCamera();
    GameCamera::sharedCamera()->updateCam(dt);
    moveWithCamera(dt);
    updateParallax();
    streamTextures();
    cullObjects();
}

void GameLayer::steerHero()
{
    // Idle also clears the vector, so a later hold cannot start with an old direction. An
    // undirected hold still reaches the hero, but with a zero vector.
    if (m_holdState == HoldState::Idle)
        m_holdVector = {};
    else
        m_hero->applyControlsXY(m_holdState == HoldState::Undirected ? Point{} : m_holdVector);
}

void GameLayer::keepHeroInBounds()
{
    const float radius = m_hero->getRadius();
    const auto [origin, size] = getBoundRect();
    // The limits are for the hero's centre, one radius inside the edges: with radius 10 and a
    // level from 0 to 500, x stays between 10 and 490.
    const Rect inset{origin + Point{radius, radius}, {size.width - 2 * radius, size.height - 2 * radius}};
    m_hero->setPosition(HelperFuncs::mmAdjustPointToRect(m_hero->getPosition(), inset));
}

void GameLayer::aimCamera()
{
    // Returning here leaves the camera on whatever it was last told to follow.
    if (!m_enableCameraFocusOnMagnet)
        return;
    // On level 9 it is the boss that hands the camera back.
    if (Magnet* magnet = snappedMagnet())
        GameCamera::sharedCamera()->followObj(magnet, CAMERA_FOLLOWSPEED);
    else if (m_levelNumber != 9)
        GameCamera::sharedCamera()->followObj(m_hero, CAMERA_FOLLOWSPEED);
}

void GameLayer::moveWithCamera(float dt)
{
    const GameCamera* camera = GameCamera::sharedCamera();
    // The sky is placed by its lower left corner, while the weather and the shade are placed by
    // the centre of the view.
    m_skyLayer->setPosition(camera->getCamRect().origin);
    for (ParticleEmitter* weather : {m_snowEffect.get(), m_snowFog.get()}) {
        if (weather)
            weather->setPosition(camera->getPosition());
    }
    // While this check holds, the shade is neither updated nor moved and stays where it was last
    // put.
    if (!GameLightings::checkingIfGiantFlowerOn()) {
        m_lightings->updateLightShade(dt);
        m_lightings->setPosition(camera->getPosition());
    }
}

void GameLayer::updateParallax()
{
    if (m_levelNumber == 4)
        GameBackground::wrapChaseScenery(GameCamera::sharedCamera()->getPosition().x);
}

void GameLayer::streamTextures()
{
    m_waterHighlights->manageCulling();
    for (GridSprite* grid : SpriteManager::sharedInstance()->all<GridSprite>(GAME_BACKGROUND_KEY))
        grid->manageTexturesWithScreenCollision();

    AsyncImageLoaderManager* streaming = AsyncImageLoaderManager::sharedManager();
    // The exchange clears the flag as it reads it, so the first load and the release of the world
    // happen once per layer.
    if (std::exchange(m_firstFrame, false)) {
        streaming->firstTimeLoading();
        streaming->commenceLoadingImagesAsync(false);
        initialTextureDidFinishLoading();
    } else {
        streaming->commenceLoadingImagesAsync(true);
    }
}

/// The world stands still until its first view is in memory.
void GameLayer::initialTextureDidFinishLoading()
{
    SpriteManager::sharedInstance()->executeScheduleUpdate();
    m_hero->resetLives();
    // A hero that resumes at the cave checkpoint must start with the inside of the cave shown;
    // from any other checkpoint it starts hidden.
    if (m_levelNumber == 8)
        m_hero->setCaveIsInsideVisible(m_hero->getCurrentCheckpointIndex() == CAVE_CHECKPOINT);
}

void GameLayer::cullObjects()
{
    // The larger rectangle switches nodes on before they reach the screen. At the nominal height
    // of 290.5 it is 435.75 high, a margin of about 72.6 above and below.
    const Rect nearView = GameCamera::sharedCamera()->getCamRectSafe();
    for (Node* node : SpriteManager::sharedInstance()->getArrayObjectCullingList().as<Node>()) {
        const bool isNear = node->boundingBox().intersects(nearView);
        node->setVisible(isNear);
        // Magnets also stop updating when far away; other nodes are merely hidden here.
        if (auto* magnet = dynamic_cast<Magnet*>(node))
            isNear ? magnet->startUpdate() : magnet->stopUpdate();
    }
}

// Pausing and fading

void GameLayer::pauseTimersForHierarchy()
{
    // The finger may be lifted during the pause without being noticed. If the hold were kept,
    // steerHero() would go on pushing the hero after the pause.
    m_holdState = HoldState::Idle;
    m_controls->getScreenInput()->forgetHoldTouch();
    m_controls->enableAllControls(false);
    LayerPauseResume::pauseTimersForHierarchy();
}

void GameLayer::resumeTimersForHierarchy()
{
    m_controls->resetJoystick();
    m_controls->enableAllControls(true);
    LayerPauseResume::resumeTimersForHierarchy();
}

void GameLayer::fadeIn()
{
    // The action names refer to the black layer: fading that out brings the level in, and
    // fadeOut() below does the reverse.
    m_fadeLayer->runAction(act::sequence(
        {act::delay(FADE_WAIT_SECONDS), act::fadeOut(FADE_SECONDS), act::call([this] { fadeInDidFinish(); })}));
}

void GameLayer::fadeOut()
{
    m_fadeLayer->runAction(act::sequence(
        {act::delay(FADE_WAIT_SECONDS), act::fadeIn(FADE_SECONDS), act::call([this] { fadeOutDidFinish(); })}));
}

void GameLayer::fadeInDidFinish()
{
    if (m_delegate)
        m_delegate->fadeInDidFinish();
    // Cleared after the call, so a delegate set from inside the callback is dropped too. To hear
    // another fade it has to be set again later.
    m_delegate = nullptr;

    if (m_levelNumber != 1 && m_levelNumber != 2)
        return;
    const TutorialType opening = m_levelNumber == 1 ? TutorialType::Move : TutorialType::Collect;
    if (m_hud->shouldShowTutorialWithIndex(opening))
        m_hud->showTutorialWithIndex(opening);
}

void GameLayer::fadeOutDidFinish()
{
    if (m_delegate)
        m_delegate->fadeOutDidFinish();
    m_delegate = nullptr;
}

// The course of the level

void GameLayer::playBGM(int level)
{
    AudioManager::getInstance()->playBGMWithKey(musicKeyForLevel(level));
}

void GameLayer::replayLevel()
{
    m_holdState = HoldState::Idle;
    AudioManager::getInstance()->resumeMusic();
    if (m_levelNumber == 4) {
        m_hero->setCurrentCheckpointIndex(CHECKPOINT_NONE);
        m_hero->turnOffOtherCheckpoints();
    }
    // The spawn point returns to the start on every level, but only level 4 also loses its
    // checkpoint index. Both are settled before reset() runs.
    m_hero->setSpawnPoint(startPoint());
    GameSaveManager::sharedManager()->addGameCount();
    m_hero->reset();
    GameManager::sharedManager()->resumeGame();
}

void GameLayer::startFinalLevelCinematic()
{
    // On a level without this child the cast gives null and nothing happens.
    if (auto* finale = dynamic_cast<BossLevel10*>(m_inGameLayer->getChildByTag(BOSS_10_TAG)))
        finale->startEndCinematic();
}

void GameLayer::loadFinalBattleScene()
{
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(LoadingScene::FINAL_BATTLE));
}

} // namespace kivo
