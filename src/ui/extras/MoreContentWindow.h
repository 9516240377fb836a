#pragma once

#include "engine/core/Ref.h"
#include "ui/windows/WindowDelegate.h"

namespace kivo {

/// An offer of more to play, after a single pass of the credits. On this platform there is nothing to show.
class MoreContentWindow final : public Object, public MoreContentDelagate, public WindowDelegate {
public:
    /// The window lives to the end of the frame.
    static MoreContentWindow* showWithDelegate(MoreContentDelagate* delegate)
    {
        auto* window = make<MoreContentWindow>();
        window->setDelegate(delegate);
        window->showWindow();
        return window;
    }

    void showWindow() {}
    void didCloseWindow() override {}

    MoreContentDelagate* getDelegate() const { return m_delegate; }
    void setDelegate(MoreContentDelagate* delegate) { m_delegate = delegate; }

private:
    Weak<MoreContentDelagate> m_delegate;
};

} // namespace kivo
