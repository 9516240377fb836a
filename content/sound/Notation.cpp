/*
 * Reads the text notation for notes, chords and rhythms. A line is split into bars and then words,
 * which become timed steps without being interpreted; note names and chord names are parsed later,
 * by whoever knows what the words mean. Misspelt names throw.
 */
#include "sound/Notation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kivo::content::sound {
namespace {

constexpr int octave = 12;

struct Quality {
    std::string_view suffix;
    std::array<int, 3> intervals;
};

constexpr Quality qualities[] = {
    {"", {4, 7, octave}}, {"m", {3, 7, octave}},   {"7", {4, 7, 10}},       {"maj7", {4, 7, 11}},
    {"m7", {3, 7, 10}},   {"sus", {5, 7, octave}}, {"dim", {3, 6, octave}},
};

[[noreturn]] void refuse(std::string_view word)
{
    throw std::invalid_argument("cannot read \"" + std::string(word) + "\" in a score");
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        // At the last part find() returns npos, which is cut to the text's size. Empty parts are
        // dropped, so doubled spaces and a closing bar line do no harm.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

struct Spelling {
    int semitonesAboveC;
    std::string_view rest;
};

Spelling readLetter(std::string_view name)
{
    // A letter's position in this string is its number of semitones above C: D is at 2, F at 5, B
    // at 11. An empty name would be found at 0, hence the separate test.
    const std::size_t key = std::string_view("C D EF G A B").find(name.substr(0, 1));
    if (name.empty() || key == std::string_view::npos)
        refuse(name);
    const int accidental = name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
    return {static_cast<int>(key) + accidental, name.substr(accidental ? 2 : 1)};
}

int firstFrom(int lowest, int note)
{
    // The remainder of a negative number is negative in C++, so an octave is added and the
    // remainder taken again. For C (0) from 55 up: -55 % 12 is -7, then 5, giving 60.
    return lowest + ((note - lowest) % octave + octave) % octave;
}

} // namespace

Line::Line(std::string_view text)
{
    // Kept across bars, so that "-" can hold a note over a bar line. Starting at rest means that a
    // leading "-" never reaches for a step that does not exist.
    bool resting = true;
    for (const std::string_view bar : split(text, '|')) {
        const std::vector<std::string_view> words = split(bar, ' ');
        const auto count = static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] != "-") {
                resting = words[i] == ".";
                if (!resting)
                    steps.push_back({words[i], bars + static_cast<double>(i) / count, 0});
            }
            if (!resting)
                steps.back().length += 1 / count;
        }
        ++bars;
    }
}

int noteNumber(std::string_view name)
{
    const auto [semitones, rest] = readLetter(name);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9')
        refuse(name);
    // "C4" gives 0 + 12 * 5 = 60.
    return semitones + octave * (rest[0] - '0' + 1);
}

Harmony::Harmony(std::string_view name)
{
    const auto [root, suffix] = readLetter(name);
    const auto* quality = std::ranges::find(qualities, suffix, &Quality::suffix);
    if (quality == std::end(qualities))
        refuse(name);
    m_root = root;
    m_intervals = quality->intervals;
}

std::vector<int> Harmony::voicing(int lowest) const
{
    std::vector<int> notes{firstFrom(lowest, m_root)};
    for (const int interval : m_intervals) {
        // Folded into one octave, this would only double the root. From 55 up, "Am" gives 57, 60,
        // 64 and "C" gives 60, 64, 55.
        if (interval != octave)
            notes.push_back(firstFrom(lowest, m_root + interval));
    }
    return notes;
}

int Harmony::degree(int degree, int lowest) const
{
    const auto [third, fifth, seventh] = m_intervals;
    // Degrees 2, 4 and 6 are the same over any chord. Degree 10 is index 2 plus one octave, so the
    // third again; in a chord without a seventh, 7 equals 8. Degree 0 makes at() throw.
    const std::array scale{0, 2, third, 5, fifth, 9, seventh};
    return firstFrom(lowest, m_root) + scale.at((degree - 1) % 7) + octave * ((degree - 1) / 7);
}

} // namespace kivo::content::sound
