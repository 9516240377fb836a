#pragma once

#include "sound/Instruments.h"
#include "sound/Mix.h"
#include "sound/Notation.h"

namespace kivo::content::sound {

struct Player {
    Instrument instrument;
    Seat seat;
    /// The bottom of the octave in which it plays chords and figures; for a drum, its pitch.
    std::string_view lowest = "C4";
};

/// A looping track, written section by section: first the chords, then what each player does over them.
/// Lines are in the notation of `Line`, and repeat until their section is full.
class Song final {
public:
    struct Setting {
        double beatsPerMinute;
        int beatsPerBar = 4;
        double reverbSeconds = 2;
        int transposed = 0; ///< Semitones from what is written to what sounds.
    };

    explicit Song(Setting setting);

    /// Starts the next section, which is as long as its chords: "C | Am | F G".
    Song& section(std::string_view chords);

    /// Notes by name: "E5 - G5 C6".
    Song& melody(const Player& player, std::string_view notes, int octavesUp = 0);
    /// Degrees of whichever chord is sounding: "1 5 8 10".
    Song& figure(const Player& player, std::string_view degrees);
    /// Every chord, held for as long as it lasts.
    Song& sustain(const Player& player);
    /// The chord in a rhythm: "x" is a firm stroke and "o" a soft one.
    Song& strum(const Player& player, std::string_view strokes);
    /// A drum in such a rhythm.
    Song& beat(const Player& player, std::string_view strokes);

    Stereo perform() const;

private:
    std::vector<Step> throughSection(std::string_view text) const;
    Harmony harmonyAt(double bar) const;
    int lowestOf(const Player& player) const;
    void playChord(const Player& player, const Step& step, double decibels);
    void play(const Player& player, int note, const Step& step, double decibels = 0, double pan = 0);

    double m_barSeconds;
    int m_transposed;
    Mix m_mix;
    Random m_touch{1};
    int m_barsBefore = 0;
    Line m_chords{""};
};

} // namespace kivo::content::sound
