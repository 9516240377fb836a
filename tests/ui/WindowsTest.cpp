/*
 * Checks the windows that lie over the screens: options, the level window in its several forms,
 * the rating question and the tutorial, and also the hit test of caption buttons. Most tests store
 * a state, open a window by touch or by a direct call, and then read captions, sounds or saved
 * values. The order of taps matters, because an open question holds back the buttons beneath it
 * until it is answered.
 */
#include "MenuTest.h"
#include "frame/GameManager.h"
#include "ui/CustomMenuItemLabel.h"
#include "ui/screens/LoadingScene.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/LevelInfoWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/RateMeWindow.h"
#include "ui/windows/TutorialDialog.h"

namespace kivo::test {
namespace {

class Options : public MenuTest {
protected:
    void open(int musicStep, int soundStep)
    {
        game();
        saves().saveOptionsAtSlot(SAVE_SLOT, false, true, musicStep, soundStep);
        // The restart makes the game begin from the options just stored, as it would for a
        // returning player.
        game().restart();
        frame();
        tapScreen(title::SETTINGS);
    }

    static const OptionsSaveFile& stored() { return *saves().retrieveOptionsSaveFile(); }
    float musicVolume() { return game().audio().music().volume; }
};

TEST_F(Options, StepsAreHeardAtOnceAndCancelUndoesThem)
{
    open(7, 5);
    tapPanel(panel::MUSIC_UP, 5);
    EXPECT_FLOAT_EQ(musicVolume(), 1);
    // Three of the five taps lead from step 7 to 10, and the other two change nothing and make no
    // sound.
    EXPECT_EQ(game().timesPlayed("change"), 3) << "nothing beyond the last step";
    tapPanel(panel::SOUND_DOWN);
    EXPECT_EQ(game().timesPlayed("change"), 5) << "an effects step sounds twice";

    tapPanel(panel::CANCEL);
    EXPECT_FALSE(shown<OptionsWindow>());
    // This is step 7 again: three steps below 10, each halving the volume, give 0.125.
    EXPECT_FLOAT_EQ(musicVolume(), 0.125f);

    tapScreen(title::SETTINGS);
    tapPanel(panel::MUSIC_DOWN, 9);
    tapPanel(panel::SAVE);
    // Nine taps down from 7 stop at 0. The effects stand at 5 and not 4, because the step taken
    // before CANCEL was undone.
    EXPECT_EQ(stored().getNumBgmVolume(), 0);
    EXPECT_EQ(stored().getNumSfxVolume(), 5);
    EXPECT_FALSE(stored().getBIsJoystickFixed());
}

TEST_F(Options, AStoredStepOutOfRangeCountsAsTheLoudest)
{
    open(99, -3);
    // Both 99 and -3 are taken as 10, so one step down gives 9, and one step up for the effects
    // stays at 10. Had -3 been raised to 0, the result would be 1.
    tapPanel(panel::MUSIC_DOWN);
    tapPanel(panel::SOUND_UP);
    tapPanel(panel::SAVE);
    EXPECT_EQ(stored().getNumBgmVolume(), 9);
    EXPECT_EQ(stored().getNumSfxVolume(), 10);
}

class LevelWindow : public MenuTest {
protected:
    // Call it only while a level window is in the tree, for the pointer is not checked.
    LevelInfoWindow& window() { return *game().find<LevelInfoWindow>(); }
};

TEST_F(LevelWindow, WritesTimesAsHoursMinutesAndSeconds)
{
    // 3725 is one hour, two minutes and five seconds. The hours have at least two digits and grow
    // to three at 360000 seconds.
    const std::pair<int, const char*> times[] = {{5, "00:00:05"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(LevelInfoWindow::timeText(seconds), text);
}

TEST_F(LevelWindow, CountsFoundFirefliesAndFullFlowers)
{
    SingleLevelSaveFile record;
    record.setNumFirefliesCollected(4);
    record.setNumFirefliesDeposited(44);
    // A flower is full at 15 and not at 14, so level 3 shows 2 of these three. Level 7 shows 0 for
    // the same record.
    record.setDictionaryFlower({{"0", 15}, {"1", 14}, {"2", 15}});

    for (const auto& [level, litFlowers] : {std::pair{3, "2"}, std::pair{7, "0"}}) {
        openMap(level);
        storeRecord(level, record);
        tapScreen(SCREEN_CENTRE);
        // The count adds the collected and the deposited fireflies: 4 + 44.
        EXPECT_TRUE(caption("48"));
        EXPECT_TRUE(caption(litFlowers)) << "level " << level;
        // No best time was stored, so the line is left out rather than filled with zeros.
        EXPECT_FALSE(caption("best  00:00:00"));
    }
}

TEST_F(LevelWindow, AQuestionHoldsThePauseButtonsUntilItIsAnswered)
{
    enter(LevelFixture().ground(-40, 40));
    land();
    pause();
    tapPanel(panel::QUIT);
    // If the buttons under the question were live, this tap would resume the game and the next
    // would open the options.
    tapPanel(panel::CONTINUE);
    tapScreen(PAUSE_SETTINGS);
    EXPECT_TRUE(isPaused());
    EXPECT_FALSE(shown<OptionsWindow>());

    tapPanel(panel::NO);
    tapPanel(panel::RESET);
    // RESET only asks; the record goes with the YES.
    EXPECT_TRUE(saves().hasRecordForLevel(PLAIN_LEVEL));
    tapPanel(panel::YES);
    ASSERT_TRUE(reaches<LoadingScene>());
    EXPECT_EQ(game().find<LoadingScene>()->getLevelToLoad(), PLAIN_LEVEL);
    EXPECT_FALSE(saves().hasRecordForLevel(PLAIN_LEVEL));
}

TEST_F(LevelWindow, ReplayTurnsIntoResetWhenNothingIsLeftToFind)
{
    // Level 1 stands at 100 % as soon as it is completed.
    enter(LevelFixture().ground(-40, 40), 1);
    window().updateForLevel(1);
    window().showLevelCompleteMenuWithLivesLost(0, 10);
    EXPECT_TRUE(caption("replay"));

    saves().saveProgressForSlot(SAVE_SLOT, 1, true);
    // Updated again after the save, the window offers reset in place of replay.
    window().updateForLevel(1);
    tapCaption("reset");
    EXPECT_TRUE(shown<ConfirmWindow>());
    tapCaption("next level");
    EXPECT_FALSE(reaches<LoadingScene>(2)) << "it lies under the question";
    tapPanel(panel::NO);
    tapCaption("next level");
    EXPECT_TRUE(reaches<LoadingScene>(2));
}

using Rating = MenuTest;

TEST_F(Rating, IsAskedForAtEachVisitUntilThePlayerAccepts)
{
    for (const int accepting : {1, -1}) {
        // A new launch for each round, so that the counts below start from nothing.
        const RecordingHost& host = launch().host();
        // 0 and -2 put the question off until the next visit, while 1 and -1 both accept. The
        // fourth visit then asks nothing, which leaves three dialogs.
        for (const int answer : {0, -2, accepting}) {
            openMap(4);
            RateMeWindow::alterResult(answer);
        }
        openMap(4);
        EXPECT_EQ(host.dialogs.size(), 3u);
        EXPECT_EQ(host.achievements, std::vector{62});
        EXPECT_EQ(host.urls.size(), 1u);
    }
}

TEST_F(Rating, KindlesHaveTheirOwnStore)
{
    // The word is found inside a longer device name and in mixed case.
    EXPECT_EQ(RateMeWindow::storeForDevice("Some KinDLE 7"), RateMeWindow::Store::Kindle);
    EXPECT_EQ(RateMeWindow::storeForDevice("Some tablet"), RateMeWindow::Store::Default);
}

using Tutorial = MenuTest;

TEST_F(Tutorial, OnlyLevelFiveHasATriggerArea)
{
    game();
    TutorialDialog* dialog = TutorialDialog::create();
    dialog->createTutorialWindowForLevel(5);
    // At height 0 the area still includes x = 136 but no longer 137.
    EXPECT_EQ(dialog->indexForTutorialThatCollidesWithPoint({136, 0}), 0);
    EXPECT_EQ(dialog->indexForTutorialThatCollidesWithPoint({137, 0}), TutorialDialog::NONE);
    dialog->createTutorialWindowForLevel(4);
    EXPECT_EQ(dialog->indexForTutorialThatCollidesWithPoint({}), TutorialDialog::NONE);
}

TEST_F(Tutorial, PagesTurnOnceASecondAndTheLastTapResumesTheGame)
{
    enter(LevelFixture().ground(-40, 40));
    GameManager::sharedManager()->pauseGame();
    // The Ref keeps the dialog alive for the checks that follow the last tap.
    const Ref<TutorialDialog> dialog = TutorialDialog::create();
    const std::vector<Ref<Sprite>> pages{Sprite::create(), Sprite::create()};
    for (Sprite* page : pages)
        dialog->addChild(page);
    dialog->setcurrentSprites(pages);
    dialog->setCurrentIndex(0);
    dialog->setbIsShowing(true);
    dialog->makeTappable();
    dialog->setTouchEnabled(true);
    Director::shared().getRunningScene()->addChild(dialog);

    tapScreen(SCREEN_CENTRE);
    // This tap comes within the second and must be ignored. If it counted, it would fall on the
    // last page and end the tutorial early.
    tapScreen(SCREEN_CENTRE);
    run(1.1f);
    EXPECT_EQ(dialog->getCurrentIndex(), 1);
    EXPECT_EQ(pages[0]->getOpacity(), 0);
    tapScreen(SCREEN_CENTRE);
    EXPECT_TRUE(dialog->getChildren().empty());
    EXPECT_FALSE(isPaused());
}

using Buttons = MenuTest;

TEST_F(Buttons, ACaptionsTouchScaleShiftsOnlyTheCustomHitTest)
{
    game();
    Node* face = Node::create();
    face->setContentSize({100, 40});
    auto* item = CustomMenuItemLabel::create(face, {});
    item->setTouchScaleX(2);
    item->setTouchScaleY(0.5f);
    const CustomMenu* menu = CustomMenu::create({item});

    const auto hit = [&](Point inItem) { return menu->itemForTouch(Touch(0, item->convertToWorldSpace(inItem))); };
    // The first point lies outside the face's 100 by 40 box and hits, while the second lies inside
    // it and misses: the touch area is moved, not just enlarged.
    EXPECT_EQ(hit({-99, -19}), item);
    EXPECT_EQ(hit({50, 10}), nullptr);
    // The null stands first, and the item after it is not taken in either.
    EXPECT_TRUE(CustomMenu::create({nullptr, item})->getChildren().empty());
}

} // namespace
} // namespace kivo::test
