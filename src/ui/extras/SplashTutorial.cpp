/*
 * Shows one picture across the window's width, then cross-fades to the title screen. The picture
 * is made in init, but the timer starts in onEnter, so time spent building the scene does not
 * shorten the display.
 */
#include "ui/extras/SplashTutorial.h"

#include "engine/Director.h"
#include "frame/DeviceManager.h"
#include "ui/Layout.h"
#include "ui/screens/MainMenu.h"

namespace kivo {
namespace {

constexpr float SHOW_SECONDS = 3;
constexpr float CROSS_FADE_SECONDS = 0.5f;

} // namespace

Scene* SplashTutorial::scene()
{
    return ui::sceneHolding(create());
}

bool SplashTutorial::init()
{
    if (!LayerPauseResume::init())
        return false;
    // The picture comes with the program, not from the assets folder.
    const bool isHD = DeviceManager::sharedManager()->getBIsHD();
    Sprite* picture = Sprite::create(isHD ? "splash2_iphone_hd.png" : "splash2_iphone.png");
    // One scale for both axes keeps the picture's proportions; only its width is sure to match the
    // window.
    picture->setScale(winSize().width / picture->getContentSize().width);
    picture->setPosition(winSize().center());
    addChild(picture, 1);
    return true;
}

void SplashTutorial::onEnter()
{
    LayerPauseResume::onEnter();
    scheduleOnce(&SplashTutorial::loadMainMenu, SHOW_SECONDS);
}

void SplashTutorial::loadMainMenu()
{
    Director::shared().crossFadeTo(MainMenu::scene(), CROSS_FADE_SECONDS);
}

} // namespace kivo
