/*
 * Builds the level select and sets it to the highest level the wheel can show. init first works
 * out the unlocked count, which decides where the light mask is cleared and where the wheel
 * starts. It then adds the wheel, arrow, captions and windows, and only after these calls
 * setMapToLevel, which changes nearly all of them. The last level's view is created here but stays
 * out of the scene until the change of view adds it. Entering the screen stops sounds left over
 * from play and sets the background turning.
 */
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/RenderTexture.h"
#include "frame/audio/AudioManager.h"
#include "frame/host/HostBridge.h"
#include "progress/GameSaveManager.h"
#include "ui/Layout.h"
#include "ui/screens/Level10.h"
#include "ui/screens/WorldMap.h"
#include "ui/screens/WorldMapLayout.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/LevelInfoWindow.h"

#include <algorithm>

namespace kivo {

using namespace worldmap;

namespace {

// In the wheel's own units, whatever the resolution of its picture.
constexpr int MAP_SIZE = 1024;
// Half of MAP_SIZE each way; the two have to change together.
constexpr Point MAP_CENTER{512, 512};
// How far from the wheel's centre the light is rubbed in for each level.
constexpr float LEVEL_SPOT_DISTANCE = 350;

} // namespace

Scene* WorldMap::scene()
{
    return ui::sceneHolding(create());
}

bool WorldMap::init()
{
    GameSaveManager& saves = *GameSaveManager::sharedManager();
    calculateLevelsUnlocked();
    // A pending reset is reported once: the count is cleared straight after the event.
    if (saves.getResetCount() > 0) {
        saves.triggerResetEvent();
        saves.resetGameCount();
    }

    addWheel();
    addArrow();
    addCaptions();
    setTouchEnabled(true);
    schedule(&WorldMap::updateTutorial, 1);
    addWindows();
    // The count may be 10, one more than the wheel holds; setMapToLevel then stops at 9.
    setMapToLevel(m_unlockedCount);
    saves.checkShowRateMeWindow();
    m_level10 = Level10::create();
    addVeils();
    showAds();
    return true;
}

void WorldMap::onEnter()
{
    LayerPauseResume::onEnter();
    for (const Sound loop : {Sound::KivoWalk, Sound::Polarized, Sound::MagnetSnapped, Sound::CannonSnapped})
        AudioManager::getInstance()->stopSoundGame(loop);
    // One full turn in two minutes, or 3 degrees a second.
    m_background->runAction(act::repeatForever(act::rotateBy(120, 360)));
}

void WorldMap::calculateLevelsUnlocked()
{
    // At least one level is open even when the save gives 0, which also keeps the index in
    // setMapToLevel from going below zero.
    m_unlockedCount = std::max(GameSaveManager::getCurrentLevel(), 1);
}

void WorldMap::addWheel()
{
    const Size window = winSize();
    // Both sides take the window's width, so the wheel stays round whatever the window's shape.
    const Size square{window.width, window.width};

    m_background = ui::picture("WorldMap/map_fond.png", PixelFormat::RGB565);
    ui::stretch(*m_background, square);
    m_background->setPosition(window.at(0.5f, 1.0f / 6));
    addChild(m_background, BACKGROUND_Z);

    m_map = Node::create();
    m_map->setContentSize({MAP_SIZE, MAP_SIZE});
    // The wheel turns about its middle, so setRotation alone can bring a level to the top.
    m_map->setAnchorPoint({0.5f, 0.5f});
    Sprite* picture = ui::picture("WorldMap/map.png");
    ui::stretch(*picture, m_map->getContentSize());
    picture->setPosition(MAP_CENTER);
    m_map->addChild(picture);
    // With 10 or fewer unlocked there is a mask, so m_lightMask can be null and changeView checks
    // it.
    if (m_unlockedCount <= LAST_LEVEL)
        addLightMask();
    ui::stretch(*m_map, square);
    // The centre lies just below the window's bottom edge, which leaves the upper half in view.
    m_map->setPosition(window.at(0.5f, -1.0f / 32));
    addChild(m_map);
}

/// Dusk over the whole wheel, rubbed away around each level that is open.
void WorldMap::addLightMask()
{
    Sprite* light = ui::picture("Content/Texture/FX/light_mask2.png", PixelFormat::RGBA4444);
    light->setScale(2.2f);
    light->setBlendFunc(BLEND_ERASE);

    m_lightMask = RenderTexture::create(MAP_SIZE, MAP_SIZE);
    m_lightMask->setPosition(MAP_CENTER);
    m_lightMask->beginWithClear({0, 0, 0, 0.5f});
    // Level 10 has no spot on the wheel, so the count is cut to 9 to stay within the rotations.
    for (const float rotation : std::span(MAP_SNAP_ROTATIONS).first(std::min(m_unlockedCount, LEVELS_ON_WHEEL))) {
        // A level's spot lies its rotation past the top, which is at 90 degrees. Level 1 is at 205
        // + 90 = 295, about (660, 195) on the wheel, and turning the wheel by 205 brings it up.
        light->setPosition(MAP_CENTER + Point::fromAngle(toRadians(rotation + 90)) * LEVEL_SPOT_DISTANCE);
        light->visit();
    }
    m_lightMask->end();
    // As a child of the wheel the mask turns with it, and the cleared spots stay on their levels.
    m_map->addChild(m_lightMask);
}

void WorldMap::addArrow()
{
    constexpr char PICTURE[] = "MainMenu/arrow_v2.png";
    MenuItem* arrow = ui::imageButton(PICTURE, PICTURE, ui::pressing(this, &WorldMap::level10Call));
    arrow->setRotation(180);
    arrow->setScale(ui::ScreenScale{0.5f, 0.5f, 1}.forThisScreen());
    arrow->runAction(ui::bob(winSize().at(0, -0.03f)));

    // The menu carries the place and the arrow its own half turn. show10 can so move and turn the
    // menu without touching the bobbing arrow.
    m_arrowMenu = Menu::create({arrow});
    m_arrowMenu->setPosition(winSize().at(ARROW_PLACE.x, ARROW_PLACE.y));
    addChild(m_arrowMenu, MENU_Z);
}

void WorldMap::addCaptions()
{
    const float scale = ui::UI_SCALE.forThisScreen();
    m_levelLabel = ui::label("l e v e l   1");
    // The label pulses while the item around it holds the screen's scale, so neither overwrites
    // the other.
    m_levelLabel->runAction(ui::pulse(1.1f, 1));
    m_levelItem = MenuItemLabel::create(m_levelLabel, ui::pressing(this, &WorldMap::onPressContinue));
    m_levelItem->setPosition(winSize().at(0, -0.35f));
    m_levelItem->setScale(scale);

    m_level10Item = ui::caption("l e v e l   1 0", {0.3f, -0.42f}, scale, ui::pressing(this, &WorldMap::enterLevel10));
    m_level10Item->getLabel()->runAction(ui::pulse(1.1f, 1));
    m_backItem = ui::caption(" b a c k ", {-0.4f, 0.4f}, 0.8f * scale, ui::pressing(this, &WorldMap::onPressBack));
    m_mainMenuItem =
        ui::caption("m a i n   m e n u", {0.33f, 0.4f}, 0.8f * scale, ui::pressing(this, &WorldMap::onPressMenu));

    // One menu for all four, so that levelStartCallback can switch them off together while the
    // info window is open.
    m_captionMenu = CustomMenu::create({m_level10Item, m_backItem, m_mainMenuItem, m_levelItem});
    addChild(m_captionMenu, MENU_Z);
}

void WorldMap::addWindows()
{
    m_levelWindow = LevelInfoWindow::create();
    m_levelWindow->createLevelMapMenuWithDelegate(this);
    m_levelWindow->fitToScreen();
    addChild(m_levelWindow, MENU_Z);

    // Both windows report to this screen, and the question lies above the level window that asks
    // it.
    m_confirmWindow = ConfirmWindow::create();
    m_confirmWindow->createConfirmWindowWithPrompt(ConfirmPrompt::Restart, ConfirmButtonStyle::Standard, this);
    m_confirmWindow->fitToScreen();
    addChild(m_confirmWindow, CONFIRM_Z);
}

void WorldMap::addVeils()
{
    // Starts clear and stays in place for changeView to darken and clear again.
    m_fade = ColorLayer::create({0, 0, 0, 0});
    addChild(m_fade, FADE_Z);

    // This one lies just above the background and below captions and windows, so the backdrop
    // comes out of black over six seconds while they can already be used.
    ColorLayer* cover = ColorLayer::create({0, 0, 0, OPAQUE});
    cover->runAction(act::fadeTo(6, 0));
    addChild(cover, COVER_Z);
}

} // namespace kivo
