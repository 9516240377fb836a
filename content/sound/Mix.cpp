/*
 * Lays mono voices onto four buses, a dry left and right and one send each for reverb and echo,
 * and renders the room only when a result is asked for. Rendering copies the dry buses, lengthens
 * them for the tail, and adds reverb and echo on top, so a mix can be rendered again or added to
 * afterwards. One ending trims and fades the tail, the other folds it back onto the start.
 */
#include "sound/Mix.h"

#include "sound/Loudness.h"

#include <array>
#include <numeric>

namespace kivo::content::sound {
namespace {

/// Long enough for the slowest room to die away.
constexpr double tailSeconds = 5;

void addInto(Samples& bus, std::size_t first, const Samples& voice, double gain)
{
    // A silent send leaves its bus as it was, so the echo bus stays empty, and the echo is
    // skipped, until some voice uses it.
    if (gain == 0)
        return;
    bus.resize(std::max(bus.size(), first + voice.size()));
    for (std::size_t i = 0; i < voice.size(); ++i)
        bus[first + i] += static_cast<float>(gain * voice[i]);
}

double sampleOrSilence(const Samples& samples, std::size_t index)
{
    return index < samples.size() ? samples[index] : 0;
}

class Delay final {
public:
    explicit Delay(double seconds) : m_line(samplesIn(seconds)) {}

    // Read this before feeding the same sample: feed() overwrites the oldest slot and moves on.
    // The line needs at least one sample.
    double output() const { return m_line[m_oldest]; }
    void feed(double input)
    {
        m_line[m_oldest] = input;
        if (++m_oldest == m_line.size())
            m_oldest = 0;
    }

    /// As an all-pass filter: smears a sound in time without colouring it.
    double diffuse(double input)
    {
        // The same factor must be used in both places below, or the filter no longer passes all
        // frequencies equally.
        constexpr double feedback = 0.6;
        const double delayed = output();
        const double fed = input + feedback * delayed;
        feed(fed);
        return delayed - feedback * fed;
    }

private:
    std::vector<double> m_line;
    std::size_t m_oldest = 0;
};

/// One path from wall to wall, which loses a little of the sound each time, the treble first.
class Reflection final {
public:
    // The loss per trip depends on the path's length, so long and short paths die away together.
    // With a reverb of 1 s, a path of 0.0313 s keeps exp(-0.216), about 0.81, each time.
    Reflection(double seconds, double reverbSeconds) : m_delay(seconds), m_kept(decay(reverbSeconds, seconds)) {}

