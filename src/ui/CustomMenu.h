#pragma once

#include "engine/nodes/Menu.h"

namespace kivo {

/// The menu of the screens and windows.
class CustomMenu final : public Menu {
public:
    /// The list ends at its first null.
    static CustomMenu* create(std::initializer_list<MenuItem*> items) { return createWithItems(items); }
    static CustomMenu* createWithItems(std::span<MenuItem* const> items);
    static CustomMenu* createWithArray(const std::vector<MenuItem*>& items);

    /// A hit test that shifts each caption's area by its touch scale. Real touches go by the menu's plain test.
    MenuItem* itemForTouch(const Touch& touch) const;
};

} // namespace kivo
