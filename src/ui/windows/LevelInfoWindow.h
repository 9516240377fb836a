/*
 * Declares one window class that takes one of two forms, chosen by the builder that is called.
 * Both builders share a base with the panel, the title and the two counts, then add their own
 * buttons. After that, updateForLevel fills in the numbers and show opens the window. Button
 * presses travel to the owner through tellOwner, and the quit and reset questions of the pause
 * form come back through onConfirmPressOk and onConfirmPressCancel. m_onWorldMap, m_confirmState
 * and m_replayResets carry the state between these calls.
 */
#pragma once

#include "engine/nodes/Label.h"
#include "ui/CustomMenuItemLabel.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/PanelWindow.h"
#include "ui/windows/WindowDelegate.h"

#include <array>
#include <cstdint>

namespace kivo {

/// A level's firefly and flower counts with three sets of buttons: the world map's level menu, or the pause menu,
/// which turns into the level-complete menu.
class LevelInfoWindow final : public PanelWindow,
                              public LevelMapMenuDelegate,
                              public LevelPauseMenuDelegate,
                              public OptionMenuDelegate {
public:
    /// Which question is open.
    enum class ConfirmState : std::int32_t { Quit = 0, Reset = 1 };

    // The result is bare: a builder has to run before show, which uses the button menu without a
    // null check.
    static LevelInfoWindow* create() { return make<LevelInfoWindow>(); }

    ~LevelInfoWindow() override;

    /// "01:02:05"
    static std::string timeText(int seconds);

    // Building: call one of the last two, once.

    void createBaseInfoWindowWithTitle(const std::string& title, WindowDelegate* owner);
    // Also sets m_onWorldMap, which makes updateForLevel read the stored record of the level
    // instead of the active one.
    void createLevelMapMenuWithDelegate(LevelMapMenuDelegate* owner);
    /// The scales are those of the options window within this one. The registry must know the level scene.
    void createLevelPauseMenuWithDelegate(LevelPauseMenuDelegate* owner, float optionsScaleX, float optionsScaleY);

    // Filling and showing

    void updateForLevel(int level);
    // Both numbers are realigned by their length, so the labels must exist already.
    void setFireflyLabelsWithCurrentCount(int current, int maximum);
    void setFlowerLabelsWithCurrentCount(int current, int maximum);
    // A time of zero or less hides the best-time row.
    void setBestTimeLabelWithTime(int seconds);
    void setTitle(const std::string& title) { m_title->setString(title); }
    /// The pictures of the pause layout.
    void setTempSpriteVisible(bool visible);
    // Reaches the main row of buttons but not the settings or level-complete menus;
    // setButtonsEnabled covers those too.
    void set_TouchEnabled(bool enabled);
    // Works on the world map's reset button and does nothing in the pause form.
    void setResetEnabled(bool enabled);

    // Opens the pause or world map layout; the level-complete layout has its own method below.
    void show() override;
    // The fraction of a second is dropped before the time is written out.
    void showLevelCompleteMenuWithLivesLost(int livesLost, float seconds);

    // Buttons, and the answers of the windows that they open

    void levelInfoWindowWillHide() override;
    void onPressPlay() override;
    void onPressReset() override;
    // Leaves nothing yet: onPressReturnToWorldMap follows once the question is answered with yes.
    void onPressReturnToWorldMapWillConfirm() { ask(ConfirmState::Quit); }
    // Also reached from the level-complete menu, when onPressReplay finds m_replayResets set.
    void onPressPauseReset() { ask(ConfirmState::Reset); }
    void onPressOptions();
    void onPressReplay() override;
    // Called after a yes to the quit question, and directly by the "next level" button, which asks
    // nothing.
    void onPressReturnToWorldMap() override;
    void onConfirmPressOk() override;
    void onConfirmPressCancel() override;
    // The options window calls this after saving and after cancelling, and it undoes the block set
    // by onPressOptions.
    void optionsWindowWillHide() override { setButtonsEnabled(true); }
    void dummy() {}

    // Its parts. Those of the other use are null.

    CustomMenu* getSettingsMenu() const { return m_settingsMenu; }
    void setSettingsMenu(CustomMenu* menu) { m_settingsMenu = menu; }
    CustomMenu* getCompleteMenu() const { return m_completeMenu; }
    void setCompleteMenu(CustomMenu* menu) { m_completeMenu = menu; }
    Label* getLblTitle() const { return m_title; }
    void setLblTitle(Label* label) { m_title = label; }
    Label* getLivesLost() const { return m_livesLost; }
    void setLivesLost(Label* label) { m_livesLost = label; }
    Label* getTimeTaken() const { return m_timeTaken; }
    void setTimeTaken(Label* label) { m_timeTaken = label; }
    Label* getLblCompleteReplay() const { return m_replayLabel; }
    void setLblCompleteReplay(Label* label) { m_replayLabel = label; }
    CustomMenuItemLabel* getCompleteMenuContinue() const { return m_completeMenuContinue; }
    void setCompleteMenuContinue(CustomMenuItemLabel* item) { m_completeMenuContinue = item; }
    Label* getLblFlowerCurrent() const { return m_flowers.current; }
    void setLblFlowerCurrent(Label* label) { m_flowers.current = label; }
    Label* getLblFlowerMax() const { return m_flowers.maximum; }
    void setLblFlowerMax(Label* label) { m_flowers.maximum = label; }
    Label* getLblFireflyCurrent() const { return m_fireflies.current; }
    void setLblFireflyCurrent(Label* label) { m_fireflies.current = label; }
    Label* getLblFireflyMax() const { return m_fireflies.maximum; }
    void setLblFireflyMax(Label* label) { m_fireflies.maximum = label; }
    Label* getLblBestTime() const { return m_bestTime; }
    void setLblBestTime(Label* label) { m_bestTime = label; }
    Label* getLblFlowerSlash() const { return m_flowers.slash; }
    void setLblFlowerSlash(Label* label) { m_flowers.slash = label; }
    Label* getLblFireflySlash() const { return m_fireflies.slash; }
    void setLblFireflySlash(Label* label) { m_fireflies.slash = label; }
    ConfirmWindow* getConfirmReturnWindow() const { return m_confirmReturn; }
    void setConfirmReturnWindow(ConfirmWindow* window) { m_confirmReturn = window; }
    ConfirmWindow* getConfirmResetWindow() const { return m_confirmReset; }
    void setConfirmResetWindow(ConfirmWindow* window) { m_confirmReset = window; }
    OptionsWindow* getOptionsWindow() const { return m_options; }
    void setOptionsWindow(OptionsWindow* window) { m_options = window; }
    bool getBIsOnWorldMap() const { return m_onWorldMap; }
    // Changes where updateForLevel reads from, but builds no parts; switching it on without the
    // world map's labels would leave a null m_levelNumber to be used.
    void setBIsOnWorldMap(bool onWorldMap) { m_onWorldMap = onWorldMap; }
    WindowDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(WindowDelegate* owner) { m_delegate = owner; }
    ConfirmState getConfirmState() const { return m_confirmState; }
    void setConfirmState(ConfirmState state) { m_confirmState = state; }
    bool getBWillReplayDoReset() const { return m_replayResets; }
    // Lasts until the next updateForLevel inside a level, which works the flag out again.
    void setBWillReplayDoReset(bool resets) { m_replayResets = resets; }
    MenuItem* getResetItem() const { return m_resetItem; }
    void setResetItem(MenuItem* item) { m_resetItem = item; }
    Sprite* getResetIcon() const { return m_resetIcon; }
    void setResetIcon(Sprite* icon) { m_resetIcon = icon; }
    Sprite* getBestTimeLineUpper() const { return m_bestTimeLineUpper; }
    void setBestTimeLineUpper(Sprite* line) { m_bestTimeLineUpper = line; }
    Sprite* getBestTimeLineLower() const { return m_bestTimeLineLower; }
    void setBestTimeLineLower(Sprite* line) { m_bestTimeLineLower = line; }
    Sprite* getPauseResetIcon() const { return m_pauseResetIcon; }
    void setPauseResetIcon(Sprite* icon) { m_pauseResetIcon = icon; }
    Sprite* getPauseQuitIcon() const { return m_pauseQuitIcon; }
    void setPauseQuitIcon(Sprite* icon) { m_pauseQuitIcon = icon; }
    Sprite* getPauseContinueIcon() const { return m_pauseContinueIcon; }
    void setPauseContinueIcon(Sprite* icon) { m_pauseContinueIcon = icon; }
    Sprite* getPauseTitleSprite() const { return m_pauseTitleSprite; }
    void setPauseTitleSprite(Sprite* sprite) { m_pauseTitleSprite = sprite; }
    Sprite* getLevelTitleSprite() const { return m_levelTitleSprite; }
    void setLevelTitleSprite(Sprite* sprite) { m_levelTitleSprite = sprite; }
    Label* getLblLevelNumber() const { return m_levelNumber; }
    void setLblLevelNumber(Label* label) { m_levelNumber = label; }

private:
    /// "current / maximum"
    struct Tally {
        // The three labels are anchored at their right side, so their x position is where the text
        // ends.
        Ref<Label> current;
        Ref<Label> slash;
        Ref<Label> maximum;
    };
    /// A number's right edge, in fractions of the panel, when it has one, two or three characters.
    using RightEdges = std::array<float, 3>;

    // Places the icon and the texts at separate heights and returns the labels; the icon is not
    // kept.
    Tally addTally(const char* icon, float iconY, float textY);
    void addBestTime();
    void addPauseButtons();
    void addSettingsButton();
    void addCompleteLayout();
    // Adds the window as a child and makes this object the receiver of its answer.
    ConfirmWindow* addConfirmation(ConfirmState question, int zOrder);

    // The edge is chosen by index, text length minus one.
    void setNumber(Label& label, int number, const RightEdges& edges) const;
    // Switches between the pause layout (false) and the level-complete layout (true), and leaves
    // the settings button hidden in both.
    void setCompleteLayout(bool complete);
    void setButtonsEnabled(bool enabled);
    // Needs the pause form, since the chosen window is used without a null check.
    void ask(ConfirmState question);
    /// The window of the open question, if it is one of the two.
    ConfirmWindow* confirmation() const;

    // The owner is stored as a plain WindowDelegate, so it is cast to the interface that declares
    // the choice. If there is no owner, or it does not implement that interface, the cast gives
    // null and the press has no effect.
    template <class Owner>
    void tellOwner(void (Owner::*choice)()) const
    {
        if (auto* owner = dynamic_cast<Owner*>(m_delegate.get()))
            (owner->*choice)();
    }

    // Kept as the common base so that a world map owner and a pause menu owner both fit.
    Weak<WindowDelegate> m_delegate;
    bool m_onWorldMap = false;
    Ref<Label> m_title;
    Tally m_flowers;
    Tally m_fireflies;

    // On the world map
    Ref<Sprite> m_levelTitleSprite;
    Ref<Label> m_levelNumber;
    // Hidden together with its two lines while no time is known.
    Ref<Label> m_bestTime;
    Ref<Sprite> m_bestTimeLineUpper;
    Ref<Sprite> m_bestTimeLineLower;
    // Belongs to the main row as well; kept here so that setResetEnabled can find it.
    Ref<MenuItem> m_resetItem;
    Ref<Sprite> m_resetIcon;

    // In a level
    Ref<Sprite> m_pauseTitleSprite;
    Ref<Sprite> m_pauseQuitIcon;
    Ref<Sprite> m_pauseResetIcon;
    Ref<Sprite> m_pauseContinueIcon;
    /// A child of the level scene, so that it stays in the screen's corner.
    Ref<CustomMenu> m_settingsMenu;
    Ref<OptionsWindow> m_options;
    // confirmation chooses between this window and the next by m_confirmState.
    Ref<ConfirmWindow> m_confirmReturn;
    Ref<ConfirmWindow> m_confirmReset;
    // Has a meaning once ask has run; the initial value does not say that a question is open.
    ConfirmState m_confirmState = ConfirmState::Quit;

    // At a level's end
    Ref<CustomMenu> m_completeMenu;
    Ref<CustomMenuItemLabel> m_completeMenuContinue;
    Ref<Label> m_livesLost;
    Ref<Label> m_timeTaken;
    // The caption inside the replay item, rewritten by updateForLevel as "replay" or "reset".
    Ref<Label> m_replayLabel;
    // Set when the level stands at 100 percent or more; the replay button then asks for a reset.
    bool m_replayResets = false;
};

} // namespace kivo
