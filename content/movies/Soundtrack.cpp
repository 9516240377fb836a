/*
 * Renders a score to mono samples: each chord sounds until the next one starts, or until the film
 * ends, with bass, strings and chimes, and thunder is laid over them. The whole mix is then
 * brought to the target loudness, faded and cut to length.
 */
#include "movies/Soundtrack.h"

#include "sound/Catalogue.h"
#include "sound/Instruments.h"
#include "sound/Loudness.h"
#include "sound/Mix.h"

namespace kivo::content {
namespace {

using namespace sound;

static_assert(soundtrackRate == sampleRate);

void playChord(Mix& mix, const Chord& chord, double seconds)
{
    mix.add(chord.start, roundBass(hertz(chord.notes.front()), seconds), {.decibels = -9, .reverb = 0});
    for (const int note : chord.notes)
        mix.add(chord.start, strings(hertz(note), seconds), {.decibels = -13, .reverb = 0.6});
}

void playChimes(Mix& mix, const Chord& chord, double seconds)
{
    const int top = static_cast<int>(chord.notes.size()) - 1;
    for (int chime = 0; chime < seconds * chord.chimesPerSecond; ++chime) {
        // Runs up and down the chord without repeating either end: five notes give 0, 1, 2, 3, 4,
        // 3, 2, 1. A chord with chimes needs at least two notes, or the remainder would divide by
        // zero.
        const int rung = top - std::abs(chime % (2 * top) - top);
        mix.add(chord.start + chime / chord.chimesPerSecond, musicBox(hertz(chord.notes[rung] + 12), 0),
                {.decibels = -8, .reverb = 0.5});
    }
}

} // namespace

std::vector<float> playScore(const Score& score, double seconds)
{
    Mix mix({.reverbSeconds = 2.6});
    for (std::size_t i = 0; i < score.chords.size(); ++i) {
        const double end = i + 1 < score.chords.size() ? score.chords[i + 1].start : seconds;
        playChord(mix, score.chords[i], end - score.chords[i].start);
        playChimes(mix, score.chords[i], end - score.chords[i].start);
    }
    for (const double start : score.thunderclaps)
        mix.add(start, thunder(2.2));

    const Stereo raw = mix.once();
    const Stereo track = amplified(raw, trackLoudness - averageLoudness(raw));
    Samples mono(samplesIn(seconds));
    for (std::size_t i = 0; i < std::min(mono.size(), track.size()); ++i) {
        // The reversed bounds make this fall from 1 to 0 over the last second.
        const auto fade = static_cast<float>(smoothRamp(seconds, seconds - 1, secondsIn(i)));
        mono[i] = fade * (track.left[i] + track.right[i]) / 2;
    }
    return mono;
}

} // namespace kivo::content
