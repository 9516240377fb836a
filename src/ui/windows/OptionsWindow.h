#pragma once

#include "ui/windows/PanelWindow.h"
#include "ui/windows/WindowDelegate.h"

namespace kivo {

/// Sets the two volumes. Every step is heard at once; "save" keeps the steps and "cancel" undoes them.
class OptionsWindow final : public PanelWindow, public WindowDelegate {
public:
    static OptionsWindow* create() { return make<OptionsWindow>(); }

    void createOptionsWindowWithDelegate(OptionMenuDelegate* owner, bool withCredits = false);

    OptionMenuDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(OptionMenuDelegate* owner) { m_delegate = owner; }

    void onPressSfxMinus() { stepSfx(-1); }
    void onPressSfxAdd() { stepSfx(+1); }
    void onPressBgmMinus() { stepBgm(-1); }
    void onPressBgmAdd() { stepBgm(+1); }
    void onPressJoystickToggle();
    void onPressControlSchemeToggle();
    void saveOptions();
    void cancelSaveOptions();
    void creditsCallback();
    void optionsWindowWillHide();

    void updateSfxVolume();
    void updateBgmVolume();
    /// These two move a knob to a volume step.
    void getSliderSoundposition(int step) { placeKnob(*m_sfxKnob, step); }
    void getSliderMusicposition(int step) { placeKnob(*m_bgmKnob, step); }

private:
    struct Settings {
        int sfxVolume = 0;
        int bgmVolume = 0;
        bool joystickFixed = false;
        bool leftMovement = false;
    };
    struct VolumeRow;

    void loadSettings();
    /// Gives the row's knob.
    Sprite* addRow(const VolumeRow& row);
    MenuItem* createSign(const char* picture, Point place, void (OptionsWindow::*handler)());
    void placeKnob(Sprite& knob, int step) const;
    void stepSfx(int change);
    void stepBgm(int change);

    Settings m_current;
    Settings m_saved;
    Weak<OptionMenuDelegate> m_delegate;
    Ref<Sprite> m_sfxKnob;
    Ref<Sprite> m_bgmKnob;
    /// Ready for a layout with room for it; the title screen has a credits button of its own.
    Ref<MenuItem> m_creditsItem;
};

} // namespace kivo
