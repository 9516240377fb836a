/*
 * Leads from one part of the game to another in stages: a picture goes up, the first update
 * empties the managers and caches, a timer runs, and loadScene acts on the stored code. A movie
 * code plays its film, and the film's finish callback opens a second LoadingScene with a new code,
 * so the emptying and the wait happen again before the map or the level.
 */
#include "ui/screens/LoadingScene.h"

#include "engine/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/CallbackManager.h"
#include "frame/GameManager.h"
#include "frame/MovieManager.h"
#include "frame/SpriteManager.h"
#include "frame/audio/AudioManager.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "ui/Layout.h"
#include "ui/screens/WorldMap.h"

namespace kivo {

namespace {

constexpr int LEVEL_AFTER_THE_TOWER = 10;

void forgetTheLevel()
{
    // Sprites and frames refer to textures, so their clean-up comes before the texture cache is
    // emptied.
    SpriteManager::sharedInstance()->executeForceCleanup();
    SpriteFrameCache::shared().removeSpriteFrames();
    TextureCache::shared().removeAllTextures();
    SpriteManager::sharedInstance()->removeAllObjects();
    CallbackManager::sharedInstance()->clearAllEvents();
    GameSaveManager::sharedManager()->resetGameStateManager();
    GameManager::sharedManager()->resetManager();
    GameCamera::sharedCamera()->resetCamera();
    AudioManager::getInstance()->stopAllLoopingSounds();
    AudioManager::getInstance()->unloadSoundsGame();
    Director::shared().purgeCachedData();
}

void openWorldMap()
{
    AudioManager::getInstance()->loadSoundsMenu();
    AudioManager::getInstance()->playBGM();
    Director::shared().replaceScene(WorldMap::create());
}

void openLevel(int level)
{
    AudioManager::getInstance()->loadSoundsMenu();
    if (Scene* scene = GameLayer::sceneWithLevelNumber(level)) {
        Director::shared().replaceScene(scene);
    } else { // Its files were refused.
        // A failed attempt may have filled some of the managers already, so they are emptied again
        // before the map opens.
        forgetTheLevel();
        openWorldMap();
    }
}

} // namespace

Scene* LoadingScene::sceneWithLevel(int code)
{
    return ui::sceneHolding(create(code));
}

bool LoadingScene::initWithLevel(int code)
{
    // Read only when loadScene runs, so setLevelToLoad can still change the destination during the
    // wait.
    m_levelToLoad = code;
    addChild(ui::fillWindow(ui::picture("kivo-splash-hd.png")), 1);
    AudioManager::getInstance()->pauseMusic();
    scheduleUpdate();
    return true;
}

void LoadingScene::update(float /*dt*/)
{
    // Stops the per-frame update, so this body runs once. It must come before scheduleOnce, or it
    // would remove that timer too.
    unscheduleAll();
    forgetTheLevel();
    scheduleOnce(&LoadingScene::loadScene, WAIT_SECONDS);
}

void LoadingScene::loadScene()
{
    switch (m_levelToLoad) {
    case WORLD_MAP: return openWorldMap();
    case FINAL_BATTLE: return Director::shared().replaceScene(LayerPauseResume::create());
    case INTRO_MOVIE: return playMovie("intro", "mov", &LoadingScene::movieLevelOneDidFinishCallback);
    case LEVEL_9_MOVIE: return playMovie("level9_cutscene", "mp4", &LoadingScene::movieLevelNineDidFinishCallback);
    default: return openLevel(m_levelToLoad);
    }
}

void LoadingScene::playMovie(const char* name, const char* extension, void (LoadingScene::*onFinish)())
{
    // Set before the film starts, so that its end cannot be missed. The callback holds a plain
    // pointer to this scene, which is why both finish methods clear it before they replace the
    // scene.
    MovieManager::sharedManager()->setDidFinishCallback([this, onFinish] { (this->*onFinish)(); }, this);
    MovieManager::sharedManager()->playMovieWithFileName(name, extension);
}

void LoadingScene::movieLevelOneDidFinishCallback()
{
    MovieManager::sharedManager()->setDidFinishCallback(nullptr, nullptr);
    AudioManager::getInstance()->stopAllLoopingSounds();
    AudioManager::getInstance()->stopMusic();
    Director::shared().replaceScene(sceneWithLevel(WORLD_MAP));
}

void LoadingScene::movieLevelNineDidFinishCallback()
{
    MovieManager::sharedManager()->setDidFinishCallback(nullptr, nullptr);
    MovieManager::sharedManager()->purgeMovieManager();
    Director::shared().replaceScene(sceneWithLevel(LEVEL_AFTER_THE_TOWER));
}

} // namespace kivo
