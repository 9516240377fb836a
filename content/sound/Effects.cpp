/*
 * Synthesises the game's one-shot sound effects. Small voices such as chirps, zaps and blasts
 * compute each sample from its age in seconds. An effect places these, or phrases played on the
 * instruments, at start times in a `Mix` with a room, and renders the whole with `once()`.
 * Scattered details draw on a generator with a fixed seed, so they fall the same way on each run.
 * The catalogue at the end ties the game's names to the effect functions, which do no work until
 * they are called through it.
 */
#include "sound/Catalogue.h"
#include "sound/Instruments.h"
#include "sound/Mix.h"
#include "sound/Notation.h"

namespace kivo::content::sound {
namespace {

// Tuned effects keep to the notes G, A, B, D and E, which clash with little of the music.

constexpr Room nearby{.reverbSeconds = 0.45};
constexpr Room glade{.reverbSeconds = 1.5, .echoSeconds = 0.14};
constexpr Room hall{.reverbSeconds = 2.2};

/// A phrase of one bar that lasts `seconds`.
Samples phrase(Instrument instrument, double seconds, std::string_view notes)
{
    // Steps are stored as shares of the bar, so `seconds` scales both where a note starts and how
    // long it is held.
    Samples all;
    for (const Step& step : Line(notes).steps) {
        const Samples note = instrument(hertz(noteNumber(step.word)), step.length * seconds);
        const std::size_t first = samplesIn(step.start * seconds);
        // A note may ring far beyond its step, so the buffer grows to the furthest end so far and
        // overlapping notes add up. The `max` keeps a short late note from cutting off a long
        // early one.
        all.resize(std::max(all.size(), first + note.size()));
        for (std::size_t i = 0; i < note.size(); ++i)
            all[first + i] += note[i];
    }
    return all;
}

/// Cuts a ringing voice short, as a hand does on a bell.
Samples damped(double seconds, const Samples& voice)
{
    // The counter moves on once per call, so this relies on `record` asking for the samples in
    // order. A voice shorter than `seconds` is followed by silence, and the reversed ramp falls
    // from 1 at the start to 0 at `seconds`.
    return record(seconds, [&, i = std::size_t{0}](double age) mutable {
        return i < voice.size() ? voice[i++] * smoothRamp(seconds, 0, age) : 0;
    });
}

/// A round, sliding tone: Kivo's voice, and, when very short, a bubble.
Samples chirp(double from, double to, double seconds, double quaver = 0)
{
    Oscillator tone, overtone;
    return record(seconds, [&](double age) {
        // The quaver sways the pitch 17 times a second by the given share: 0.07 moves a pitch of
        // 1000 Hz between 930 and 1070.
        const double pitch = glide(from, to, seconds, age) * (1 + quaver * wave(17 * age));
        // Full level for the first fifth, then a smooth fade that reaches zero just as the
        // recording ends.
        return smoothRamp(seconds, 0.2 * seconds, age) * tone.sine(pitch, 0.09 * overtone.sine(pitch));
    });
}

/// A sliding electric buzz.
Samples zap(double from, double to, double seconds)
{
    Oscillator buzz;
    Filter ring(3);
    return record(seconds, [&](double age) {
        const double pitch = glide(from, to, seconds, age);
        // The filter follows the slide at four times the pitch, so the buzz keeps its colour from
        // top to bottom. The hold of 0.4 and the fade of 0.6 add up to the whole length, which
        // ends the sound at zero.
        return 0.7 * held(0.01, 0.4 * seconds, 0.6 * seconds, age) * ring.lowPass(buzz.saw(pitch), 4 * pitch);
    });
}

/// Air that swells and passes.
Samples whoosh(double from, double to, double seconds)
{
    Noise air(11, 2);
    return record(seconds, [&](double age) {
        // Rises for the first quarter and falls for the other three, while the centre of the noise
        // slides along.
        return 3 * held(0.25 * seconds, 0.25 * seconds, 0.75 * seconds, age) *
               air.around(glide(from, to, seconds, age));
    });
}

/// A burst that grows duller as it dies.
Samples blast(double brightest, double seconds)
{
    Noise burst(12);
    Oscillator boom;
    return record(seconds, [&](double age) {
        // The noise loses its highs until only what lies below 140 Hz is left, at 70% of the
        // length.
        const double roar = 4 * burst.below(glide(brightest, 140, 0.7 * seconds, age));
        // `tanh` rounds off the loud start, where noise and boom together go far beyond full
        // level, instead of clipping it.
        return std::tanh(1.5 * decay(seconds, age) * (roar + boom.sine(glide(130, 42, 0.3 * seconds, age))));
    });
}

/// Lightning that gathers itself, spitting ever faster.
Samples charge(double from, double to, double seconds)
{
    Oscillator hum, flutter;
    Filter ring(4);
    Noise sparks(13);
    return record(seconds, [&](double age) {
        const double pitch = glide(from, to, seconds, age);
        // Negative noise is cut to zero, which leaves separate bursts with gaps between them.
        // `from` picks the row of the noise, so two charges played together with different
        // starting pitches spit at different moments.
        const double spit = std::max(0.0, noise({age * 90, from})) * sparks.around(4500);
        // The tremor runs at a twelfth of the pitch and so speeds up with it: a rise from 73 to
        // 147 Hz takes it from about 6 to 12 beats a second.
        const double tremor = 0.7 + 0.3 * flutter.sine(pitch / 12);
        return held(0.3 * seconds, 0.85 * seconds, 0.15 * seconds, age) *
               (tremor * ring.lowPass(hum.saw(pitch), 6 * pitch) + 1.2 * spit);
    });
}

/// A throat as big as a house.
Samples roar(double pitch, double seconds)
{
    Oscillator cords;
    Noise breath(14);
    Filter throat(3), mouth(4);
    return record(seconds, [&](double age) {
        // One opening drives pitch and vowel together. As it goes from 0 to 1, a pitch of 74 Hz
        // rises from 55.5 to 88.8, give or take the wobble, and both mouth filters move up.
        const double open = bump(0, seconds, age);
        const double voice = cords.saw(pitch * (0.75 + 0.45 * open + 0.12 * noise({age * 45, 0.5})));
        // Beating the voice and the breath together 27 times a second makes the sound rough.
        const double rasp = (voice + breath.below(2500)) * (1 + 0.6 * wave(27 * age));
        const double vowel = throat.bandPass(rasp, 280 + 380 * open) + 0.7 * mouth.bandPass(rasp, 750 + 500 * open);
        return held(0.1, 0.55 * seconds, 0.45 * seconds, age) * std::tanh(2.5 * vowel + 0.5 * voice);
    });
}

Samples bubble(Random& random)
{
    const double pitch = random.between(280, 900);
    return chirp(pitch, 1.9 * pitch, 0.06);
}

Samples pebble(Random& random)
{
    // A seed drawn for each pebble keeps the knocks from sharing one stretch of noise. The two
    // draws stand in separate statements, so their order is fixed.
    Noise knock(random.below(1000), 5);
    const double pitch = random.between(350, 2000);
    return record(0.1, [&](double age) { return 9 * decay(0.1, age) * knock.around(pitch); });
}

Samples glint(Random& random)
{
    constexpr std::string_view notes[] = {"G6", "A6", "B6", "D7", "E7", "G7"};
    // The music box would ring for 2.6 seconds; cut to 0.4, many glints can follow each other
    // without blurring. It ignores the held length, hence the 0.
    return damped(0.4, musicBox(hertz(noteNumber(notes[random.below(std::size(notes))])), 0));
}

/// Strews small things between two moments, ever sparser and fainter.
Mix& strew(Mix& mix, Samples (*thing)(Random&), int count, double from, double to, double decibels)
{
    // Seeding with `count` makes the pattern repeatable, but also means that a change of count
    // reshuffles all positions.
    Random random(count);
    for (int i = 0; i < count; ++i) {
        // Each item gets its own slot with a random place inside it, and the power squeezes the
        // early slots together. A quarter of the way through, 0.25 becomes 0.125: between 0.2 and
        // 1.3 seconds that is 0.34, and the item is 1.75 dB fainter.
        const double late = std::pow((i + random.unit()) / count, 1.5);
        const Seat seat{.decibels = decibels - 14 * late, .pan = random.around(0.7)};
        // The seat is drawn before `thing` takes its own numbers; with both inside this call the
        // order would be up to the compiler.
        mix.add(from + late * (to - from), thing(random), seat);
    }
    return mix;
}

// Menus

Stereo accept()
{
    return Mix(nearby).add(0, damped(0.5, phrase(musicBox, 0.14, "G5 D6"))).add(0, phrase(marimba, 1, "G4")).once();
}

Stereo back()
{
    return Mix(nearby).add(0, phrase(marimba, 0.16, "D5 G4")).once();
}

Stereo change()
{
    return Mix(nearby).add(0, damped(0.16, phrase(marimba, 1, "B5"))).once();
}

Stereo wrong()
{
    // The first buzz is over after 0.12 seconds, so the second, lower one follows a short gap.
    return Mix(nearby).add(0, zap(185, 175, 0.12)).add(0.14, zap(147, 131, 0.22)).once();
}

// Kivo

Stereo jump()
{
    return Mix(nearby).add(0, chirp(290, 840, 0.17)).add(0, whoosh(900, 2600, 0.14), {.decibels = -16}).once();
}

Stereo land()
{
    return Mix(nearby).add(0, chirp(230, 80, 0.11)).add(0, whoosh(1500, 500, 0.07), {.decibels = -9}).once();
}

Stereo hurt()
{
    return Mix(nearby).add(0, blast(4000, 0.16), {.decibels = -3}).add(0.01, chirp(1050, 430, 0.28, 0.07)).once();
}

Stereo death()
{
    Mix mix(glade);
    mix.add(0, blast(3000, 0.35), {.decibels = -3}).add(0.02, chirp(900, 150, 0.85, 0.05));
    mix.add(0.15, damped(1.4, phrase(musicBox, 0.7, "E6 B5 G5 E5")), {.decibels = -6});
    return mix.once();
}

Stereo drown()
{
    Mix mix(glade);
    mix.add(0, chirp(130, 420, 0.13)).add(0.01, whoosh(3600, 900, 0.5), {.decibels = -2});
    mix.add(0.2, chirp(520, 170, 0.7, 0.14), {.decibels = -8});
    // The bubbles set in together with the sinking chirp at 0.2 seconds and thin out after it has
    // ended.
    return strew(mix, bubble, 16, 0.2, 1.3, -4).once();
}

// Fireflies, flowers and the exit

Stereo catchFirefly()
{
    return Mix(nearby).add(0, damped(0.45, phrase(musicBox, 0.1, "B5 E6")), {.echo = 0.12}).once();
}

Stereo giveFirefly()
{
    Mix mix(nearby);
    mix.add(0, chirp(590, 880, 0.07), {.decibels = -6}).add(0.04, damped(0.35, phrase(harp, 1, "A5")));
    return mix.once();
}

Stereo lightFlower()
{
    Mix mix(glade);
    mix.add(0, phrase(harp, 0.5, "G3 D4 G4 A4 B4 D5 G5 B5"), {.pan = -0.2, .reverb = 0.5});
    // The bell enters at 0.5 seconds, just as the harp's bar is over, and the glints start with
    // it.
    mix.add(0.5, damped(2, phrase(glassBell, 1, "D6")), {.pan = 0.2});
    mix.add(0, whoosh(900, 7000, 1.1), {.decibels = -20});
    return strew(mix, glint, 9, 0.5, 1.4, -11).once();
}

Stereo endLevel()
{
    Mix mix(hall);
    // Eight words in 1.1 seconds and twelve in 1.65 both give 0.1375 seconds a word, and the
    // horns' six in 1.65 give twice that. Change one length and the others must follow to stay in
    // step.
    mix.add(0, phrase(musicBox, 1.1, "B4 D5 G5 - F#5 A5 G5 -"))
        .add(0, phrase(flute, 1.65, "B4 D5 G5 - F#5 A5 G5 - - - - -"));
    for (const auto* voice : {"G2 - D3 G2 - -", "D4 - D4 D4 - -", "G4 - A4 B4 - -"})
        mix.add(0, phrase(horn, 1.65, voice), {.decibels = -8, .reverb = 0.5});
    return strew(mix, glint, 12, 0.85, 2, -9).once();
}

// Magnets and cannons

Stereo enterMagnet()
{
    Mix mix(nearby);
    mix.add(0, zap(130, 392, 0.12)).add(0.08, damped(0.35, phrase(glassBell, 1, "G5")), {.decibels = -2});
    return mix.once();
}

Stereo leaveMagnet()
{
    return Mix(nearby).add(0, zap(780, 170, 0.22)).add(0, whoosh(900, 4200, 0.3), {.decibels = -4}).once();
}

Stereo enterCannon()
{
    Mix mix(nearby);
    mix.add(0, chirp(520, 150, 0.12)).add(0.11, damped(0.09, snare(420, 0)), {.decibels = -3});
    mix.add(0.18, damped(0.2, phrase(glassBell, 1, "D4"))).add(0.18, drum(110, 0), {.decibels = -4});
    return mix.once();
}

Stereo fireCannon()
{
    Mix mix(glade);
    mix.add(0, blast(2600, 0.6)).add(0.03, whoosh(700, 3800, 0.55), {.decibels = -8});
    mix.add(0.05, chirp(500, 1500, 0.4), {.decibels = -15});
    return mix.once();
}

// Bosses

Stereo beastGrowl()
{
    return Mix(glade)
        .add(0, roar(74, 1.4), {.pan = -0.2})
        .add(0.04, roar(49, 1.3), {.decibels = -4, .pan = 0.2})
        .once();
}

Stereo gloomWakes()
{
    Mix mix(hall);
    mix.add(0, whoosh(120, 1400, 2.2)).add(0.2, roar(46, 2), {.decibels = -5}).add(0, drum(55, 0));
    // D and G# lie six semitones apart, a harsh interval outside the notes the other tuned effects
    // share.
    for (const auto* note : {"D3", "G#3", "D4", "F4"})
        mix.add(0, phrase(choir, 1.6, note), {.decibels = -5, .reverb = 0.7});
    return mix.once();
}

Stereo gloomTakesFirefly()
{
    Mix mix(glade);
    mix.add(0, damped(0.4, phrase(glassBell, 0.12, "D6 G#5"))).add(0.06, chirp(420, 110, 0.22), {.decibels = -2});
    return mix.once();
}

Stereo firstAim()
{
    return Mix(glade).add(0, charge(73, 147, 1.3)).once();
}

Stereo secondAim()
{
    return Mix(glade).add(0, charge(98, 233, 1.1)).once();
}

// Each aim is shorter and higher than the one before. This one adds a second charge about six
// semitones above the first, at 185 to 523 Hz against 131 to 370, for extra tension.
Stereo thirdAim()
{
    return Mix(glade).add(0, charge(131, 370, 0.9)).add(0, charge(185, 523, 0.9), {.decibels = -6}).once();
}

Stereo lightningStrike()
{
    return Mix(hall).add(0, thunder(1.8)).add(0, zap(2200, 120, 0.15), {.decibels = -5}).once();
}

Stereo wallBreaks()
{
    Mix mix(glade);
    mix.add(0, blast(1800, 0.9));
    return strew(mix, pebble, 34, 0.04, 1.3, -3).once();
}

Stereo portalHit()
{
    Mix mix(hall);
    mix.add(0, blast(5000, 0.4)).add(0, zap(520, 70, 0.5), {.decibels = -4});
    // Two notes within a bar of 0.03 seconds sound as one clang.
    mix.add(0, damped(1.2, phrase(glassBell, 0.03, "C4 F#4")), {.decibels = -3});
    return mix.once();
}

Stereo portalBursts()
{
    Mix mix(hall);
    mix.add(0, blast(7000, 2.6), {.pan = -0.3}).add(0.18, thunder(3), {.decibels = -2, .pan = 0.3});
    mix.add(0, zap(900, 40, 1.5), {.decibels = -8});
    return strew(mix, glint, 24, 0.6, 3, -10).once();
}

// The names are what the game looks up and need not match the functions: `touch_ground` plays
// `land`. An entry without a third value stays at 0 dB.
constexpr Sound catalogue[] = {
    {"accept", accept, -1},
    {"back", back, -1},
    {"change", change, -4},
    {"wrong", wrong, -2},
    {"jump", jump, -3},
    {"touch_ground", land, -6},
    {"hurt", hurt},
    {"death", death},
    {"death_water", drown},
    {"catch_bonus", catchFirefly, -3},
    {"give_bonus", giveFirefly, -3},
    {"light", lightFlower},
    {"level_ended", endLevel},
    {"magnet_take_control", enterMagnet, -2},
    {"magnet_release_control", leaveMagnet, -2},
    {"canon_take_control", enterCannon, -2},
    {"canon_release_control", fireCannon},
    {"l04_boss", beastGrowl, -2},
    {"l09_open", gloomWakes},
    {"l09_bonus", gloomTakesFirefly, -3},
    {"l09_eclair", firstAim, -1},
    {"l09_eclair_0", secondAim, -1},
    {"l09_eclair_1", thirdAim, -1},
    {"l09_impact", lightningStrike, 1},
    {"l09_mur_explosion", wallBreaks},
    {"l10_impact", portalHit},
    {"l10_explosion", portalBursts, 2},
};

} // namespace

std::span<const Sound> effects()
{
    // The table lives as long as the program, so the span may be kept.
    return catalogue;
}

} // namespace kivo::content::sound
