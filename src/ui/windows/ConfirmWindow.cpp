/*
 * Builds a yes-or-no window and passes the answer on to its owner. The owner is stored before the
 * question is built, because the restart text depends on who asks. Neither answer hides the window
 * here; that is left to the owner, as WorldMap does in its handlers.
 */
#include "ui/windows/ConfirmWindow.h"

#include "engine/Director.h"
#include "ui/Layout.h"
#include "ui/screens/MainMenu.h"

namespace kivo {

void ConfirmWindow::createConfirmWindowWithPrompt(ConfirmPrompt prompt, ConfirmButtonStyle /*style*/,
                                                  WindowDelegate* owner)
{
    m_delegate = owner;
    addPanel();
    addQuestion(prompt);
    addMenu({createAnswer("buttontext_yes.png", {-0.4f, -0.4f}, {-0.14f, -0.25f},
                          ui::pressing(this, &ConfirmWindow::onConfirmPressOk)),
             createAnswer("buttontext_no.png", {-0.4f, -0.49f}, {0.11f, -0.25f},
                          ui::pressing(this, &ConfirmWindow::onConfirmPressCancel))});
}

void ConfirmWindow::addQuestion(ConfirmPrompt prompt)
{
    // Every prompt other than Return gets the restart title and text below.
    if (prompt == ConfirmPrompt::Return)
        return add(ui::picture("returntext.png"), {})->setScale(0.5f);

    Sprite* title = add(ui::picture("t_restart.png"), {0, 0.25f});
    // Replaces the x that add gave: 4.8 points on a window 480 wide.
    title->setPositionX(winSize().width * 0.01f);
    title->setScale(0.56f);
    // Without an owner the cast gives null, and the general text is used.
    if (dynamic_cast<MainMenu*>(m_delegate.get()))
        add(ui::picture("restarttextMainMenu.png"), {})->setScale(1.05f);
    else
        add(ui::picture("restarttext.png"), {})->setScale(0.5f);
}

MenuItem* ConfirmWindow::createAnswer(const char* caption, Point captionAnchor, Point place,
                                      MenuItem::Callback callback) const
{
    MenuItem* button = ui::imageButton("btn_baseUp.png", "btn_baseDown.png", std::move(callback));
    Sprite* word = ui::picture(caption);
    // A negative anchor pushes the word right and up from the button's origin: at -0.4, a word 100
    // wide starts 40 in.
    word->setAnchorPoint(captionAnchor);
    button->addChild(word);
    button->setPosition(onPanel(place));
    // The word is a child, so it is halved along with the button.
    button->setScale(0.5f);
    return button;
}

void ConfirmWindow::onConfirmPressOk()
{
    // With no owner, an answer does nothing.
    if (m_delegate)
        m_delegate->onConfirmPressOk();
}

void ConfirmWindow::onConfirmPressCancel()
{
    if (m_delegate)
        m_delegate->onConfirmPressCancel();
}

} // namespace kivo
