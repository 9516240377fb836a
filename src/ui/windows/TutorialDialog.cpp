/*
 * Holds the trigger areas of a level, and turns tutorial pages by taps until the game gets control
 * back. A tap counts only while the dialog is showing and tappable; it fades to the next page and
 * locks taps again, or closes the dialog after the last page. Closing takes the nodes away, resets
 * the state and then resumes the game, except on one level, where that is left to a flower's
 * camera move.
 */
#include "ui/windows/TutorialDialog.h"

#include "engine/actions/Actions.h"
#include "frame/GameManager.h"
#include "frame/SpriteManager.h"
#include "objects/flowers/GiantFlower.h"
#include "scene/input/ButtonControls.h"

#include <algorithm>

namespace kivo {

namespace {

constexpr int THROWING_LEVEL = 5;
constexpr Rect THROWING_AREA{Point{-30.487f, -24.4145f} * LEVELSCALEFACTOR, Size{50, 60} * LEVELSCALEFACTOR};
constexpr int GIANT_FLOWER_LEVEL = 7;

} // namespace

void TutorialDialog::createTutorialWindowForLevel(int level)
{
    m_pages.clear();
    m_pageIndex = m_tutorialIndex = NONE;
    m_tappable = false;
    m_triggers.clear();
    if (level == THROWING_LEVEL)
        m_triggers.push_back(THROWING_AREA);
}

int TutorialDialog::indexForTutorialThatCollidesWithPoint(Point point) const
{
    const auto found = std::ranges::find_if(m_triggers, [point](const Rect& area) { return area.contains(point); });
    return found == m_triggers.end() ? NONE : static_cast<int>(found - m_triggers.begin());
}

void TutorialDialog::setButtonControls(ButtonControls* controls)
{
    m_controls = controls;
}

void TutorialDialog::resetTappable()
{
    m_tappable = false;
    runAction(act::sequence({act::delay(1), act::call([this] { makeTappable(); })}));
}

void TutorialDialog::touchesBegan(TouchSet /*touches*/)
{
    if (!m_showing || !m_tappable)
        return;
    // NONE (-1) counts as page 0, which is already in view: the first tap leads to page 1, and
    // with a single page it closes the dialog.
    const auto next = static_cast<std::size_t>(std::max(m_pageIndex, 0)) + 1;
    if (next >= m_pageSprites.size())
        return onTutorialDialogClose();

    m_pageIndex = static_cast<int>(next);
    // Hidden on the last page: of three pages, the label still shows on page 1 (2 < 3) but not on
    // page 2.
    if (m_tapLabel)
        m_tapLabel->setVisible(next + 1 < m_pageSprites.size());
    crossFade(*m_pageSprites[next - 1], *m_pageSprites[next]);
    resetTappable();
}

void TutorialDialog::crossFade(Sprite& from, Sprite& to)
{
    // Taken before `to` gets the higher order, since afterwards both reads could give the same
    // value.
    const int lower = std::min(from.getZOrder(), to.getZOrder());
    to.setZOrder(std::max(from.getZOrder(), to.getZOrder()));
    from.setZOrder(lower);

    from.stopAllActions();
    from.setOpacity(OPAQUE);
    from.runAction(act::fadeTo(0.8f, 0));
    to.stopAllActions();
    to.setOpacity(100);
    to.runAction(act::fadeTo(0.4f, OPAQUE));
}

void TutorialDialog::onTutorialDialogClose()
{
    removePages();
    m_pageIndex = m_tutorialIndex = NONE;
    m_showing = false;
    setTouchEnabled(false);
    handBackToGame();
}

void TutorialDialog::removePages()
{
    // The member is emptied before the loop, while the temporary keeps its references to the pages
    // until the loop ends.
    for (Sprite* page : std::exchange(m_pageSprites, {}))
        page->removeFromParent();
    if (m_backdrop)
        m_backdrop->removeFromParent();
    if (m_tapLabel)
        m_tapLabel->removeFromParent();
}

void TutorialDialog::handBackToGame()
{
    SpriteManager& registry = *SpriteManager::sharedInstance();
    if (registry.getLevelNum() != GIANT_FLOWER_LEVEL) {
        GameManager::sharedManager()->resumeGame();
        if (m_controls)
            m_controls->enableAllControls(true);
        return;
    }

    // There the camera's way back to the hero resumes the game.
    auto* flower = registry.first<GiantFlower>(GIANT_FLOWER_KEY);
    if (flower && !flower->getBIsFirstSeqTutorialDone()) {
        flower->returnCameraToKivo();
        flower->setBIsFirstSeqTutorialDone(true);
    }
}

} // namespace kivo
