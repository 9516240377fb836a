#pragma once

#include "engine/nodes/Label.h"
#include "ui/windows/PanelWindow.h"
#include "ui/windows/WindowDelegate.h"

#include <array>

namespace kivo {

class ConfirmWindow;
class OptionsWindow;

/// A level's firefly and flower counts with three sets of buttons: the world map's level menu, or the pause menu,
/// which turns into the level-complete menu.
class LevelInfoWindow final : public PanelWindow,
                              public LevelMapMenuDelegate,
                              public LevelPauseMenuDelegate,
                              public OptionMenuDelegate {
public:
    static LevelInfoWindow* create() { return make<LevelInfoWindow>(); }

    ~LevelInfoWindow() override;

    /// "01:02:05"
    static std::string timeText(int seconds);

    // Building: call one of the last two, once.

    void createBaseInfoWindowWithTitle(const std::string& title, WindowDelegate* owner);
    void createLevelMapMenuWithDelegate(LevelMapMenuDelegate* owner);
    /// The scales are those of the options window within this one. The registry must know the level scene.
    void createLevelPauseMenuWithDelegate(LevelPauseMenuDelegate* owner, float optionsScaleX, float optionsScaleY);

    // Filling and showing

    void updateForLevel(int level);
    void setFireflyLabelsWithCurrentCount(int current, int maximum);
    void setFlowerLabelsWithCurrentCount(int current, int maximum);
    void setBestTimeLabelWithTime(int seconds);
    void setTitle(const std::string& title) { m_title->setString(title); }
    /// The pictures of the pause layout.
    void setTempSpriteVisible(bool visible);
    void set_TouchEnabled(bool enabled);
    void setResetEnabled(bool enabled);

    void show() override;
    void showLevelCompleteMenuWithLivesLost(int livesLost, float seconds);

    // Buttons, and the answers of the windows that they open

    void levelInfoWindowWillHide() override;
    void onPressPlay() override;
    void onPressReset() override;
    void onPressReturnToWorldMapWillConfirm() { ask(Question::Quit); }
    void onPressPauseReset() { ask(Question::Reset); }
    void onPressOptions();
    void onPressReplay() override;
    void onPressReturnToWorldMap() override;
    void onConfirmPressOk() override;
    void onConfirmPressCancel() override;
    void optionsWindowWillHide() override { setButtonsEnabled(true); }
    void dummy() {}

private:
    enum class Question { Quit, Reset };

    /// "current / maximum"
    struct Tally {
        Ref<Label> current;
        Ref<Label> maximum;
    };
    /// A number's right edge, in fractions of the panel, when it has one, two or three characters.
    using RightEdges = std::array<float, 3>;

    Tally addTally(const char* icon, float iconY, float textY);
    void addBestTime();
    void addPauseButtons();
    void addSettingsButton();
    void addCompleteLayout();
    ConfirmWindow* addConfirmation(Question question, int zOrder);

    void setNumber(Label& label, int number, const RightEdges& edges) const;
    void setCompleteLayout(bool complete);
    void setButtonsEnabled(bool enabled);
    void ask(Question question);
    ConfirmWindow& confirmation() const { return m_question == Question::Quit ? *m_confirmReturn : *m_confirmReset; }

    template <class Owner>
    void tellOwner(void (Owner::*choice)()) const
    {
        if (auto* owner = dynamic_cast<Owner*>(m_delegate.get()))
            (owner->*choice)();
    }

    Weak<WindowDelegate> m_delegate;
    bool m_onWorldMap = false;
    Ref<Label> m_title;
    Tally m_flowers;
    Tally m_fireflies;

    // On the world map
    Ref<Label> m_levelNumber;
    Ref<Label> m_bestTime;
    std::array<Ref<Sprite>, 2> m_bestTimeLines;
    Ref<MenuItem> m_resetItem;
    Ref<Sprite> m_resetIcon;

    // In a level
    std::vector<Ref<Sprite>> m_pauseSprites;
    /// A child of the level scene, so that it stays in the screen's corner.
    Ref<CustomMenu> m_settingsMenu;
    Ref<OptionsWindow> m_options;
    Ref<ConfirmWindow> m_confirmReturn;
    Ref<ConfirmWindow> m_confirmReset;
    Question m_question = Question::Quit;

    // At a level's end
    Ref<CustomMenu> m_completeMenu;
    Ref<Label> m_livesLost;
    Ref<Label> m_timeTaken;
    Ref<Label> m_replayLabel;
    bool m_replayResets = false;
};

} // namespace kivo
