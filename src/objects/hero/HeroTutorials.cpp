/*
 * Runs the hero's side of the tutorials in small steps, guarded by m_specialHeroState and by what
 * the HUD and the save data report as still due. In the magnet lessons the state goes from
 * AwaitingFirstSnap through FirstSnapTutorial, FirstSnapDone and SlingTutorial to None, and aiming
 * is what ends a lesson. The cannon and shot checks stand apart from that chain. The jump
 * demonstration is a pair of timers, the first of which hands over to the second.
 */
#include "engine/actions/Actions.h"
#include "frame/GameManager.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "progress/GameSaveManager.h"
#include "scene/hud/GameHUD.h"
#include "scene/input/ButtonControls.h"
#include "ui/windows/TutorialDialog.h"

namespace kivo {

namespace {

/// In the lists of magnets and of cannons.
constexpr int SLING_TUTORIAL_MAGNET = 1;
constexpr int TUTORIAL_CANNON = 1;

constexpr float SLING_TUTORIAL_DELAY = 0.5f;
constexpr int JUMPS_TO_LEARN = 2;
constexpr float DEMONSTRATION_JUMP_DELAY = 0.1f;

bool isDue(TutorialType tutorial)
{
    // Without a HUD nothing is due, so the magnet checks skip their lesson instead of waiting for
    // a dialog.
    const GameHUD* hud = running::hud();
    return hud && hud->shouldShowTutorialWithIndex(tutorial);
}

void show(TutorialType tutorial)
{
    if (GameHUD* hud = running::hud())
        hud->showTutorialWithIndex(tutorial);
}

} // namespace

// Level 1: the first magnet

bool Hero::isWaitingForAim() const
{
    return m_specialHeroState == ESpecialHeroState::FirstSnapTutorial ||
           m_specialHeroState == ESpecialHeroState::SlingTutorial;
}

void Hero::checkFirstSnap()
{
    if (m_specialHeroState != ESpecialHeroState::AwaitingFirstSnap)
        return;
    // Set before the dialog comes up, so that a repeated call does nothing and isWaitingForAim()
    // already holds.
    m_specialHeroState = ESpecialHeroState::FirstSnapTutorial;
    if (isDue(TutorialType::Launch))
        onFirstSnapShowTutorial();
    else
        m_specialHeroState = ESpecialHeroState::FirstSnapDone;
}

void Hero::onFirstSnapShowTutorial()
{
    show(TutorialType::Launch);
    if (m_buttonControls)
        m_buttonControls->setJoystickEnabled(false);
}

void Hero::setIsReadyToLaunch(bool aiming)
{
    // The first lesson must end in FirstSnapDone, since checkSlingTutorial() starts from no other
    // state; the sling lesson ends the chain.
    if (isWaitingForAim()) {
        const bool wasFirstSnap = m_specialHeroState == ESpecialHeroState::FirstSnapTutorial;
        m_specialHeroState = wasFirstSnap ? ESpecialHeroState::FirstSnapDone : ESpecialHeroState::None;
        if (m_buttonControls)
            m_buttonControls->enableAllControls(true);
    }
    m_isReadytoLaunch = aiming;
    if (m_targetMagnet)
        m_targetMagnet->setHighlight(false);
}

void Hero::checkSlingTutorial()
{
    const auto* magnet = running::registry().arraySpriteWithKey(MAGNETS_KEY).at<GamePolarized>(SLING_TUTORIAL_MAGNET);
    // The lesson belongs to one magnet, the second in the list (index 1); a snap to another one
    // leaves the state as it is.
    if (m_specialHeroState != ESpecialHeroState::FirstSnapDone || !magnet || m_snappedTo != magnet)
        return;
    if (!isDue(TutorialType::GrabAndDrag)) {
        m_specialHeroState = ESpecialHeroState::None;
        return;
    }
    m_specialHeroState = ESpecialHeroState::SlingTutorial;
    // The controls stay off for the half second before the dialog. onSlingTutorial() then gives
    // back the joystick alone, and the rest return when the player aims.
    if (m_buttonControls) {
        m_buttonControls->enableAllControls(false);
        m_buttonControls->resetJoystick();
    }
    scheduleOnce(&Hero::onSlingTutorial, SLING_TUTORIAL_DELAY);
}

void Hero::onSlingTutorial()
{
    show(TutorialType::GrabAndDrag);
    if (m_buttonControls)
        m_buttonControls->setJoystickEnabled(true);
}

// Level 4: the cannon. Level 5: catching shots

void Hero::checkCannonTutorial(const Propulsor* cannon)
{
    if (m_specialHeroState != ESpecialHeroState::AwaitingCannon ||
        running::registry().arraySpriteWithKey(PROPULSORS_KEY).indexOf(cannon) != TUTORIAL_CANNON)
        return;
    // Leaving AwaitingCannon keeps a later call from pausing the game again.
    m_specialHeroState = ESpecialHeroState::CannonTutorial;
    GameManager::sharedManager()->softPauseGame();
}

void Hero::checkShotTutorial()
{
    GameHUD* hud = m_level == 5 ? running::hud() : nullptr;
    const TutorialDialog* dialog = hud ? hud->getTutorialDialog() : nullptr;
    if (!dialog || dialog->indexForTutorialThatCollidesWithPoint(getPosition()) == TutorialDialog::NONE)
        return;
    if (isDue(TutorialType::GrabAndDrag)) {
        // The dialog the hero touched is dropped before the next one is shown, so `dialog` must
        // not be used from here on.
        hud->setTutorialDialog(nullptr);
        show(TutorialType::GrabAndDrag);
    }
}

// Jumping

void Hero::countTutorialJump()
{
    GameSaveManager& saves = *GameSaveManager::sharedManager();
    // Jumps count only between two lessons: once moving has been learned and until jumping has. A
    // count of 1 saves nothing, a count of 2 saves the progress.
    if (saves.hasTakenJumpTutorial() || !saves.hasTakenMoveTutorial())
        return;
    incrementNumJumpTutorial();
    if (m_numJumpTutorial >= JUMPS_TO_LEARN)
        saves.saveTutorialProgress(m_level, TutorialType::Jump);
}

/// As a timer, makes the hero show the jump by itself and then hands over the joystick.
void Hero::checkIfJump()
{
    if (!m_canJump || !m_wasOnGround)
        return;
    if (m_numJumpTutorial < JUMPS_TO_LEARN) {
        // The count goes up with the jump itself, after the delay, and not when the action is
        // queued.
        runAction(act::sequence({act::delay(DEMONSTRATION_JUMP_DELAY), act::call([this] {
                                     jump();
                                     incrementNumJumpTutorial();
                                 })}));
        return;
    }
    // This timer has to stop here, or it would run on beside its successor.
    unschedule(&Hero::checkIfJump);
    schedule(&Hero::checkIfShowTutorial);
}

void Hero::checkIfShowTutorial()
{
    if (!m_canJump)
        return;
    // Stops itself first, so the joystick is handed over once. Clearing the speed keeps the last
    // demonstration jump from carrying on into the player's control.
    unschedule(&Hero::checkIfShowTutorial);
    if (m_buttonControls)
        m_buttonControls->setJoystickVisible(true);
    GameSaveManager::sharedManager()->setHasTakenJumpTutorial(true);
    m_speed = {};
}

} // namespace kivo
