#pragma once

#include "ui/windows/PanelWindow.h"
#include "ui/windows/WindowDelegate.h"

namespace kivo {

enum class ConfirmPrompt { Restart = 0, Return = 1 };
/// The pause window's quit question asks in its own style; so far both styles look the same.
enum class ConfirmButtonStyle { Quit = 0, Standard = 1 };

/// Asks yes or no and tells its owner the answer. It never hides itself.
class ConfirmWindow final : public PanelWindow, public WindowDelegate {
public:
    static ConfirmWindow* create() { return make<ConfirmWindow>(); }

    void createConfirmWindowWithPrompt(ConfirmPrompt prompt, ConfirmButtonStyle style, WindowDelegate* owner);

    WindowDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(WindowDelegate* owner) { m_delegate = owner; }

    void onConfirmPressOk() override;
    void onConfirmPressCancel() override;

private:
    void addQuestion(ConfirmPrompt prompt);
    MenuItem* createAnswer(const char* caption, Point captionAnchor, Point place, MenuItem::Callback callback) const;

    Weak<WindowDelegate> m_delegate;
};

} // namespace kivo
