/*
 * Small building blocks for the screens: they resolve resource names to files, turn window
 * fractions into points and put together endless actions. They keep no state of their own, but
 * read the window size and the device class at the time of the call, so what they return does not
 * follow a later change.
 */
#include "ui/Layout.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "frame/Constants.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "frame/audio/AudioManager.h"
#include "ui/CustomMenuItemLabel.h"

namespace kivo::ui {

float ScreenScale::forThisScreen() const
{
    constexpr float LARGE_SCREEN_WIDTH = 2000;
    // The width counts just for high definition. There, 2048 points choose `large`, and exactly
    // 2000 still choose `highDefinition`.
    if (!DeviceManager::sharedManager()->getBIsHD())
        return standard;
    return winSize().width > LARGE_SCREEN_WIDTH ? large : highDefinition;
}

Sprite* picture(const std::string& name)
{
    return Sprite::create(ResourceUtil::getFile(name));
}

Sprite* picture(const std::string& name, PixelFormat format)
{
    // The format is a default shared by the whole cache, so it is put back right after this load;
    // otherwise later pictures would load in it too.
    TextureCache::shared().setDefaultPixelFormat(format);
    Sprite* sprite = picture(name);
    TextureCache::shared().setDefaultPixelFormat(PixelFormat::RGBA8888);
    return sprite;
}

Label* label(const std::string& text)
{
    return Label::create(text, ResourceUtil::getFile(KIVO_FONT));
}

MenuItemImage* imageButton(const std::string& normal, const std::string& pressed, MenuItem::Callback callback)
{
    return MenuItemImage::create(ResourceUtil::getFile(normal), ResourceUtil::getFile(pressed), std::move(callback));
}

MenuItemLabel* caption(const std::string& text, Point place, float scale, MenuItem::Callback callback)
{
    MenuItemLabel* item = CustomMenuItemLabel::create(label(text), std::move(callback));
    // In a window of 1024 by 768, the place (0.5, 0.25) becomes (512, 192).
    item->setPosition(winSize().at(place.x, place.y));
    item->setScale(scale);
    return item;
}

void stretch(Node& node, Size size)
{
    // Replaces any earlier scale. The content size must not be zero on either axis, as it is the
    // divisor.
    node.setScaleXY(size.width / node.getContentSize().width, size.height / node.getContentSize().height);
}

Sprite* fillWindow(Sprite* sprite)
{
    stretch(*sprite, winSize());
    sprite->setPosition(winSize().center());
    return sprite;
}

ActionRef bob(Point offset)
{
    // The second move undoes the first, so the node doesn't drift over the rounds of 1.6 seconds.
    return act::repeatForever(act::sequence({act::moveBy(0.8f, offset), act::moveBy(0.8f, -offset)}));
}

ActionRef pulse(float first, float second)
{
    // These are absolute scales: the node's scale beforehand matters for the first half second
    // alone.
    return act::repeatForever(act::sequence({act::scaleTo(0.5f, first), act::scaleTo(0.5f, second)}));
}

Scene* sceneHolding(Node* layer)
{
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

void play(MenuSound sound)
{
    AudioManager::getInstance()->playSoundMenu(sound);
}

} // namespace kivo::ui
