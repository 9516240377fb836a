#include "movies/Soundtrack.h"

#include "paint/Random.h"

namespace kivo::content {
namespace {

using Samples = std::vector<float>;

constexpr float peak = 0.6f;

double hertz(int note)
{
    return 440 * std::exp2((note - 69) / 12.0);
}

/// Adds `voice`, a function of its own age in seconds.
void play(Samples& track, double start, double seconds, const std::function<double(double)>& voice)
{
    const auto first = static_cast<std::size_t>(start * soundtrackRate);
    const auto end = std::min(track.size(), first + static_cast<std::size_t>(seconds * soundtrackRate));
    for (std::size_t i = first; i < end; ++i)
        track[i] += static_cast<float>(voice(static_cast<double>(i - first) / soundtrackRate));
}

void playPad(Samples& track, const Chord& chord, double seconds)
{
    constexpr double release = 0.7;
    for (const int note : chord.notes) {
        const double pitch = hertz(note);
        play(track, chord.start, seconds + release, [=](double age) {
            const double swell = smoothRamp(0, 0.35, age) * smoothRamp(seconds + release, seconds, age);
            const double phase = pitch * age;
            return 0.1 * swell *
                   (wave(phase) + 0.5 * wave(1.004 * phase) + 0.3 * wave(2 * phase) + 0.12 * wave(3 * phase));
        });
    }
}

void playChimes(Samples& track, const Chord& chord, double seconds)
{
    constexpr double ringsFor = 1.5;
    const int top = static_cast<int>(chord.notes.size()) - 1;
    for (int chime = 0; chime < seconds * chord.chimesPerSecond; ++chime) {
        const int rung = top - std::abs(chime % (2 * top) - top);
        const double pitch = hertz(chord.notes[rung] + 12);
        play(track, chord.start + chime / chord.chimesPerSecond, ringsFor, [=](double age) {
            const double strike = ramp(0, 0.004, age) * std::exp(-3.5 * age) * (1 - age / ringsFor);
            return 0.3 * strike * (wave(pitch * age) + 0.3 * std::exp(-9 * age) * wave(4 * pitch * age));
        });
    }
}

void playThunder(Samples& track, double start)
{
    constexpr double rollsFor = 2.2;
    play(track, start, rollsFor, [](double age) {
        const double rumble = fractalNoise({age * 110, 0}, 4) + 0.4 * std::exp(-7 * age) * noise({age * 3000, 5});
        return 1.2 * ramp(0, 0.01, age) * std::pow(1 - age / rollsFor, 3) * rumble;
    });
}

} // namespace

std::vector<float> playScore(const Score& score, double seconds)
{
    Samples track(static_cast<std::size_t>(seconds * soundtrackRate));
    for (std::size_t i = 0; i < score.chords.size(); ++i) {
        const double end = i + 1 < score.chords.size() ? score.chords[i + 1].start : seconds;
        playPad(track, score.chords[i], end - score.chords[i].start);
        playChimes(track, score.chords[i], end - score.chords[i].start);
    }
    for (const double start : score.thunderclaps)
        playThunder(track, start);

    const float loudest = std::abs(std::ranges::max(track, {}, [](float sample) { return std::abs(sample); }));
    for (std::size_t i = 0; i < track.size(); ++i) {
        const double time = static_cast<double>(i) / soundtrackRate;
        track[i] *= peak / loudest * static_cast<float>(smoothRamp(seconds, seconds - 1, time));
    }
    return track;
}

} // namespace kivo::content
