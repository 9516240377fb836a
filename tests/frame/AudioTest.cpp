/*
 * Checks which sounds the audio manager starts and how loud they are, by reading back what the
 * test game's recording audio device has received. Before each test the fixture loads the common
 * sounds and those of level 4, and setSteps changes both volume steps together. The tests then
 * play or loop sounds by key and look at the recorded effects, the running loops and the name of
 * the current music.
 */
#include "frame/audio/AudioManager.h"
#include "progress/GameSaveManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

class Audio : public testing::Test {
protected:
    Audio()
    {
        audio.loadSoundsGame();
        audio.loadLevelSpecificSounds(4);
    }

    void setSteps(int music, int effects)
    {
        // The steps go into the save slot as well as into the manager, so a restart that reads the
        // options finds the same values.
        GameSaveManager::sharedManager()->saveOptionsAtSlot(SAVE_SLOT, true, true, music, effects);
        audio.setMusicVolumeWithInt(music);
        audio.setSoundVolumeWithInt(effects);
    }

    // Needs at least one recorded effect, since back() on an empty list is undefined.
    float lastVolume() { return game.audio().effects().back().volume; }

    TestGame game;
    AudioManager& audio = *AudioManager::getInstance();
};

TEST_F(Audio, EachStepHalvesTheVolume)
{
    // Each step below 10 halves the factor: 9 gives 1/2 and 1 gives 1/512. Step 0 is silent
    // instead of 1/1024, and the steps 11 and -1 outside the scale give full volume.
    for (const auto& [step, factor] : {std::pair(0, 0.0f), {1, 1.0f / 512}, {9, 0.5f}, {10, 1}, {11, 1}, {-1, 1}})
        EXPECT_EQ(AudioCollection::getVolumeFromInt(step), factor) << "step " << step;

    audio.playSoundGame(Sound::KivoJump);
    EXPECT_EQ(game.audio().effects().back().path, game.assets().path() + "jump.mp3");
    EXPECT_FLOAT_EQ(lastVolume(), 0.04375f);
    audio.loopSoundGame(Sound::FlowerLightUp);
    EXPECT_FLOAT_EQ(lastVolume(), 0.056875f);
}

TEST_F(Audio, WithoutEffectsLoopsAndTheGrowlStillStart)
{
    setSteps(8, 0);
    audio.playSoundMenu(MenuSound::Accept);
    audio.playSoundGame(Sound::KivoJump);
    EXPECT_THAT(game.audio().effects(), testing::IsEmpty());

    audio.loopSoundGame(Sound::KivoWalk);
    EXPECT_TRUE(game.isLooping("walk"));
    // With effects at step 0 the growl still sounds, and its factor is capped at 1: 0.5 gives 0.7
    // * 0.5 = 0.35, while 3 gives 0.7 and not 2.1.
    audio.playSoundGame(Sound::Boss4Growl, 0.5f);
    EXPECT_FLOAT_EQ(lastVolume(), 0.35f);
    audio.playSoundGame(Sound::Boss4Growl, 3);
    EXPECT_FLOAT_EQ(lastVolume(), 0.7f);
}

TEST_F(Audio, WithoutMusicOnlyPlainEffectsPlay)
{
    setSteps(0, 7);
    audio.loopSoundGame(Sound::KivoWalk);
    audio.playSoundGame(Sound::Boss4Growl, 1);
    audio.playSoundGame(Sound::KivoJump);
    audio.playCreditsBGM();

    // Three effects were requested but one reached the device, because the loop and the growl stay
    // silent at music step 0.
    EXPECT_EQ(game.audio().effects().size(), 1u);
    EXPECT_EQ(game.music(), "");
    game.restart();
    EXPECT_EQ(game.music(), "");
}

TEST_F(Audio, AKeyLoopsOnceUntilItIsStopped)
{
    // KivoWalk is requested twice, so five requests leave four effects: a key that is already
    // looping is not started again.
    for (const Sound key :
         {Sound::KivoWalk, Sound::KivoWalk, Sound::Polarized, Sound::MagnetSnapped, Sound::CannonSnapped})
        audio.loopSoundGame(key);
    audio.stopAllLoopingSounds();

    EXPECT_EQ(game.audio().effects().size(), 4u);
    EXPECT_THAT(game.audio().effects(), testing::Each(testing::Field(&RecordingAudio::Effect::stopped, true)));
    audio.loopSoundGame(Sound::KivoWalk);
    EXPECT_TRUE(game.isLooping("walk"));
}

TEST_F(Audio, ALevelLoadsItsOwnMusicAndSoundsOnly)
{
    const std::tuple<int, const char*, std::size_t> levels[] = {
        {1, "Kivo_lvl1", 0},     {4, "15_kivo_boss02", 1}, {7, "Kivo_lvl5", 0},   {8, "Kivo_lvl8", 0},
        {9, "15_kivo_boss", 12}, {10, "Kivo_lvl10", 5},    {-2, "fin_kivov2", 0}, {11, "music_loop", 0},
    };
    for (const auto& [level, music, furtherKeys] : levels) {
        // Without this the sounds of the level before, or of level 4 from the fixture, would add
        // to the count.
        audio.unloadSoundsGame();
        audio.loadLevelSpecificSounds(level);
        audio.playBGMWithKey(musicKeyForLevel(level));
        EXPECT_EQ(game.music(), music);

        const std::size_t before = game.audio().effects().size();
        for (int key = -1; key <= 52; ++key)
            audio.playSoundGame(static_cast<Sound>(key));
        // One key sounds on each of these levels, and furtherKeys counts the rest: level 9 starts
        // 13 effects out of the 54 keys tried.
        EXPECT_EQ(game.audio().effects().size() - before, 1 + furtherKeys) << "level " << level;
    }
}

} // namespace
} // namespace kivo::test
