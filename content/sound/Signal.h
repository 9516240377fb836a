#pragma once

#include "paint/Geometry.h"
#include "paint/Random.h"

#include <vector>

namespace kivo::content::sound {

inline constexpr int sampleRate = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    std::size_t size() const { return left.size(); }
};

inline std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double secondsIn(std::size_t samples)
{
    return static_cast<double>(samples) / sampleRate;
}

/// Of a MIDI note number.
inline double hertz(int note)
{
    return 440 * std::exp2((note - 69) / 12.0);
}

inline double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

/// An envelope that is struck at once, and is 60 dB down after `seconds`.
inline double decay(double seconds, double age)
{
    return std::exp(-6.9 * age / seconds);
}

/// The envelope of a note that is held for `seconds` and then let go.
inline double held(double attack, double seconds, double release, double age)
{
    return smoothRamp(0, attack, age) * smoothRamp(seconds + release, seconds, age);
}

/// A pitch that slides evenly, to the ear, and then stays.
inline double glide(double fromHertz, double toHertz, double seconds, double age)
{
    return fromHertz * std::pow(toHertz / fromHertz, ramp(0, seconds, age));
}

/// Records `voice`, a function of its age in seconds. Both ends are eased, so that no voice clicks.
template <typename Voice>
Samples record(double seconds, Voice voice)
{
    Samples samples(samplesIn(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double age = secondsIn(i);
        samples[i] = static_cast<float>(voice(age) * ramp(0, 0.002, age) * ramp(seconds, seconds - 0.01, age));
    }
    return samples;
}

/// Each call gives the next sample, so one oscillator makes one wave.
class Oscillator final {
public:
    /// `bend` shifts the phase, in turns: feed it another wave for frequency modulation.
    double sine(double hertz, double bend = 0) { return wave(advance(hertz) + bend); }

    /// The drop is rounded over two samples, which keeps high notes from aliasing.
    double saw(double hertz)
    {
        const double step = hertz / sampleRate;
        const double phase = advance(hertz);
        const double after = std::max(0.0, 1 - phase / step);
        const double before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

private:
    double advance(double hertz)
    {
        m_phase += hertz / sampleRate;
        if (m_phase >= 1)
            m_phase -= 1;
        return m_phase;
    }

    double m_phase = 0;
};

/// A two-pole state-variable filter, which stays stable however fast it is swept. Each call filters one sample.
class Filter final {
public:
    explicit Filter(double resonance = 0.707) : m_damping(1 / resonance) {}

    double lowPass(double input, double hertz) { return step(input, hertz).low; }
    double bandPass(double input, double hertz) { return step(input, hertz).band * m_damping; }
    double highPass(double input, double hertz) { return step(input, hertz).high; }

private:
    struct Bands {
        double low, band, high;
    };

    Bands step(double input, double hertz)
    {
        if (hertz != m_hertz) {
            m_hertz = hertz;
            m_gain = std::tan(pi * std::min(hertz / sampleRate, 0.45));
        }
        const double high = (input - (m_damping + m_gain) * m_band - m_low) / (1 + m_gain * (m_damping + m_gain));
        const double band = m_band + m_gain * high;
        const double low = m_low + m_gain * band;
        m_band = band + m_gain * high;
        m_low = low + m_gain * band;
        return {low, band, high};
    }

    double m_damping;
    double m_hertz = 0;
    double m_gain = 0;
    double m_band = 0;
    double m_low = 0;
};

/// Filtered noise, for breath, wind and rubble. Each call gives the next sample.
class Noise final {
public:
    explicit Noise(std::uint64_t seed, double resonance = 0.707) : m_random(seed), m_filter(resonance) {}

    double below(double hertz) { return m_filter.lowPass(m_random.around(1), hertz); }
    double around(double hertz) { return m_filter.bandPass(m_random.around(1), hertz); }

private:
    Random m_random;
    Filter m_filter;
};

} // namespace kivo::content::sound
