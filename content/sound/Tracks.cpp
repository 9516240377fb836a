/*
 * Holds the game's looping music as text, with one function per piece and a catalogue that pairs
 * each with a name. Each function sets a tempo, opens a section with its chords, hands out parts
 * to players, and does the same for the next section before performing the song. Parts must follow
 * the section they belong to, and the number of bars in each must divide that section's, or the
 * song throws. Eight words in a four-beat bar are eighths, and sixteen are sixteenths.
 */
#include "sound/Catalogue.h"
#include "sound/Song.h"

namespace kivo::content::sound {
namespace {

// Kivo's tune opens the game, is lost in the minor on the last level, and comes home at the end.
constexpr auto kivoChords = "C | G | Am | F | C | Em | F G | C";
// Eight bars, one for each bar of kivoChords. The bar line that closes the first literal is
// needed: without it the two would join into the word "F5E5".
constexpr auto kivoTune = "E5 - G5 - C6 - - B5 | D6 B5 G5 - | A5 - C6 - E6 - D6 C6 | A5 - - - - - G5 F5 |"
                          "E5 - G5 - C6 - - D6 | E6 B5 G5 - | A5 - C6 A5 G5 - B5 - | C6 - - .";
constexpr auto answerChords = "Fmaj7 | G | Em7 | Am | Dm7 | Em7 | Fmaj7 | Gsus G";
// Also eight bars. Its last bar holds D5, the fifth of G, which belongs to both Gsus and G.
constexpr auto answerTune = "A4 - - C5 E5 - F5 E5 | D5 - B4 G4 | G4 - - B4 D5 - E5 D5 | C5 - A4 . |"
                            "F4 - A4 - D5 - - C5 | B4 D5 G5 - | A5 - - G5 F5 - E5 - | D5 - - .";

// The last field of a drum is its pitch: "A1" is 55 Hz. Players without that field, such as the
// flautist, only play melodies here, which name their own notes.
constexpr Player kick{drum, {.decibels = -5, .reverb = 0.1}, "A1"};
constexpr Player tom{drum, {.decibels = -8, .pan = -0.3, .reverb = 0.5}, "A2"};
constexpr Player rattle{shaker, {.decibels = -21, .pan = 0.45, .reverb = 0.2}, "A8"};
constexpr Player sideDrum{snare, {.decibels = -9, .pan = 0.1}, "G3"};
// No reverb at all: the send is skipped and the bass stays dry.
constexpr Player softBass{roundBass, {.decibels = -7, .reverb = 0}, "E2"};
constexpr Player hardBass{growlBass, {.decibels = -6, .reverb = 0.05}, "Bb1"};
constexpr Player violins{strings, {.decibels = -16, .reverb = 0.6}, "G3"};
constexpr Player voices{choir, {.decibels = -16, .reverb = 0.8}, "A3"};
constexpr Player harpist{harp, {.decibels = -11, .pan = -0.35, .reverb = 0.45}, "C3"};
constexpr Player flautist{flute, {.decibels = -5, .pan = 0.15, .reverb = 0.45, .echo = 0.15}};
constexpr Player horns{horn, {.decibels = -4, .pan = -0.1, .reverb = 0.45}};
constexpr Player chimes{musicBox, {.decibels = -4, .pan = 0.15, .reverb = 0.5, .echo = 0.2}};
constexpr Player sparkle{musicBox, {.decibels = -17, .pan = 0.5, .reverb = 0.6, .echo = 0.4}, "G5"};
constexpr Player bells{glassBell, {.decibels = -4, .pan = 0.1, .reverb = 0.7, .echo = 0.25}};

/// A lullaby under the stars.
Stereo title()
{
    // A bar lasts 4 * 60 / 80 = 3 s, so the 16 bars make a loop of 48 s. Written in C, it sounds
    // in A.
    Song song({.beatsPerMinute = 80, .reverbSeconds = 2.8, .transposed = -3});
    // Over C, the harp's degrees are 0, 7, 12, 16 and 19 semitones above the root, and back. The
    // bass strikes twice a bar so that it meets both chords of "F G".
    song.section(kivoChords)
        .melody(chimes, kivoTune)
        .figure(harpist, "1 5 8 10 12 10 8 5")
        .sustain(violins)
        .figure(softBass, "1 1");
    // The sparkle's two bars are played four times, and sound only in the last three eighths of
    // every second bar. The harp's 7 is the seventh of a chord that has one, and the octave in G
    // and Am.
    song.section(answerChords)
        .melody(flautist, answerTune)
        .figure(sparkle, ". . . . . . . . | . . . . . 5 8 10")
        .figure(harpist, "1 5 7 10 12 10 8 5")
        .sustain(violins)
        .figure(softBass, "1 - - 1 5 - 1 -");
    return song.perform();
}

/// A stroll with a spring in its step.
Stereo meadow()
{
    constexpr Player mallets{marimba, {.decibels = -1, .pan = 0.1, .echo = 0.15}};
    // Strummed chords are folded into the octave from A3 up, which keeps them below most of the
    // tune.
    constexpr Player offbeats{marimba, {.decibels = -15, .pan = -0.3}, "A3"};
    constexpr auto chords = "G | Em | C | D | G | Bm | C D | G";
    constexpr auto tune = "D5 . G5 A5 B5 - A5 G5 | E5 - G5 - B4 - . . | C5 . E5 G5 A5 - G5 E5 | F#5 - A5 - D5 - . . |"
                          "D5 . G5 A5 B5 - C6 B5 | D6 - B5 - F#5 - . . | E5 G5 C6 B5 A5 - F#5 A5 | G5 - . .";

    // A bar lasts about 2.22 s, and three sections of eight bars make about 53 s.
    Song song({.beatsPerMinute = 108, .reverbSeconds = 1.7});
    // Over "C D" the bass's 5 falls on the half bar, where D has begun, so it plays A rather than
    // G.
    song.section(chords)
        .melody(mallets, tune)
        .figure(harpist, "1 5 10 5 8 5 10 5")
        .figure(softBass, "1 - . 1 5 - . .")
        .beat(rattle, ". o . x . o . x");
    // The same tune again, now on the flute. The strum falls between the beats, firm and soft in
    // turn.
    song.section(chords)
        .melody(flautist, tune)
        .strum(offbeats, ". x . o . x . o")
        .sustain(violins)
        .figure(softBass, "1 - . 1 5 - 3 .")
        .beat(kick, "o . o .")
        .beat(rattle, "o o x o o o x o");
    // A lone "." rests for a whole bar, so the sparkle answers only in every second one. The
    // closing D leads back to the G at the start of the loop.
    song.section("Cmaj7 | D | Bm7 | Em | Am7 | Bm7 | Cmaj7 | Dsus D")
        .melody(flautist, "E5 - - G5 B5 - - - | A5 - - F#5 D5 - E5 - | F#5 - - A5 D6 - - - | B5 - A5 G5 E5 - - . |"
                          "C6 - - B5 A5 - E5 - | F#5 A5 B5 - | G5 - - E5 C5 - E5 G5 | A5 - F#5 .")
        .figure(harpist, "1 5 8 10 12 10 8 5")
        .figure(sparkle, ". | . . . . . 8 5 3")
        .sustain(violins)
        .figure(softBass, "1 - - 5 8 - 5 -")
        .beat(kick, "o . . o . . . .")
        .beat(rattle, ". o x o . o x o");
    return song.perform();
}

/// Running, with the beast at Kivo's heels.
Stereo chase()
{
    constexpr Player scurry{marimba, {.decibels = -10, .pan = 0.35}, "B3"};
    constexpr Player stabs{horn, {.decibels = -14}, "G3"};
    constexpr auto chords = "Em | Em | C | B | Em | Em | F | B";
    constexpr auto tune = "E4 - . E4 G4 - B4 - | Bb4 B4 - G4 E4 - . . | E4 - . E4 G4 - C5 - | B4 - A4 G4 F#4 - . . |"
                          "E5 - . E5 D5 - B4 - | Bb4 B4 - G4 E4 - G4 - | A4 - C5 - F5 - E5 - | D#5 - B4 .";

    // A bar lasts about 1.54 s, so the 24 bars make about 37 s.
    Song song({.beatsPerMinute = 156, .reverbSeconds = 1.3});
    // Adds the shared rhythm to whichever section is open, so call it after section(). The side
    // drum's line is four bars long, with a fill in sixteenths in the last, and so needs a section
    // whose length is a multiple of four.
    const auto gallop = [&] {
        song.figure(hardBass, "1 1 8 1 1 8 1 5")
            .beat(kick, "x . . x x . . .")
            .beat(sideDrum, ". x . x | . x . x | . x . x | . . . . x . . o x . o o x o x x")
            .beat(rattle, "x o x o x o x o");
    };
    song.section(chords).melody(horns, tune).figure(scurry, "1 5 8 5 10 5 8 5");
    gallop();
    // The flute doubles the horns an octave higher: E4, 64, becomes 76.
    song.section(chords).melody(horns, tune).melody(flautist, tune, 1).strum(stabs, "x . . x . . x .");
    gallop();
    // Sixteen degrees to the bar make the marimba run twice as fast as before, at about 0.1 s a
    // note. B7 at the end leads back to E minor.
    song.section("Am | Em | Am | Em | C | D | B | B7")
        .melody(horns, "A4 - C5 E5 | G5 - - F#5 E5 - B4 - | C5 - E5 A5 | G5 - - F#5 E5 - - . |"
                       "E5 - G5 E5 | F#5 - A5 F#5 | B5 - F#5 D#5 | B4 . B4 . A4 G4 F#4 D#4")
        .figure(scurry, "1 3 5 8 5 3 1 3 5 8 10 8 5 3 5 3")
        .sustain(violins)
        .beat(tom, "x . . o . . x . | x . . o . o x x");
    gallop();
    return song.perform();
}

/// A boat song for rain and still water, in six-eight.
Stereo waters()
{
    constexpr Player keys{electricPiano, {.decibels = -5, .pan = 0.1, .reverb = 0.5, .echo = 0.3}};
    constexpr Player drops{marimba, {.decibels = -17, .pan = 0.55, .reverb = 0.6, .echo = 0.6}, "C5"};
    constexpr auto chords = "Dm7 | G | Dm7 | G | Fmaj7 | C | Bbmaj7 | Am7";
    constexpr auto tune = "A4 - D5 F5 - E5 | D5 - - B4 - . | A4 - D5 F5 - A5 | G5 - - - - . |"
                          "A5 - G5 F5 - E5 | G5 - E5 C5 - - | D5 - F5 A5 - F5 | E5 - - - - .";

    // Three beats of 60 / 88 s give a bar of about 2.05 s, which six words divide into eighths.
    // The 24 bars last about 49 s.
    Song song({.beatsPerMinute = 88, .beatsPerBar = 3, .reverbSeconds = 3});
    // The bass holds its root for five eighths and moves to the fifth on the last, as a step into
    // the next bar.
    song.section(chords)
        .melody(keys, tune)
        .figure(harpist, "1 5 8 10 8 5")
        .figure(drops, ". | . . . . 8 5")
        .figure(softBass, "1 - - - - 5");
    song.section(chords)
        .melody(flautist, tune)
        .figure(harpist, "1 5 8 12 10 8")
        .sustain(violins)
        .figure(softBass, "1 - - 5 - 1")
        .beat(rattle, "o . o x . o");
    // Asus and A take a bar each; the melody holds E5 and D5 over the first and settles on C#5,
    // the third of A, over the second.
    song.section("Bbmaj7 | C | Am7 | Dm | Gm7 | Bbmaj7 | Asus | A")
        .melody(keys, "F5 - - Bb5 - A5 | G5 - - E5 F5 G5 | C6 - - A5 - G5 | F5 - E5 D5 - - |"
                      "Bb4 - D5 G5 - F5 | D5 - F5 A5 - F5 | E5 - - D5 - - | C#5 - - - - .")
        .figure(harpist, "1 5 8 10 8 5")
        .figure(drops, ". . 5 . 8 .")
        .sustain(voices)
        .figure(softBass, "1 - - 5 - 1")
        .beat(kick, "o .")
        .beat(rattle, "o . o x . o");
    return song.perform();
}

/// Wide, cold and nearly still.
Stereo glacier()
{
    constexpr Player icicles{musicBox, {.decibels = -17, .pan = -0.45, .reverb = 0.7, .echo = 0.5}, "F#4"};

    // A bar lasts about 3.33 s, and 8 + 6 bars make about 47 s. The reverb of 4.2 s still fits in
    // the mixer's tail of 5 s.
    Song song({.beatsPerMinute = 72, .reverbSeconds = 4.2});
    // The icicles' 9 is two semitones above the octave over any chord, so it adds a note that the
    // triads lack.
    song.section("Bm | Gmaj7 | Bm | E | Gmaj7 | D | Em7 | F#sus F#")
        .melody(bells, "F#5 - B5 C#6 | D6 - F#5 - | F#5 - B5 D6 | B5 - G#5 - |"
                       "B5 - - A5 G5 - F#5 - | A5 - D5 - | E5 G5 B5 D6 | C#6 -")
        .figure(icicles, "1 5 9 5 . 8 5 .")
        .sustain(voices)
        .figure(softBass, "1");
    // Six bars long, so its lines may have one, two, three or six bars, but not four. In the last
    // bar B4 is the fourth of F#sus, and falls to A#4 just as F# arrives.
    song.section("Gmaj7 | A | F#m7 | Bm | Em7 | F#sus F#")
        .melody(flautist, "B4 - D5 F#5 | E5 - - C#5 | A4 - C#5 E5 | D5 - - C#5 B4 - - . | G4 B4 E5 D5 | B4 - A#4 .")
        .figure(sparkle, ". . 5 8")
        .figure(harpist, "1 5 8 10 12 . 10 .")
        .sustain(violins)
        .figure(softBass, "1 - - 5");
    return song.perform();
}

/// The gloom's own hall: organ, choir and war drums.
Stereo tower()
{
    constexpr Player toccata{organ, {.decibels = -12, .pan = 0.3, .reverb = 0.6}, "A3"};
    constexpr Player fullOrgan{organ, {.decibels = -5, .reverb = 0.6}};
    constexpr auto chords = "Dm | Dm | Bb | A | Dm | Gm | Eb | A";
    constexpr auto tune = "D4 - - - A4 - - G4 | F4 E4 D4 - | F4 - - - Bb4 - - A4 | G4 - F4 - E4 - - . |"
                          "D5 - - - A4 - - F4 | G4 Bb4 D5 - | Eb5 - - D5 Bb4 - G4 - | A4 - C#5 .";

    // A bar lasts about 1.9 s, so the 24 bars make about 46 s.
    Song song({.beatsPerMinute = 126, .reverbSeconds = 2.6});
    // The tom waits out one bar and then leads into the next with three strokes, four times in the
    // section.
    song.section(chords)
        .melody(horns, tune)
        .figure(toccata, "8 5 3 5 1 5 3 5")
        .figure(hardBass, "1 . 1 1 . 1 1 .")
        .beat(kick, "x . . x . . x .")
        .beat(tom, ". | . . . . . o x x");
    // The organ plays the tune an octave above the horns, whose part stays as written.
    song.section(chords)
        .melody(fullOrgan, tune, 1)
        .melody(horns, tune)
        .sustain(voices)
        .figure(hardBass, "1 1 8 1 1 8 1 5")
        .beat(kick, "x . . x . . x .")
        .beat(sideDrum, ". . x . | . . . . x . o o")
        .beat(rattle, "x o o x o o x o");
    // The organ's sixteen degrees bend to each chord: their 3 is three semitones up in Edim but
    // five in Asus. The tom's fill comes in bars 4 and 8.
    song.section("Gm | Dm | Bb | F | Gm | Edim | Asus | A7")
        .melody(horns, "Bb4 - D5 G5 | F5 - - E5 D5 - A4 - | Bb4 - D5 F5 | A5 - - G5 F5 - C5 - |"
                       "D5 - G5 Bb5 | G5 - E5 Bb4 | A4 D5 E5 - | G5 E5 C#5 A4")
        .figure(toccata, "1 3 5 8 5 3 5 8 10 8 5 8 5 3 5 3")
        .sustain(voices)
        .figure(hardBass, "1 1 1 1 1 1 5 8")
        .beat(kick, "x x x x")
        .beat(sideDrum, ". x . x")
        .beat(tom, ". | . | . | x . x o x o x x");
    return song.perform();
}

/// Alone in the dark, to a heartbeat.
Stereo abyss()
{
    constexpr Player pulse{growlBass, {.decibels = -11, .reverb = 0.2, .echo = 0.3}, "C2"};
    // Sixteen words to the bar: a firm stroke and a soft one about 0.17 s apart at this tempo,
    // twice a bar.
    constexpr auto heartbeat = "x o . . . . . . x o . . . . . .";

    Song song({.beatsPerMinute = 88, .reverbSeconds = 3.8});
    // Kivo's tune step for step, but in the minor. It is written out because transposing moves
    // every note alike and cannot flatten only some. B5 stays natural in bar 7, being the third of
    // G.
    song.section("Cm | Gm | Ab | Fm | Cm | Eb | Fm G | Cm")
        .melody(bells, "Eb5 - G5 - C6 - - Bb5 | D6 Bb5 G5 - | Ab5 - C6 - Eb6 - D6 C6 | Ab5 - - - - - G5 F5 |"
                       "Eb5 - G5 - C6 - - D6 | Eb6 Bb5 G5 - | Ab5 - C6 Ab5 G5 - B5 - | C6 - - .")
        .sustain(voices)
        .figure(pulse, "1 . 1 1 . 1 . 1")
        .beat(kick, heartbeat);
    // Over Gsus the horns hold C5, its fourth, which falls to B4 when G comes. G then leads back
    // to C minor at the seam.
    song.section("Ab | Fm | Db | Cm | Ab | Db | Gsus | G")
        .melody(horns, "C4 - Eb4 Ab4 | G4 - F4 - | F4 - Ab4 Db5 | C5 - G4 . |"
                       "Ab4 - C5 Eb5 | F5 - - Eb5 Db5 - Ab4 - | C5 - - D5 | B4 - G4 .")
        .figure(harpist, "1 5 8 10 8 5 12 10 8 5 8 10 12 10 8 5")
        .sustain(violins)
        .figure(pulse, "1 1 8 1 1 8 1 1")
        .beat(kick, heartbeat)
        .beat(tom, ". | . . . . . . o x");
    return song.perform();
}

/// The light has come home, and everybody plays.
Stereo dawn()
{
    // Sounds in D, five semitones above the title's setting of the same tune.
    Song song({.beatsPerMinute = 92, .reverbSeconds = 2.6, .transposed = 2});
    // The horns take the tune an octave below the chimes. In the harp's line, 15 is index 0 plus
    // two octaves, so 24 semitones above the root.
    song.section(kivoChords)
        .melody(horns, kivoTune, -1)
        .melody(chimes, kivoTune)
        .figure(harpist, "1 5 8 10 12 10 8 5 1 5 8 10 12 15 12 10")
        .sustain(violins)
        .sustain(voices)
        .figure(softBass, "1 - - 1 1 - 5 -")
        .beat(kick, "x . . o x . . .")
        .beat(sideDrum, ". o . o | . . . . o . . . . . . . o . o o");
    // The tom's line fills the whole section and sounds only in its last bar, to drive into the
    // repeat. That bar has twelve words, so its strokes are triplets against the others' eighths.
    song.section(answerChords)
        .melody(flautist, answerTune)
        .figure(sparkle, ". 1 5 8 . 5 3 5")
        .figure(harpist, "1 5 8 10 12 10 8 5")
        .sustain(violins)
        .figure(softBass, "1 - - 5 8 - 5 -")
        .beat(rattle, "o o x o o o x o")
        .beat(tom, ". | . | . | . | . | . | . | . . . . o o o o x o x x");
    return song.perform();
}

/// Kivo's tune as a waltz, to go home by.
Stereo credits()
{
    constexpr Player afterbeats{electricPiano, {.decibels = -18, .pan = -0.2}, "G3"};
    constexpr auto chords = "C | C | G | G | Am | Am | F | F | C | C | Em | Em | F | G7 | C | C";
    constexpr auto tune = "E5 - G5 | C6 - B5 | D6 - B5 | G5 - . | A5 - C6 | E6 D6 C6 | A5 | - G5 F5 |"
                          "E5 - G5 | C6 - D6 | E6 - B5 | G5 - . | A5 C6 A5 | G5 - B5 | C6 | - . .";

    // A bar is 3 * 60 / 144 = 1.25 s, so the 32 bars last 40 s.
    Song song({.beatsPerMinute = 144, .beatsPerBar = 3, .transposed = -5});
    // Each bar of the original tune is spread over two here, which is why most chords come twice.
    // "A5 | - G5 F5" holds A5 across the bar line, for one bar and a third.
    song.section(chords).melody(chimes, tune).strum(afterbeats, ". . x . x .").figure(softBass, "1 - . | 5 - .");
    // The melody picks out the notes that change the chords: Bb5 in C7, Ab5 in Fm, C#6 in A7. The
    // final G7 leads back to C.
    song.section("F | G | Em | Am | Dm | G | C | C7 | F | Fm | C | A7 | Dm | Dm7 | Gsus | G7")
        .melody(flautist, "A5 - C6 | B5 - D6 | G5 - B5 | C6 - B5 - A5 - | F5 A5 D6 | B5 - G5 | E6 - C6 | Bb5 - . |"
                          "A5 C6 F6 | F6 - Ab5 | G5 C6 E6 | E6 - C#6 | D6 - A5 | F5 A5 C6 | D6 - C6 | B5 G5 F5")
        .figure(harpist, "1 5 8 10 12 10")
        .sustain(violins)
        .figure(softBass, "1 - 5")
        .beat(rattle, ". x o");
    return song.perform();
}

// Holds the functions themselves, so no music is rendered until an entry's make is called. The
// names become file names, so renaming one renames the MP3.
constexpr Sound catalogue[] = {
    {"music", title},      {"Kivo_lvl1", meadow},  {"15_kivo_boss02", chase},
    {"Kivo_lvl5", waters}, {"Kivo_lvl8", glacier}, {"15_kivo_boss", tower},
    {"Kivo_lvl10", abyss}, {"fin_kivov2", dawn},   {"Kivo_Credits_Music", credits},
};

} // namespace

std::span<const Sound> tracks()
{
    // The array has static storage, so the span stays valid after the call.
    return catalogue;
}

} // namespace kivo::content::sound
