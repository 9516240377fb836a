#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/CustomMenu.h"
#include "ui/windows/WindowDelegate.h"

namespace kivo {

/// The news of a release, offered once per installation. On this platform there is nothing to show.
class UpdatesWindow final : public Object, public WindowDelegate {
public:
    /// The window lives to the end of the frame.
    static UpdatesWindow* showWithDelegate(void* delegate)
    {
        auto* window = make<UpdatesWindow>();
        window->showWindowWithDelegate(delegate);
        return window;
    }

    void showWindowWithDelegate(void* delegate) { setDelegate(delegate); }
    void updatesWindowWillHide() {}

    void* getDelegate() const { return m_delegate; }
    void setDelegate(void* delegate) { m_delegate = delegate; }
    Sprite* getSpriteBackground() const { return m_background; }
    void setSpriteBackground(Sprite* background) { m_background = background; }
    CustomMenu* getMenu() const { return m_menu; }
    void setMenu(CustomMenu* menu) { m_menu = menu; }

private:
    void* m_delegate = nullptr;
    Ref<Sprite> m_background;
    Ref<CustomMenu> m_menu;
};

} // namespace kivo
