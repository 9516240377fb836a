/*
 * A menu label that also stores three touch scales, each raised to at least 1 by its setter.
 */
#pragma once

#include "engine/nodes/MenuItem.h"

#include <algorithm>

namespace kivo {

/// A caption that can be pressed. Its touch scales, never below 1, are for `CustomMenu::itemForTouch`.
class CustomMenuItemLabel final : public MenuItemLabel {
public:
    static CustomMenuItemLabel* create(Node* label, Callback callback)
    {
        return make<CustomMenuItemLabel>(&CustomMenuItemLabel::initWithLabel, label, std::move(callback));
    }

    float getTouchScale() const { return m_touchScale; }
    // A scale of 0.5 is stored as 1. The three scales are independent: setting this one leaves
    // those of the X and Y axes as they are.
    void setTouchScale(float scale) { m_touchScale = std::max(scale, 1.0f); }
    float getTouchScaleX() const { return m_touchScaleX; }
    void setTouchScaleX(float scale) { m_touchScaleX = std::max(scale, 1.0f); }
    float getTouchScaleY() const { return m_touchScaleY; }
    void setTouchScaleY(float scale) { m_touchScaleY = std::max(scale, 1.0f); }

private:
    float m_touchScale = 1;
    float m_touchScaleX = 1;
    float m_touchScaleY = 1;
};

} // namespace kivo
