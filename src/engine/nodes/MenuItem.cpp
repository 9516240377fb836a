/*
 * Runs a button's callback and keeps its looks in step with its state. An image button owns a
 * sprite for each state and shows one of them: its setters let the base class store the new value
 * first, then refresh all the pictures from it. A label button has a single node and passes colour
 * and opacity on to it.
 */
#include "engine/nodes/MenuItem.h"

namespace kivo {

void MenuItem::activate()
{
    // A copy, since the callback may replace itself.
    if (const Callback callback = m_callback; callback && m_enabled)
        callback(this);
}

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath, Callback callback)
{
    return createWithSprites(Sprite::create(normalPath), Sprite::create(selectedPath), nullptr, std::move(callback));
}

MenuItemImage* MenuItemImage::createWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback)
{
    return make<MenuItemImage>(&MenuItemImage::initWithSprites, normal, selected, disabled, std::move(callback));
}

bool MenuItemImage::initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback)
{
    // Refuses before anything has changed, since the normal picture also gives the size and fills
    // in for the others.
    if (!normal)
        return false;
    m_normal = normal;
    m_pressed = selected ? selected : normal;
    m_disabled = disabled ? disabled : normal;
    // One sprite may fill several roles. Adding it again takes it out and puts it back, so it is
    // still a child only once.
    for (Sprite* picture : {m_normal, m_pressed, m_disabled}) {
        // With a zero anchor the picture's lower-left corner meets that of the button, so picture
        // and pressable area line up.
        picture->setAnchorPoint({});
        addChild(picture);
    }
    setContentSize(normal->getContentSize());
    setCallback(std::move(callback));
    refreshPictures();
    return true;
}

void MenuItemImage::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    refreshPictures();
}

void MenuItemImage::selected()
{
    MenuItem::selected();
    refreshPictures();
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    refreshPictures();
}

void MenuItemImage::setColor(Color3 color)
{
    MenuItem::setColor(color);
    refreshPictures();
}

void MenuItemImage::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    refreshPictures();
}

void MenuItemImage::refreshPictures()
{
    // The setters may be called before there are any pictures.
    if (!m_normal)
        return;
    // Disabled wins over selected.
    const Sprite* shown = !isEnabled() ? m_disabled : isSelected() ? m_pressed : m_normal;
    for (Sprite* picture : {m_normal, m_pressed, m_disabled}) {
        // Compares sprites rather than roles, so a shared one gets the same answer on each pass.
        // If the normal picture also serves as the disabled one, it is shown both times.
        picture->setVisible(picture == shown);
        picture->setColor(getColor());
        picture->setOpacity(getOpacity());
    }
}

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback)
{
    return make<MenuItemLabel>(&MenuItemLabel::initWithLabel, label, std::move(callback));
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback)
{
    if (!label)
        return false;
    m_label = label;
    label->setAnchorPoint({});
    addChild(label);
    // The size is taken once; a label whose text changes later does not resize the button.
    setContentSize(label->getContentSize());
    setCallback(std::move(callback));
    return true;
}

void MenuItemLabel::setColor(Color3 color)
{
    MenuItem::setColor(color);
    // A label that cannot be tinted keeps its looks, though the button still remembers the colour.
    if (auto* label = dynamic_cast<Tintable*>(m_label.get()))
        label->setColor(color);
}

void MenuItemLabel::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    if (auto* label = dynamic_cast<Tintable*>(m_label.get()))
        label->setOpacity(opacity);
}

} // namespace kivo
