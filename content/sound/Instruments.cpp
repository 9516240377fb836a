/*
 * Renders single notes of each instrument as samples. Struck and plucked instruments hand a table
 * of vibration modes to `strike`, which adds up dying sines and ignores how long the note is held.
 * Held instruments shape oscillators, filters and noise with an envelope and record for `seconds`
 * plus a release, so they run on past the note's end. Oscillators, filters and noise are created
 * anew for each note, so nothing carries over from one to the next.
 */
#include "sound/Instruments.h"

#include <complex>

namespace kivo::content::sound {
namespace {

/// One way in which a struck thing vibrates.
struct Mode {
    double ratio; ///< To the pitch of the note.
    double level;
    double seconds; ///< Until it is 60 dB down.
};

/// The first mode is the one that rings longest.
Samples strike(double hertz, const std::vector<Mode>& modes)
{
    constexpr double highestHertz = 12000;
    Samples sum(samplesIn(modes.front().seconds));
    for (const Mode& mode : modes) {
        // High notes lose their upper modes: for a G7 at 3136 Hz the music box keeps the third
        // mode at 9408 Hz and drops the one at 6.27 times the pitch.
        if (mode.ratio * hertz > highestHertz)
            continue;
        // A point that spirals inwards traces a dying sine, for one multiplication a sample.
        const auto turn = std::polar(decay(mode.seconds, secondsIn(1)), tau * mode.ratio * hertz / sampleRate);
        // The point starts on the real axis, so the imaginary part that is heard begins at zero,
        // without a click.
        std::complex<double> point = mode.level;
        for (std::size_t i = 0, end = samplesIn(mode.seconds); i < end; ++i, point *= turn)
            sum[i] += static_cast<float>(point.imag());
    }
    // `sum` is read one sample per call, and both lengths come from the first mode, so the
    // iterator stays within it.
    return record(modes.front().seconds, [next = sum.begin()](double) mutable { return *next++; });
}

/// A factor on the pitch. Like a player's, it sets in only once the note has settled.
double vibrato(double depth, double age)
{
    // No sway before 0.15 seconds, all of it from 0.6 on, 5.2 times a second. A depth of 0.005
    // moves 440 Hz by 2.2 Hz either way.
    return 1 + depth * ramp(0.15, 0.6, age) * wave(5.2 * age);
}

/// Three saws, slightly out of tune with each other.
class Ensemble final {
public:
    double play(double hertz)
    {
        // The two offsets differ, so their beats do not fall together: at 440 Hz the flat saw
        // beats against the true one about 1.7 times a second, the sharp one about 2.1 times.
        return 0.5 * m_true.saw(hertz) + 0.3 * (m_flat.saw(hertz * 0.9962) + m_sharp.saw(hertz * 1.0047));
    }

private:
    Oscillator m_flat, m_true, m_sharp;
};

} // namespace

Samples musicBox(double hertz, double)
{
    return strike(hertz, {{1, 0.8, 2.6}, {2, 0.16, 1.2}, {3, 0.05, 0.7}, {6.27, 0.09, 0.25}});
}

Samples glassBell(double hertz, double)
{
    return strike(hertz, {{1, 0.55, 4}, {1.003, 0.2, 3.5}, {2.76, 0.17, 1.5}, {5.4, 0.07, 0.6}, {8.93, 0.03, 0.25}});
}

Samples marimba(double hertz, double)
{
    return strike(hertz, {{1, 0.85, 0.8}, {4, 0.28, 0.22}, {9.9, 0.07, 0.07}});
}

Samples harp(double hertz, double)
{
    constexpr double pluckedAt = 0.28; // Of the string's length.
    std::vector<Mode> modes;
    for (double harmonic = 1; harmonic <= 10; ++harmonic) {
        // Plucking near a point where a harmonic stands still hardly excites it. Seven times 0.28
        // is 1.96, almost a whole number, so the seventh is nearly missing.
        const double level = 0.8 * std::sin(pi * harmonic * pluckedAt) / std::pow(harmonic, 1.5);
        // Higher harmonics die sooner, the tenth after about 0.5 seconds, which also keeps the
        // longest mode first, as `strike` needs.
        modes.push_back({harmonic, level, 2.4 / std::pow(harmonic, 0.7)});
    }
    return strike(hertz, modes);
}

Samples flute(double hertz, double seconds)
{
    constexpr double release = 0.1;
    Oscillator first, second, third;
    Noise breath(1, 3);
    return record(seconds + release, [&](double age) {
        const double pitch = hertz * vibrato(0.005, age);
        const double tone = first.sine(pitch) + 0.22 * second.sine(2 * pitch) + 0.09 * third.sine(3 * pitch);
        // A puff of breath at the start, 0.58 strong, sinks to a steady 0.08.
        const double air = (0.08 + 0.5 * decay(0.25, age)) * breath.around(2 * hertz);
        return held(0.045, seconds - 0.03, release, age) * (0.45 + 0.2 * decay(3, age)) * (tone + air);
    });
}

Samples horn(double hertz, double seconds)
{
    constexpr double release = 0.1;
    Ensemble players;
    Filter bell(0.9);
    return record(seconds + release, [&](double age) {
        // The filter opens from 1.5 times the pitch within 0.06 seconds, which gives the brassy
        // attack, then settles towards 3.5 times.
        const double brightness = 1.5 + smoothRamp(0, 0.06, age) * (2 + 2.5 * decay(1.2, age));
        const double tone = bell.lowPass(players.play(hertz * vibrato(0.004, age)), hertz * brightness);
        return 1.1 * held(0.025, seconds - 0.04, release, age) * tone;
    });
}

Samples organ(double hertz, double seconds)
{
    constexpr double release = 0.08;
    return record(seconds + release, [&](double age) {
        const double turns = hertz * age;
        // The second pipe is slightly sharp of the octave: at 440 Hz it slips 0.88 turns a second
        // against the others, so the tone never stands quite still.
        const double pipes = wave(turns) + 0.6 * wave(2.002 * turns) + 0.35 * wave(3 * turns) + 0.3 * wave(4 * turns);
        return 0.45 * held(0.015, seconds - 0.03, release, age) * pipes;
    });
}

Samples strings(double hertz, double seconds)
{
    constexpr double release = 0.7;
    Ensemble players;
    Filter body(0.6);
    return record(seconds + release, [&](double age) {
        // A slow swell of 0.35 seconds and a release of 0.7 let neighbouring notes melt into each
        // other.
        return held(0.35, seconds - 0.1, release, age) * body.lowPass(players.play(hertz), 900 + 2 * hertz);
    });
}

Samples choir(double hertz, double seconds)
{
    constexpr double release = 0.8;
    Ensemble singers;
    Filter chest, throat(3), mouth(4);
    return record(seconds + release, [&](double age) {
        const double voice = singers.play(hertz * vibrato(0.004, age));
        // These two bands stay put whatever the note, which is what makes one vowel of all
        // pitches. The low-pass below gives back the fundamental they would thin out.
        const double vowel = throat.bandPass(voice, 620) + 0.7 * mouth.bandPass(voice, 1050);
        return held(0.5, seconds - 0.1, release, age) * (vowel + 0.8 * chest.lowPass(voice, 1.3 * hertz));
    });
}

Samples electricPiano(double hertz, double seconds)
{
    constexpr double release = 0.35;
    Oscillator tine, hammer;
    return record(seconds + release, [&](double age) {
        // The hammer's share falls from 0.26 to 0.06, so a note starts with a bite and mellows as
        // it rings.
        const double bark = (0.06 + 0.2 * decay(1.2, age)) * hammer.sine(hertz);
        return 0.9 * held(0.004, seconds, release, age) * decay(5, age) * tine.sine(hertz, bark);
    });
}

Samples roundBass(double hertz, double seconds)
{
    constexpr double release = 0.09;
    return record(seconds + release, [&](double age) {
        // The overtones carry the line on speakers too small for its pitch.
        const double turns = hertz * age;
        const double tone = wave(turns) + 0.45 * wave(2 * turns) + 0.3 * decay(1, age) * wave(3 * turns);
        return held(0.008, seconds - 0.04, release, age) * (0.3 + 0.4 * decay(2, age)) * tone;
    });
}

Samples growlBass(double hertz, double seconds)
{
    constexpr double release = 0.05;
    Oscillator edge, weight;
    Filter mouth(1.6);
    return record(seconds + release, [&](double age) {
        // The filter closes from 2020 Hz towards 320, which makes the growl, while the plain sine
        // stays unfiltered.
        const double tone = mouth.lowPass(edge.saw(hertz), 320 + 1700 * decay(0.35, age)) - 0.4 * weight.sine(hertz);
        return 0.65 * held(0.004, seconds - 0.04, release, age) * tone;
    });
}

Samples drum(double hertz, double)
{
    Oscillator skin, rim;
    Noise beater(2);
    return record(0.55, [&](double age) {
        // The skin starts at 2.3 times its pitch and drops at once: a 55 Hz drum begins at 126.5
        // Hz.
        const double pitch = hertz * (1 + 1.3 * decay(0.12, age));
        return decay(0.55, age) * skin.sine(pitch) + 0.25 * decay(0.2, age) * rim.sine(1.6 * pitch) +
               0.6 * decay(0.04, age) * beater.below(2200);
    });
}

Samples snare(double hertz, double)
{
    Noise wires(3, 0.6);
    return record(0.3, [&](double age) {
        return 0.6 * decay(0.14, age) * wave(hertz * age) + 1.5 * decay(0.3, age) * wires.around(2800);
    });
}

Samples shaker(double hertz, double)
{
    Noise seeds(4, 1.5);
    // `hertz` is the centre of the noise here, not the pitch of a tone.
    return record(0.12, [&](double age) { return 2.5 * ramp(0, 0.01, age) * decay(0.12, age) * seeds.around(hertz); });
}

Samples thunder(double seconds)
{
    Noise crack(5), roll(6);
    return record(seconds, [&](double age) {
        const double surges = 1 + 0.7 * noise({age * 11, 0.5});
        // The cube brings the roll to zero exactly at the end and leaves an eighth of it halfway,
        // while the crack dies in its own time, however long the thunder lasts.
        const double rumble = 7 * surges * std::pow(1 - age / seconds, 3) * roll.below(glide(520, 110, seconds, age));
        return std::tanh(1.6 * decay(0.45, age) * crack.below(glide(7000, 1200, 0.3, age)) + rumble);
    });
}

} // namespace kivo::content::sound
