/*
 * Checks the notation that songs are written in, and listens to the finished MP3 files for
 * loudness, prompt starts, quiet endings and seamless repeats. The listening tests open SDL_mixer
 * on a device that throws its output away. Effects are decoded whole, while music is really played
 * and caught in the post-mix hook; both become left and right samples from -1 to 1, on which
 * corners and levels are measured. The catalogue's files must already lie in the pack folder.
 */
#include "sound/Catalogue.h"
#include "sound/Loudness.h"
#include "sound/Mp3.h"
#include "sound/Song.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <future>
#include <memory>

namespace kivo::content::sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

void append(Stereo& sound, const Uint8* bytes, std::size_t size)
{
    // Reads interleaved 16-bit stereo, left first. The size is in bytes, so 4096 bytes give 1024
    // samples to each side.
    const std::span samples(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16));
    for (std::size_t i = 0; i < samples.size(); ++i)
        (i % 2 ? sound.right : sound.left).push_back(samples[i] / 32768.0f);
}

/// The sharpest corner in the wave, which is what the ear takes for a click.
double sharpestCorner(const Samples& samples, std::size_t from, std::size_t to)
{
    // This is the second difference: 0.1, 0.2, 0.3 gives 0, while 0, 0.5, 0 gives 1. Both
    // neighbours are read, so `from` must be at least 1 and `to` less than the size.
    float sharpest = 0;
    for (std::size_t i = from; i < to; ++i)
        sharpest = std::max(sharpest, std::abs(samples[i - 1] - 2 * samples[i] + samples[i + 1]));
    return sharpest;
}

double level(const Samples& samples, std::size_t from, std::size_t to)
{
    double energy = 0;
    for (std::size_t i = from; i < to; ++i)
        energy += samples[i] * samples[i];
    return std::sqrt(energy / static_cast<double>(to - from));
}

/// Neither a click nor a hole at `seam`, compared with the sound on either side of it.
void expectSeamless(const Stereo& sound, std::size_t seam)
{
    // An allowance of three 16-bit steps, since in a quiet passage rounding alone makes corners.
    constexpr double rounding = 3 / 32768.0;
    const std::size_t near = samplesIn(0.002);
    const std::size_t far = samplesIn(0.03);
    for (const Samples& channel : {sound.left, sound.right}) {
        // The 2 ms on either side of the seam are left out, so that a click there cannot raise the
        // measure it is judged by. The sound must run on for more than 30 ms on both sides.
        const double usual = std::max(sharpestCorner(channel, seam - far, seam - near),
                                      sharpestCorner(channel, seam + near, seam + far));
        EXPECT_LE(sharpestCorner(channel, seam - 2, seam + 2), 1.5 * usual + rounding);

        const double before = level(channel, seam - far, seam - near);
        EXPECT_GE(level(channel, seam - near, seam), 0.15 * before);
        EXPECT_GE(level(channel, seam, seam + near), 0.15 * before);
    }
}

/// Listens through the game's own mixer, on a device that plays as fast as it can.
class SoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads these when the audio device opens, so they come before Mix_OpenAudio.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
        ASSERT_EQ(Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, 1024), 0) << SDL_GetError();
    }

    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static std::string pathOf(const Sound& sound) { return KIVO_PACK_DIR "/" + std::string(sound.name) + ".mp3"; }

    static Stereo loadEffect(const std::string& path)
    {
        // SDL_mixer converts the file to the format of the open device, so `append` can read the
        // chunk like played music.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error(SDL_GetError());
        Stereo sound;
        append(sound, chunk->abuf, chunk->alen);
        return sound;
    }

    static Stereo playMusic(const std::string& path, std::size_t samples)
    {
        struct Recording {
            std::size_t wanted;
            Stereo sound = {};
            std::promise<void> done = {};
        } recording{samples};
        const auto listen = [](void* context, Uint8* bytes, int size) {
            auto& [wanted, sound, done] = *static_cast<Recording*>(context);
            // Buffers from before the music starts are skipped, and once enough is recorded
            // nothing more is done, as a second set_value would throw. Whole buffers are added, so
            // the recording can be longer than asked.
            if (!Mix_PlayingMusic() || sound.size() >= wanted)
                return;
            append(sound, bytes, size);
            if (sound.size() >= wanted)
                done.set_value();
        };

        const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
        const std::future<void> done = recording.done.get_future();
        Mix_SetPostMix(listen, &recording);
        const bool played = music && Mix_PlayMusic(music.get(), -1) == 0 &&
                            done.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
        // The hook runs on the audio thread and writes to a local, so it must be gone before this
        // function returns or throws.
        Mix_SetPostMix(nullptr, nullptr);
        if (!played)
            throw std::runtime_error("could not play " + path);
        return recording.sound;
    }
};

