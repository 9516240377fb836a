/*
 * Lets the player set sound and music volume in steps from 0 to 10, with a knob for each.
 * m_current holds what is heard now and m_saved what cancelling returns to; both start from the
 * stored options. A press on plus or minus goes through stepSfx or stepBgm, which check the range,
 * and then through an update method that moves the knob, sets the volume and clicks. Saving copies
 * m_current to m_saved and stores it, and both ways out end in optionsWindowWillHide, which
 * informs the owner.
 */
#include "ui/windows/OptionsWindow.h"

#include "frame/audio/AudioManager.h"
#include "progress/GameSaveManager.h"
#include "ui/Layout.h"
#include "ui/screens/CreditsScene.h"

namespace kivo {

/// Heights in fractions of the panel.
struct OptionsWindow::VolumeRow {
    const char* name;
    // The name, the line under it and the slider have separate heights, so a row can be shifted by
    // changing its three numbers.
    float nameY;
    float lineY;
    float sliderY;
};

namespace {

// Steps run from 0 to this one inclusive, which makes eleven knob places.
constexpr int LOUDEST_STEP = 10;

// In fractions of the panel.
constexpr float SLIDER_OFFSET_X = 0.12f;
// The signs stand on either side of the slider: 0.12 - 0.33 = -0.21 and 0.12 + 0.13 = 0.25.
constexpr float MINUS_X = SLIDER_OFFSET_X - 0.33f;
constexpr float PLUS_X = SLIDER_OFFSET_X + 0.13f;
// Indexed by step and measured from SLIDER_OFFSET_X. The gaps vary between 0.02 and 0.04, so a
// table is used instead of a formula. Step 0 lands at 0.12 - 0.23 = -0.11 and step 10 at 0.12 +
// 0.05 = 0.17.
constexpr std::array<float, LOUDEST_STEP + 1> KNOB_X = {-0.23f, -0.21f, -0.19f, -0.16f, -0.13f, -0.10f,
                                                        -0.07f, -0.04f, -0.02f, 0.02f,  0.05f};

constexpr int BUTTON_WORD_Z = 3;

bool isStep(int step)
{
    return step >= 0 && step <= LOUDEST_STEP;
}

/// A stored step that is out of range sounds like the loudest.
int asHeard(int step)
{
    return isStep(step) ? step : LOUDEST_STEP;
}

} // namespace

void OptionsWindow::createOptionsWindowWithDelegate(OptionMenuDelegate* owner, bool withCredits)
{
    constexpr VolumeRow SOUND{"new_txt_sound_hd.png", 0.2f, 0.16f, 0.11f};
    constexpr VolumeRow MUSIC{"new_txt_music_hd.png", -0.02f, -0.06f, -0.12f};

    m_delegate = owner;
    // Runs before the rows are built because the knobs are placed from m_current.
    loadSettings();
    addPanel();
    add(ui::picture("new_t_options_hd.png"), {0, 0.3f})->setScale(0.56f);
    add(ui::picture("new_btn_save_hd.png"), {0.14f, -0.235f}, BUTTON_WORD_Z);
    add(ui::picture("new_btn_cancel_hd.png"), {-0.145f, -0.23f}, BUTTON_WORD_Z);

    m_sfxKnob = addRow(SOUND);
    m_bgmKnob = addRow(MUSIC);
    // Moves the knobs without the update methods, so opening the window neither clicks nor sets a
    // volume. The knobs must exist by now.
    getSliderSoundposition(m_current.sfxVolume);
    getSliderMusicposition(m_current.bgmVolume);

    addMenu({createSign("new_minus_hd.png", {MINUS_X, SOUND.sliderY}, &OptionsWindow::onPressSfxMinus),
             createSign("new_plus_hd.png", {PLUS_X, SOUND.sliderY}, &OptionsWindow::onPressSfxAdd),
             createSign("new_plus_hd.png", {PLUS_X, MUSIC.sliderY}, &OptionsWindow::onPressBgmAdd),
             createSign("new_minus_hd.png", {MINUS_X, MUSIC.sliderY}, &OptionsWindow::onPressBgmMinus),
             createButton({0.14f, -0.23f}, ui::pressing(this, &OptionsWindow::saveOptions)),
             createButton({-0.14f, -0.23f}, ui::pressing(this, &OptionsWindow::cancelSaveOptions))});

    m_creditsItem = createSign("new_btn_credits_hd.png", {-0.01f, -0.35f}, &OptionsWindow::creditsCallback);
    m_creditsItem->setVisible(withCredits);
}

void OptionsWindow::loadSettings()
{
    const OptionsSaveFile& options = *GameSaveManager::sharedManager()->retrieveOptionsSaveFile();
    // Both copies start equal. A stored 12 or -1 becomes 10 here, so stepping begins within the
    // range.
    m_saved = m_current = {.sfxVolume = asHeard(options.getNumSfxVolume()),
                           .bgmVolume = asHeard(options.getNumBgmVolume()),
                           .joystickFixed = options.getBIsJoystickFixed(),
                           .leftMovement = options.getBIsControlSchemeLeftMovement()};
}

Sprite* OptionsWindow::addRow(const VolumeRow& row)
{
    add(ui::picture("new_line_hd.png"), {-0.08f, row.lineY})->setScaleX(1.05f);
    add(ui::picture(row.name), {-0.05f, row.nameY})->setAnchorPoint({1, 0.5f});
    add(ui::picture("new_sl_line_hd.png"), {SLIDER_OFFSET_X - 0.1f, row.sliderY});
    // The x of 0 is provisional; placeKnob sets the real one.
    return add(ui::picture("new_sl_slider_hd.png"), {0, row.sliderY});
}

// The picture itself is the button, unlike createButton, which uses the shared base images.
MenuItem* OptionsWindow::createSign(const char* picture, Point place, void (OptionsWindow::*handler)())
{
    MenuItem* sign = MenuItemLabel::create(ui::picture(picture), ui::pressing(this, handler));
    sign->setPosition(onPanel(place));
    return sign;
}

void OptionsWindow::placeKnob(Sprite& knob, int step) const
{
    // Keeps the index inside KNOB_X; a step out of range leaves the knob where it is.
    if (isStep(step))
        knob.setPositionX(onPanel({SLIDER_OFFSET_X + KNOB_X[static_cast<std::size_t>(step)], 0}).x);
}

void OptionsWindow::stepSfx(int change)
{
    // A step past the end is refused without a sound: at 10, plus one gives 11 and nothing
    // changes.
    if (!isStep(m_current.sfxVolume + change))
        return;
    m_current.sfxVolume += change;
    updateSfxVolume();
    ui::play(MenuSound::Change); // A second time, which makes this row's click the louder one.
}

void OptionsWindow::stepBgm(int change)
{
    if (!isStep(m_current.bgmVolume + change))
        return;
    m_current.bgmVolume += change;
    updateBgmVolume();
}

void OptionsWindow::updateSfxVolume()
{
    getSliderSoundposition(m_current.sfxVolume);
    // Set before the click below, so that the click follows the new volume.
    AudioManager::getInstance()->setSoundVolumeWithInt(m_current.sfxVolume);
    ui::play(MenuSound::Change);
}

void OptionsWindow::updateBgmVolume()
{
    getSliderMusicposition(m_current.bgmVolume);
    AudioManager::getInstance()->setMusicVolumeWithInt(m_current.bgmVolume);
    ui::play(MenuSound::Change);
}

void OptionsWindow::onPressJoystickToggle()
{
    // Changes m_current alone; the choice is stored when saveOptions runs.
    m_current.joystickFixed = !m_current.joystickFixed;
    ui::play(MenuSound::Change);
}

void OptionsWindow::onPressControlSchemeToggle()
{
    m_current.leftMovement = !m_current.leftMovement;
    ui::play(MenuSound::Change);
}

void OptionsWindow::saveOptions()
{
    // Comes first because the call below stores m_saved, and a later cancel returns to these
    // volumes.
    m_saved = m_current;
    optionsWindowWillHide();
    // The music volume goes before the sound volume here, the reverse of their order in Settings;
    // both are ints, so a swap would compile.
    GameSaveManager::sharedManager()->saveOptionsAtSlot(SAVE_SLOT, m_saved.joystickFixed, m_saved.leftMovement,
                                                        m_saved.bgmVolume, m_saved.sfxVolume);
    ui::play(MenuSound::Accept);
}

// The steps have already reached the audio manager, so restoring the numbers is not enough. With 6
// saved and 9 now heard, the update methods set the volume back to 6 and return the knob.
void OptionsWindow::cancelSaveOptions()
{
    m_current.bgmVolume = m_saved.bgmVolume;
    m_current.sfxVolume = m_saved.sfxVolume;
    updateBgmVolume();
    updateSfxVolume();
    optionsWindowWillHide();
    ui::play(MenuSound::Back);
}

void OptionsWindow::creditsCallback()
{
    CreditsScene::openFrom(*this);
}

void OptionsWindow::optionsWindowWillHide()
{
    hide();
    // The owner may be null; the window then just closes.
    if (m_delegate)
        m_delegate->optionsWindowWillHide();
}

} // namespace kivo
