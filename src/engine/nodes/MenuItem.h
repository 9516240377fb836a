#pragma once

#include "engine/nodes/Sprite.h"

namespace kivo {

/// A button of a menu, anchored at its centre; its content is the area that can be pressed.
class MenuItem : public Node, public Tintable {
public:
    /// May be empty.
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isSelected() const { return m_selected; }

    /// A finger came onto the item, or left it.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    virtual void activate();

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// A button with a picture for each state; it has the size of the normal one.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 Callback callback = {});
    static MenuItemImage* createWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback = {});

    /// Where `selected` or `disabled` is null, the normal picture shows.
    bool initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

    Sprite* getNormalImage() const { return m_normal; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void setColor(Color3 color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void refreshPictures();

    Ref<Sprite> m_normal;
    Ref<Sprite> m_pressed;
    Ref<Sprite> m_disabled;
};

/// A button that shows any node, usually a label, and takes its size.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback callback = {});

    bool initWithLabel(Node* label, Callback callback);

    Node* getLabel() const { return m_label; }

    void setColor(Color3 color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    Ref<Node> m_label;
};

} // namespace kivo
