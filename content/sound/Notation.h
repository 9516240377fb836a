#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace kivo::content::sound {

/// One note, chord or stroke. Times are in bars.
struct Step {
    std::string_view word;
    double start;
    double length;
};

/// A line of music, such as "E5 - G5 . | C6". Bars are parted by "|", and the words of a bar share it equally;
/// "-" holds the word before it and "." is a rest. It points into the text that it was read from.
struct Line {
    explicit Line(std::string_view text);

    std::vector<Step> steps;
    int bars = 0;
};

/// The MIDI number of a note such as "C4", "F#5" or "Bb2". Throws if it is misspelt.
int noteNumber(std::string_view name);

/// A chord such as "C", "F#m", "Bbmaj7", "Am7", "G7", "Dsus" or "Bdim". Throws if it is misspelt.
class Harmony final {
public:
    explicit Harmony(std::string_view name);

    /// Its notes, each turned into the octave from `lowest` up, so that one chord moves smoothly to the next.
    std::vector<int> voicing(int lowest) const;
    /// 1 is the first root from `lowest` up; 3, 5, 8, 10 and so on climb from there.
    int degree(int degree, int lowest) const;

private:
    int m_root;
    std::array<int, 3> m_intervals; ///< Semitones to the third, the fifth and the seventh (or the octave).
};

} // namespace kivo::content::sound