TEST(Notation, WordsShareTheirBarAndHoldAcrossBarLines)
{
    const Line line("C4 . - D4 | - E4 | .");
    EXPECT_EQ(line.bars, 3);
    // Four words in a bar get a quarter each. D4 has the last quarter of the first bar plus half
    // of the second through the hold, 0.75 in all; the dots are silence.
    EXPECT_THAT(line.steps,
                ElementsAre(FieldsAre("C4", 0, 0.25), FieldsAre("D4", 0.75, 0.75), FieldsAre("E4", 1.5, 0.5)));
}

TEST(Notation, SpellsNotesAndChords)
{
    EXPECT_EQ(noteNumber("A4"), 69);
    EXPECT_EQ(noteNumber("Bb2"), noteNumber("A#2"));
    EXPECT_THAT(Harmony("Bbmaj7").voicing(60), ElementsAre(70, 62, 65, 69));
    // F sharp from 48 up is 54; the tenth is a minor third and an octave above, 54 + 3 + 12 = 69.
    EXPECT_EQ(Harmony("F#m").degree(10, 48), 69);
}

TEST(Notation, RefusesSlipsOfThePen)
{
    EXPECT_THROW(noteNumber("H4"), std::invalid_argument);
    EXPECT_THROW(noteNumber("C#"), std::invalid_argument);
    EXPECT_THROW(Harmony("Cmoll"), std::invalid_argument);
    EXPECT_THROW(Song({120}).section("C | G | C").melody({flute, {}}, "C5 | D5"), std::invalid_argument);
}

TEST_F(SoundTest, ABareToneComesRoundUnbrokenAsEffectAndAsMusic)
{
    // One second of 220 Hz holds whole cycles only, so the end runs on into the start.
    Samples tone(samplesIn(1));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.5 * wave(0.25 + 220 * secondsIn(i)));
    const test::TempDir folder;
    const std::string path = folder.write("tone.mp3", encodeMp3({tone, tone}, Playback::Music));

    const Stereo effect = loadEffect(path);
    EXPECT_EQ(effect.size(), tone.size());
    for (const Stereo& heard : {effect, playMusic(path, 3 * tone.size())}) {
        float worst = 0;
        for (std::size_t i = 0; i < heard.size(); ++i)
            worst = std::max(worst, std::abs(heard.left[i] - tone[i % tone.size()]));
        EXPECT_LT(worst, 0.005);
    }
}

TEST_F(SoundTest, EffectsAreEvenStartAtOnceAndDieAway)
{
    for (const Sound& effect : effects()) {
        SCOPED_TRACE(effect.name);
        const Stereo heard = loadEffect(pathOf(effect));
        EXPECT_LT(peakOf(heard), gainOf(-1));
        EXPECT_NEAR(topLoudness(heard), effectLoudness + effect.decibels, 1);
        EXPECT_LT(std::abs(heard.left.front()), 0.02);
        EXPECT_GT(level(heard.left, 0, samplesIn(0.1)), gainOf(-45));
        EXPECT_LT(level(heard.left, heard.size() - samplesIn(0.005), heard.size()), gainOf(-60));
    }
}

TEST_F(SoundTest, LoopsRepeatWithoutClickOrGap)
{
    for (const Sound& loop : loops()) {
        SCOPED_TRACE(loop.name);
        const Stereo once = loadEffect(pathOf(loop));
        EXPECT_EQ(once.size(), loop.make().size());
        EXPECT_LT(peakOf(once), gainOf(-1));
        EXPECT_NEAR(topLoudness(once), effectLoudness + loop.decibels, 1);

        Stereo twice = once;
        twice.left.insert(twice.left.end(), once.left.begin(), once.left.end());
        twice.right.insert(twice.right.end(), once.right.begin(), once.right.end());
        expectSeamless(twice, once.size());
    }
}

TEST_F(SoundTest, TracksAreEvenAndRepeatWithoutClickOrGap)
{
    for (const Sound& track : tracks()) {
        SCOPED_TRACE(track.name);
        // Decoded only to learn where the repeat will fall; the extra second played below puts
        // that seam inside the recording.
        const std::size_t length = loadEffect(pathOf(track)).size();
        EXPECT_GE(secondsIn(length), 30);

        const Stereo heard = playMusic(pathOf(track), length + samplesIn(1));
        EXPECT_LT(peakOf(heard), gainOf(-1));
        EXPECT_NEAR(averageLoudness(heard), trackLoudness, 0.5);
        expectSeamless(heard, length);
    }
}

} // namespace
} // namespace kivo::content::sound
