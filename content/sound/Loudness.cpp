/*
 * Weighs a stereo sound as the ear hears it, and turns it up or down while bending peaks over.
 * Both loudness figures read one table of running energy, either at its end or across a sliding
 * window. The two channels must be equally long, because sizes are taken from the left one.
 */
#include "sound/Loudness.h"

namespace kivo::content::sound {
namespace {

double roundedOff(double sample)
{
    constexpr double knee = 0.6;
    constexpr double highest = 0.76; // Leaves room for the overshoot of a lossy codec.
    // The curve has slope 1 at the knee, so it bends without a kink. A sample of 1.0 has an excess
    // of 0.4, tanh(2.5) is about 0.987, and about 0.758 comes out.
    const double excess = std::abs(sample) - knee;
    return excess > 0 ? std::copysign(mix(knee, highest, std::tanh(excess / (highest - knee))), sample) : sample;
}

/// Running totals of the energy that the ear takes in: it is deaf to rumble, and 4 dB keener on treble.
std::vector<double> energyHeard(const Stereo& sound)
{
    const double trebleGain = gainOf(4);
    std::vector<double> totals(sound.size() + 1);
    for (const Samples* channel : {&sound.left, &sound.right}) {
        Filter rumble(0.5), low, middle, high;
        double total = 0;
        for (std::size_t i = 0; i < channel->size(); ++i) {
            const double input = rumble.highPass((*channel)[i], 38);
            const double heard = low.lowPass(input, 1682) + std::sqrt(trebleGain) * middle.bandPass(input, 1682) +
                                 trebleGain * high.highPass(input, 1682);
            total += heard * heard;
            // Both channels add into one table, so totals[b] - totals[a] is the energy of samples
            // a to b - 1.
            totals[i + 1] += total;
        }
    }
    return totals;
}

double loudnessOf(double energy, std::size_t samples)
{
    // Silence gives minus infinity here.
    return 10 * std::log10(energy / static_cast<double>(samples)) - 0.691;
}

} // namespace

double peakOf(const Stereo& sound)
{
    float peak = 0;
    for (std::size_t i = 0; i < sound.size(); ++i)
        peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
    return peak;
}

double averageLoudness(const Stereo& sound)
{
    return loudnessOf(energyHeard(sound).back(), sound.size());
}

double topLoudness(const Stereo& sound)
{
    const std::size_t window = samplesIn(0.2);
    const std::vector<double> totals = energyHeard(sound);
    double most = 0;
    // The divisor is a full window even for a shorter sound, so a steady 0.1 s reads about 3 dB
    // below its average.
    for (std::size_t end = 0; end < totals.size(); ++end)
        most = std::max(most, totals[end] - totals[end - std::min(end, window)]);
    return loudnessOf(most, window);
}

Stereo amplified(Stereo sound, double decibels)
{
    const double gain = gainOf(decibels);
    for (Samples* channel : {&sound.left, &sound.right}) {
        for (float& sample : *channel)
            sample = static_cast<float>(roundedOff(sample * gain));
    }
    return sound;
}

} // namespace kivo::content::sound
