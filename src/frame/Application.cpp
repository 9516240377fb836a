// The launch handler reaches up to the save, the analytics and the title screen.

#include "frame/Application.h"

#include "engine/Director.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/host/HostBridge.h"
#include "frame/host/HostRequests.h"
#include "progress/AnalyticManager.h"
#include "progress/GameSaveManager.h"
#include "ui/screens/MainMenu.h"

namespace kivo {
namespace {

// Seconds between frames, about 0.0167, which gives 60 frames a second.
constexpr double FRAME_INTERVAL = 1.0 / 60;

// Connects what the host may ask to the code that answers: the save handles the level requests,
// ResourceUtil reads and writes the dat, and AudioCollection gives the music volume. The handlers
// are plain functions with no object bound to them, so they do not depend on a scene being alive.
void answerHostRequests()
{
    HostRequests& requests = HostRequests::shared();
    requests.setGameLevelCallFunc(GameSaveManager::getCurrentLevel);
    requests.setGameLevelUnlockFunc(GameSaveManager::setUnlockedLevel);
    requests.setSetKivoDatFunc(ResourceUtil::writeKivoDat);
    requests.setGetKivoDatFunc(ResourceUtil::readKivoDat);
    requests.setGetKivoMusicVolume(AudioCollection::getMusicVolume);
    requests.setGetLevelFromJsonResponseFunc(GameSaveManager::getLevelFromJsonResponse);
}

// Copies the effect and music volumes from the saved options into the audio manager, which would
// otherwise keep its own starting values.
void applySavedVolumes()
{
    const OptionsSaveFile* options = GameSaveManager::sharedManager()->retrieveOptionsSaveFile();
    AudioManager::getInstance()->setSoundVolumeWithInt(options->getNumSfxVolume());
    AudioManager::getInstance()->setMusicVolumeWithInt(options->getNumBgmVolume());
}

} // namespace

Application::~Application()
{
    // The level goes while every manager is still there for it; the managers then die with the engine.
    Director::shared().endScene();
    SpriteManager::sharedInstance()->removeAllObjects();
}

// The order matters: the texture format and the assets folder are set before the title scene is
// built, so that whatever the scene loads finds both in place.
bool Application::applicationDidFinishLaunching()
{
    AnalyticManager::sharedInstance()->startAnalytics();
    answerHostRequests();

    Director::shared().setAnimationInterval(FRAME_INTERVAL);
    TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA8888);
    logLine("asking the host for the assets folder");
    // Set before MainMenu::scene() below, because resources are looked up in this folder.
    ResourceUtil::externalPath = getExternalPath();
    logLine("assets folder: \"%s\"", ResourceUtil::externalPath.c_str());

    Director::shared().replaceScene(MainMenu::scene());
    applySavedVolumes();
    return true;
}

// Each step here has its opposite in applicationWillEnterForeground, so a new one needs a
// counterpart there. Analytics ends here and starts again on return, which leaves the time away
// out of it.
void Application::applicationDidEnterBackground()
{
    Director::shared().stopAnimation();
    AudioBackend::shared().pauseMusic();
    AudioBackend::shared().pauseAllEffects();
    AnalyticManager::sharedInstance()->endAnalytics();
}

void Application::applicationWillEnterForeground()
{
    Director::shared().startAnimation();
    AudioBackend::shared().resumeMusic();
    AudioBackend::shared().resumeAllEffects();
    AnalyticManager::sharedInstance()->startAnalytics();
}

} // namespace kivo
