#pragma once

#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItem.h"

namespace kivo {

/// A layer of buttons that follows one finger. It starts at the window's centre with touch on, and ignores touches
/// while it or an ancestor is hidden. It stays alive through a button's callback, even if that removes it.
class Menu : public Layer {
public:
    /// Ahead of ordinary layers.
    static constexpr int TOUCH_PRIORITY = -100;

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(&Menu::initWithItems, items); }

    bool init() override { return initWithItems({}); }
    bool initWithItems(const std::vector<MenuItem*>& items);

    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override;
    /// The first visible, enabled item under a point of the window.
    MenuItem* itemAt(Point location) const;

private:
    bool isShown() const;
    void select(MenuItem* item);
    void stopTracking();

    bool m_tracking = false;
    Weak<MenuItem> m_selected;
};

} // namespace kivo
