/*
 * Lets one finger press the items of a menu. A touch is claimed only if it lands on an item; the
 * selection then follows the finger, and lifting it activates the item still selected under it.
 * Tracking lasts until the touch ends or is cancelled, even while the finger is off every item and
 * nothing is selected.
 */
#include "engine/nodes/Menu.h"

#include "engine/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace kivo {

bool Menu::initWithItems(const std::vector<MenuItem*>& items)
{
    // A layer's position is its lower-left corner, so items at {0, 0} sit at the window's centre.
    setPosition(winSize().center());
    setTouchEnabled(true);
    for (MenuItem* item : items)
        addChild(item);
    return true;
}

void Menu::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().addTargetedListener(*this, TOUCH_PRIORITY, true);
}

bool Menu::touchBegan(Touch& touch)
{
    if (m_tracking || !isShown())
        return false;
    select(itemAt(touch.getLocation()));
    m_tracking = m_selected != nullptr;
    return m_tracking;
}

void Menu::touchMoved(Touch& touch)
{
    select(itemAt(touch.getLocation()));
}

void Menu::touchEnded(Touch& touch)
{
    // Another finger may have hidden the menu meanwhile.
    const Ref<MenuItem> item = isShown() && itemAt(touch.getLocation()) == m_selected ? m_selected.get() : nullptr;
    // Lets go before the callback runs, so that it finds the item released and the menu ready for
    // a new touch.
    stopTracking();
    if (item)
        item->activate();
}

void Menu::touchCancelled(Touch& /*touch*/)
{
    stopTracking();
}

MenuItem* Menu::itemAt(Point location) const
{
    // Goes in order of adding, not of drawing: where items overlap, the first added wins.
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() &&
            Rect{{}, item->getContentSize()}.contains(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

bool Menu::isShown() const
{
    // Hiding a node leaves its descendants' own flags alone, so the whole chain has to be checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

void Menu::select(MenuItem* item)
{
    if (item == m_selected)
        return;
    if (m_selected)
        m_selected->unselected();
    m_selected = item;
    if (item)
        item->selected();
}

void Menu::stopTracking()
{
    select(nullptr);
    m_tracking = false;
}

} // namespace kivo
