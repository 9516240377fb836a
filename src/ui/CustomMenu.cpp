/*
 * Builds a menu from a list of items and offers a lookup of the item under a touch.
 */
#include "ui/CustomMenu.h"

#include "ui/CustomMenuItemLabel.h"

namespace kivo {

CustomMenu* CustomMenu::createWithItems(std::span<MenuItem* const> items)
{
    // {a, b, null, c} makes a menu of a and b.
    return createWithArray({items.begin(), std::find(items.begin(), items.end(), nullptr)});
}

CustomMenu* CustomMenu::createWithArray(const std::vector<MenuItem*>& items)
{
    return make<CustomMenu>(&CustomMenu::initWithItems, items);
}

// Returns the first match in child order, passing over hidden and disabled items, or null if none
// is hit.
MenuItem* CustomMenu::itemForTouch(const Touch& touch) const
{
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        // The area is in the item's own space, into which the touch is converted below.
        Rect area{{}, item->getContentSize()};
        if (const auto* caption = dynamic_cast<CustomMenuItemLabel*>(item))
            area.origin = -area.size.at(caption->getTouchScaleX() / 2, caption->getTouchScaleY() / 2);
        if (area.contains(item->convertToNodeSpace(touch.getLocation())))
            return item;
    }
    return nullptr;
}

} // namespace kivo
