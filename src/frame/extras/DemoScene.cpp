/*
 * Builds one still screen from a centred picture, a caption and a close button in a corner, whose
 * press ends the scene through the Director. Positions derive from the layer's size, which init
 * reads after it has set the resolution.
 */
#include "frame/extras/DemoScene.h"

#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "frame/Constants.h"
#include "frame/ResourceUtil.h"

namespace kivo {
namespace {

constexpr float MARGIN = 20;

Node* makeCloseMenu(Point position)
{
    const std::string picture = ResourceUtil::getFile(YELLOW_BUTTON_FILE_NAME);
    MenuItem* button = MenuItemImage::create(picture, picture, [](MenuItem*) { Director::shared().endScene(); });
    button->setPosition(position);
    Menu* menu = Menu::create({button});
    // With the menu at the origin, the button's position counts from the layer's own corner.
    menu->setPosition({});
    return menu;
}

} // namespace

bool DemoScene::init()
{
    ResourceUtil::setResolution(*this);
    const Size canvas = getContentSize();

    Sprite* picture = Sprite::create(ResourceUtil::getFile(LEVELEXIT_OUTER_IMAGE_NAME));
    picture->setPosition(canvas.center());
    addChild(picture);

    Label* caption = Label::create("k i v o", ResourceUtil::getFile(KIVO_FONT));
    caption->setPosition({canvas.width / 2, canvas.height - caption->getContentSize().height});
    addChild(caption);

    addChild(makeCloseMenu({canvas.width - MARGIN, MARGIN}));
    return true;
}

} // namespace kivo
