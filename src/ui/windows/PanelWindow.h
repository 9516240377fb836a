#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"
#include "ui/CustomMenu.h"

namespace kivo {

/// Base of the windows that stand on the panel picture, whose centre is their origin. An owner builds its window
/// once, hidden, and shows it on demand.
class PanelWindow : public NodePauseResume {
public:
    virtual void show();
    void hide();

    /// Centres the window on the screen, with its panel covering three quarters of the width and 0.9 of the height.
    void fitToScreen();

    Sprite* getSpriteBackground() const { return m_background; }
    void setSpriteBackground(Sprite* background) { m_background = background; }
    CustomMenu* getMenu() const { return m_menu; }
    void setMenu(CustomMenu* menu) { m_menu = menu; }
    /// The panel's size as it was made, which places on it are fractions of.
    float getBgWidth() const { return m_bgSize.width; }
    void setBgWidth(float width) { m_bgSize.width = width; }
    float getBgHeight() const { return m_bgSize.height; }
    void setBgHeight(float height) { m_bgSize.height = height; }

protected:
    /// Comes first in a build, and leaves the window hidden.
    void addPanel();
    void addMenu(std::initializer_list<MenuItem*> items, int zOrder = 0);

    /// Places are given in fractions of the panel, from its centre.
    Point onPanel(Point place) const;
    template <class T>
    T* add(T* node, Point place, int zOrder = 0)
    {
        node->setPosition(onPanel(place));
        addChild(node, zOrder);
        return node;
    }
    /// A blank button; what it does is said by a picture laid over it.
    MenuItem* createButton(Point place, MenuItem::Callback callback) const;

private:
    Ref<Sprite> m_background;
    Ref<CustomMenu> m_menu;
    Size m_bgSize;
};

} // namespace kivo
