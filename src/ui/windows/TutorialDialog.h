#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayerPauseResume.h"

namespace kivo {

class ButtonControls;

/// The areas of a level that start a tutorial when the hero enters them, and a tutorial of full pages turned by taps.
/// No level has pages. An owner that gives it some adds the page sprites and the tap label as its children, pauses
/// the game, and marks the dialog as showing and tappable.
class TutorialDialog final : public LayerPauseResume {
public:
    static constexpr int NONE = -1;

    /// The texts of each page.
    using Pages = std::vector<std::vector<std::string>>;

    static TutorialDialog* create() { return make<TutorialDialog>(); }

    void createTutorialWindowForLevel(int level);

    bool hasTutorials() const { return !m_pages.empty(); }
    /// The first trigger area that holds this point of the level, or NONE.
    int indexForTutorialThatCollidesWithPoint(Point point) const;
    void showTutorialWithIndex(int /*index*/) {}

    void makeTappable() { m_tappable = true; }
    /// Ignores taps for a second.
    void resetTappable();
    void touchesBegan(TouchSet touches) override;
    void onTutorialDialogClose();

    ButtonControls* getButtonControls() const { return m_controls; }
    void setButtonControls(ButtonControls* controls);
    const Pages& getTutorials() const { return m_pages; }
    void setTutorails(Pages pages) { m_pages = std::move(pages); }
    const std::vector<Ref<Sprite>>& getcurrentSprites() const { return m_pageSprites; }
    void setcurrentSprites(std::vector<Ref<Sprite>> sprites) { m_pageSprites = std::move(sprites); }
    bool getbIsShowing() const { return m_showing; }
    void setbIsShowing(bool showing) { m_showing = showing; }
    Label* getTapLabel() const { return m_tapLabel; }
    void setTapLabel(Label* label) { m_tapLabel = label; }
    int getCurrentIndex() const { return m_pageIndex; }
    void setCurrentIndex(int page) { m_pageIndex = page; }
    int getCurrentTutorialIndex() const { return m_tutorialIndex; }
    void setCurrentTutorialIndex(int tutorial) { m_tutorialIndex = tutorial; }
    /// In the level's game points.
    const std::vector<Rect>& getTutorialRects() const { return m_triggers; }
    void setTutorialRects(std::vector<Rect> rects) { m_triggers = std::move(rects); }
    /// Whatever stands behind the pages; it goes with them.
    void setBackdrop(Node* backdrop) { m_backdrop = backdrop; }

private:
    static void crossFade(Sprite& from, Sprite& to);
    void removePages();
    void handBackToGame();

    Pages m_pages;
    std::vector<Ref<Sprite>> m_pageSprites;
    std::vector<Rect> m_triggers;
    Ref<Label> m_tapLabel;
    Ref<Node> m_backdrop;
    Weak<ButtonControls> m_controls;
    int m_tutorialIndex = NONE;
    int m_pageIndex = NONE;
    bool m_showing = false;
    bool m_tappable = false;
};

} // namespace kivo
