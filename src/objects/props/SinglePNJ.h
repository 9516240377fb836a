#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"
#include "leveldata/records/PNJData.h"
#include "objects/props/CreatureFigure.h"

namespace kivo {

/// A friendly creature of the scenery, perhaps with a speech bubble that stands for a tutorial.
class SinglePNJ final : public NodePauseResume {
public:
    /// How near the hero is meant to be for a bubble to come, and how far for it to go.
    static constexpr float PNJ_MINIMUM_DISTANCE_BUBBLE_APPEAR = 70;
    static constexpr float PNJ_MINIMUM_DISTANCE_BUBBLE_DISSAPPEAR = 105;

    static SinglePNJ* create(PNJData* data) { return make<SinglePNJ>(&SinglePNJ::initWithGameData, data); }

    bool initWithGameData(PNJData* data);

    void setPNJSpriteColor(Color3 color) { m_figure->setTint(color); }
    /// Hides the picture in a way that culling does not undo.
    void setSpriteVisible(bool visible) { m_figure->setVisible(visible); }
    bool isSpriteVisible() const { return m_figure->isVisible(); }

    /// Gives the creature a bubble, which starts transparent.
    void setSpriteDialogTexture(const std::string& image);
    void setSpriteDialogPosition(Point position);
    void showDialog() { fadeDialog(true); }
    void hideDialog() { fadeDialog(false); }
    /// `point` is in the level.
    bool isPointCollidingWithDialogWithTutorial(Point point);

    int getTutorialIndex() const { return m_tutorialIndex; }
    /// A negative index is ignored.
    void setTutorialIndex(int index);
    PNJData* getPnjData() const { return m_pnjData; }
    void setPnjData(Ref<PNJData> data) { m_pnjData = std::move(data); }
    /// Only remembered; `setPNJSpriteColor` does the tinting.
    Color3 getPnjColor() const { return m_pnjColor; }
    void setPnjColor(Color3 color) { m_pnjColor = color; }
    Sprite* getSpriteDialog() const { return m_spriteDialog; }
    void setSpriteDialog(Ref<Sprite> bubble) { m_spriteDialog = std::move(bubble); }
    bool getIsShowingDialog() const { return m_isShowingDialog; }
    void setIsShowingDialog(bool showing) { m_isShowingDialog = showing; }
    bool getHasDialog() const { return m_hasDialog; }
    void setHasDialog(bool has) { m_hasDialog = has; }
    bool getHasTutorial() const { return m_hasTutorial; }
    void setHasTutorial(bool has) { m_hasTutorial = has; }

private:
    void fadeDialog(bool showing);

    Ref<PNJData> m_pnjData;
    Color3 m_pnjColor;
    Ref<CreatureFigure> m_figure;
    Ref<Sprite> m_spriteDialog;
    int m_tutorialIndex = 0;
    bool m_isShowingDialog = false;
    bool m_hasDialog = false;
    bool m_hasTutorial = false;
};

} // namespace kivo