    // Moves the treble filter on by a step, so call it once per sample, before leave().
    double arrive() { return m_dulled = mix(m_dulled, m_kept * m_delay.output(), 0.6); }
    void leave(double sound) { m_delay.feed(sound); }

private:
    Delay m_delay;
    double m_kept;
    double m_dulled = 0;
};

/// A network of delays, each of which feeds all the others.
void addReverb(Stereo& out, const Samples& send, double seconds)
{
    constexpr std::array pathSeconds{0.0313, 0.0379, 0.0437, 0.0511, 0.0593, 0.0677, 0.0791, 0.0893};
    constexpr double lowestHertz = 180; // Reverb on the bass is only mud.
    std::array diffusers{Delay(0.0047), Delay(0.0083), Delay(0.0127), Delay(0.0179)};
    std::vector<Reflection> paths;
    paths.reserve(pathSeconds.size());
    for (const double length : pathSeconds)
        paths.emplace_back(length, seconds);

    Filter lowCut;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The trace of noise keeps the filters out of the subnormal numbers, which are very slow.
        double input = lowCut.highPass(sampleOrSilence(send, i) + (i % 2 ? 1e-20 : -1e-20), lowestHertz);
        for (Delay& diffuser : diffusers)
            input = diffuser.diffuse(input);

        std::array<double, pathSeconds.size()> heard;
        std::ranges::transform(paths, heard.begin(), &Reflection::arrive);
        // This scattering keeps the total energy, so only the reflections make the sound decay. If
        // one path of eight hears 1, scattered is 0.25: that path gets 0.75 and the others -0.25,
        // and the squares still add up to 1.
        const double scattered = 2 * std::accumulate(heard.begin(), heard.end(), 0.0) / heard.size();
        for (std::size_t path = 0; path < paths.size(); ++path)
            paths[path].leave(input + heard[path] - scattered);

        // Each side listens to four paths that the other does not, which makes the mono send sound
        // wide.
        out.left[i] += static_cast<float>(0.3 * (heard[0] - heard[2] + heard[5] - heard[7]));
        out.right[i] += static_cast<float>(0.3 * (heard[1] - heard[3] + heard[4] - heard[6]));
    }
}

/// Repeats that bounce from left to right, ever darker.
void addEcho(Stereo& out, const Samples& send, double seconds)
{
    constexpr double feedback = 0.42;
    Delay left(seconds), right(seconds);
    Filter dull;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double fromLeft = left.output();
        const double fromRight = right.output();
        // Only the left line takes new sound. Repeats come left at full level, right at 0.42, then
        // left at about 0.18, and are dulled once per round trip.
        left.feed(dull.lowPass(sampleOrSilence(send, i) + feedback * fromRight, 3200));
        right.feed(feedback * fromLeft);
        out.left[i] += static_cast<float>(fromLeft);
        out.right[i] += static_cast<float>(fromRight);
    }
}

Samples wrapped(const Samples& samples, std::size_t length)
{
    Samples loop(length);
    // With a length of 10, samples 10 to 12 are added onto 0 to 2. The length must not be zero.
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop[i % length] += samples[i];
    return loop;
}

} // namespace

Mix& Mix::add(double start, const Samples& voice, Seat seat)
{
    const std::size_t first = samplesIn(start);
    const double gain = gainOf(seat.decibels);
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn, so the squares of the two gains add
    // up to 1 and a voice keeps its power wherever it sits.
    const double angle = (seat.pan + 1) * pi / 4;
    addInto(m_dry.left, first, voice, gain * std::cos(angle));
    addInto(m_dry.right, first, voice, gain * std::sin(angle));
    addInto(m_toReverb, first, voice, gain * seat.reverb);
    addInto(m_toEcho, first, voice, gain * seat.echo);
    return *this;
}

Stereo Mix::withRoom() const
{
    Stereo out = m_dry;
    // The dry sides can differ in length, as a voice panned hard left never touches the right. A
    // reverb slower than tailSeconds would be cut short.
    const std::size_t length = std::max(out.left.size(), out.right.size()) + samplesIn(tailSeconds);
    out.left.resize(length);
    out.right.resize(length);
    addReverb(out, m_toReverb, m_room.reverbSeconds);
    if (!m_toEcho.empty())
        addEcho(out, m_toEcho, m_room.echoSeconds);
    return out;
}

Stereo Mix::once() const
{
    Stereo out = withRoom();
    const double audible = peakOf(out) * gainOf(-50);
    std::size_t length = out.size();
    // The comparison is strict, so a wholly silent mix, whose threshold is 0, is not trimmed.
    while (length > 0 && std::abs(out.left[length - 1]) < audible && std::abs(out.right[length - 1]) < audible)
        --length;

    const double end = secondsIn(length);
    for (Samples* channel : {&out.left, &out.right}) {
        channel->resize(length);
        for (std::size_t i = 0; i < length; ++i)
            (*channel)[i] *= static_cast<float>(ramp(end, 0.9 * end, secondsIn(i)));
    }
    return out;
}

Stereo Mix::looped(double seconds) const
{
    const Stereo out = withRoom();
    return {wrapped(out.left, samplesIn(seconds)), wrapped(out.right, samplesIn(seconds))};
}

} // namespace kivo::content::sound
