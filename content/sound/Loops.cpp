#include "sound/Catalogue.h"
#include "sound/Instruments.h"
#include "sound/Mix.h"

namespace kivo::content::sound {
namespace {

constexpr double loopSeconds = 2;
constexpr Room nearby{.reverbSeconds = 0.4};

/// A steady voice whose end, once it is wrapped round, cross-fades with its start.
/// Its tones and tremors must fit the loop a whole number of times, or they would cancel there.
template <typename Voice>
Samples drone(Voice voice)
{
    constexpr double fade = 0.2;
    return record(loopSeconds + fade, [&](double age) { return held(fade, loopSeconds, fade, age) * voice(age); });
}

/// Small, soft feet, left and right.
Stereo patter()
{
    constexpr int steps = 12;
    Mix mix(nearby);
    Random random(1);
    for (int step = 0; step < steps; ++step) {
        const double side = step % 2 ? 1 : -1;
        const double pitch = 250 + 25 * side + random.around(15);
        Oscillator pad;
        Noise grass(step, 1.2);
        const Samples footfall = record(0.1, [&](double age) {
            return decay(0.09, age) * (pad.sine(glide(pitch, 0.6 * pitch, 0.06, age)) + grass.around(8 * pitch));
        });
        mix.add(0.01 + step * loopSeconds / steps, footfall, {.decibels = random.around(1.5), .pan = 0.15 * side});
    }
    return mix.looped(loopSeconds);
}

/// A warm, throbbing hum.
Stereo magnetHum()
{
    const Samples hum = drone([](double age) {
        const double field = wave(98 * age + (0.2 + 0.08 * wave(3 * age)) * wave(196 * age));
        return field + 0.35 * wave(196.5 * age) + 0.12 * (1 + wave(6 * age)) * wave(587 * age);
    });
    return Mix(nearby).add(0, hum).looped(loopSeconds);
}

/// Clockwork over a low motor.
Stereo cannonClockwork()
{
    constexpr int ticks = 16;
    Oscillator motor;
    Filter housing(2);
    Mix mix(nearby);
    mix.add(0, drone([&](double age) { return housing.lowPass(motor.saw(73.5), 330 + 70 * wave(2 * age)); }));
    for (int tick = 0; tick < ticks; ++tick) {
        Noise pawl(tick, 6);
        const double pitch = tick % 2 ? 1500 : 2100;
        const Samples click = record(0.05, [&](double age) { return 14 * decay(0.05, age) * pawl.around(pitch); });
        mix.add((tick + 0.5) * loopSeconds / ticks, click, {.pan = tick % 2 ? 0.25 : -0.25});
    }
    return mix.looped(loopSeconds);
}

/// The singing current of a coil.
Stereo coilCurrent()
{
    Oscillator root, fifth;
    Filter sweep(3);
    Noise sparks(1);
    const Samples current = drone([&](double age) {
        const double song = sweep.bandPass(root.saw(220) + 0.7 * fifth.saw(329.5), 1200 + 550 * wave(4 * age));
        return song + 0.15 * wave(220 * age) + 0.35 * std::max(0.0, noise({age * 60, 0.5})) * sparks.around(5000);
    });
    return Mix(nearby).add(0, current).looped(loopSeconds);
}

constexpr Sound catalogue[] = {
    {"walk", patter, -11},
    {"magnet_controlled", magnetHum, -8},
    {"canon_controlled", cannonClockwork, -8},
    {"polarised", coilCurrent, -6},
};

} // namespace

std::span<const Sound> loops()
{
    return catalogue;
}

} // namespace kivo::content::sound
