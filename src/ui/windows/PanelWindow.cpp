/*
 * Supplies the panel, the row of buttons and the conversion from panel fractions to positions that
 * the other windows build on. addPanel comes first, since onPanel uses the size it records, and
 * addMenu must precede show and hide, which use m_menu unchecked. Windows start hidden with their
 * buttons off.
 */
#include "ui/windows/PanelWindow.h"

#include "engine/Director.h"
#include "ui/Layout.h"

namespace kivo {

void PanelWindow::show()
{
    m_menu->setTouchEnabled(true);
    setVisible(true);
}

void PanelWindow::hide()
{
    m_menu->setTouchEnabled(false);
    setVisible(false);
}

void PanelWindow::fitToScreen()
{
    const Size panel = m_background->getContentSize();
    // Width and height scale separately, so the panel may stretch: one 500 wide on a screen of
    // 1000 gets 0.75 * 1000 / 500 = 1.5.
    setScaleXY(0.75f * winSize().width / panel.width, 0.9f * winSize().height / panel.height);
    setPosition(winSize().center());
}

void PanelWindow::addPanel()
{
    m_background = ui::picture("new_bg_ui_hd.png");
    m_bgSize = m_background->boundingBox().size;
    addChild(m_background);
    setVisible(false);
}

void PanelWindow::addMenu(std::initializer_list<MenuItem*> items, int zOrder)
{
    m_menu = add(CustomMenu::create(items), {}, zOrder);
    m_menu->setTouchEnabled(false);
}

Point PanelWindow::onPanel(Point place) const
{
    return m_bgSize.at(place.x, place.y);
}

MenuItem* PanelWindow::createButton(Point place, MenuItem::Callback callback) const
{
    MenuItem* button = ui::imageButton("new_btn_baseUp_hd.png", "new_btn_baseDown_hd.png", std::move(callback));
    button->setPosition(onPanel(place));
    return button;
}

} // namespace kivo
