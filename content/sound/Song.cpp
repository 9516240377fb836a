/*
 * Turns written parts into timed, pitched voices in one mix. section() sets the chords and the
 * place in time; each part added after it is repeated to fill that section, matched to the chord
 * sounding at each step, and rendered into the mix at once. perform() then folds the whole into a
 * loop. Chord words are views into the caller's text, which must outlive the section.
 */
#include "sound/Song.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kivo::content::sound {
namespace {

/// A dotted eighth, which falls between the notes of most lines.
constexpr double echoBeats = 0.75;

double decibelsOf(const Step& stroke)
{
    // Any other word counts as a firm stroke.
    return stroke.word == "o" ? -7 : 0;
}

} // namespace

Song::Song(Setting setting)
    : m_barSeconds(setting.beatsPerBar * 60 / setting.beatsPerMinute),
      m_transposed(setting.transposed),
      m_mix({.reverbSeconds = setting.reverbSeconds, .echoSeconds = echoBeats * 60 / setting.beatsPerMinute})
{
}

Song& Song::section(std::string_view chords)
{
    // Must come before the chords are replaced, as it counts the bars of the section that is
    // ending.
    m_barsBefore += m_chords.bars;
    m_chords = Line(chords);
    return *this;
}

Song& Song::melody(const Player& player, std::string_view notes, int octavesUp)
{
    for (const Step& step : throughSection(notes))
        play(player, noteNumber(step.word) + 12 * octavesUp, step);
    return *this;
}

Song& Song::figure(const Player& player, std::string_view degrees)
{
    // The chord is looked up where the step starts, so a held degree keeps its pitch when the
    // chord changes under it.
    for (const Step& step : throughSection(degrees))
        play(player, harmonyAt(step.start).degree(std::stoi(std::string(step.word)), lowestOf(player)), step);
    return *this;
}

Song& Song::sustain(const Player& player)
{
    for (const Step& step : m_chords.steps)
        playChord(player, step, 0);
    return *this;
}

Song& Song::strum(const Player& player, std::string_view strokes)
{
    for (const Step& step : throughSection(strokes))
        playChord(player, step, decibelsOf(step));
    return *this;
}

Song& Song::beat(const Player& player, std::string_view strokes)
{
    for (const Step& step : throughSection(strokes))
        play(player, lowestOf(player), step, decibelsOf(step));
    return *this;
}

Stereo Song::perform() const
{
    return m_mix.looped((m_barsBefore + m_chords.bars) * m_barSeconds);
}

std::vector<Step> Song::throughSection(std::string_view text) const
{
    const Line line(text);
    // Testing for zero first guards the remainder. A line of 2 bars is played four times in a
    // section of 8; one of 3 bars throws.
    if (line.bars == 0 || m_chords.bars % line.bars != 0)
        throw std::invalid_argument("\"" + std::string(text) + "\" does not fit its section");
    std::vector<Step> steps;
    for (int bar = 0; bar < m_chords.bars; bar += line.bars) {
        for (const Step& step : line.steps)
            steps.push_back({step.word, bar + step.start, step.length});
    }
    return steps;
}

Harmony Song::harmonyAt(double bar) const
{
    constexpr double rounding = 1e-6;
    // Searching backwards finds the latest chord that has begun. The margin lets a step that
    // starts with a chord find it even if the two fractions round differently. Over "F G", a step
    // at 0.5 gets G.
    const auto chord = std::find_if(m_chords.steps.rbegin(), m_chords.steps.rend(),
                                    [&](const Step& step) { return step.start < bar + rounding; });
    if (chord == m_chords.steps.rend())
        throw std::invalid_argument("a section must start with a chord");
    return Harmony(chord->word);
}

int Song::lowestOf(const Player& player) const
{
    // play() adds the transposition to every note, so it is taken off here. The limit, and a
    // drum's pitch, thus stay as they sound: "A1" is 33, becomes 36 at -3, and is played as 33.
    return noteNumber(player.lowest) - m_transposed;
}

void Song::playChord(const Player& player, const Step& step, double decibels)
{
    // Notes of a chord go to alternate sides of the player's seat.
    double side = 0.4;
    for (const int note : harmonyAt(step.start).voicing(lowestOf(player))) {
        play(player, note, step, decibels, side);
        side = -side;
    }
}

void Song::play(const Player& player, int note, const Step& step, double decibels, double pan)
{
    // No player strikes two notes quite alike, or quite on time.
    Seat seat = player.seat;
    // Both draws come from one generator with a fixed seed, so adding or moving a part changes the
    // touch of the notes after it.
    seat.decibels += decibels + m_touch.around(1);
    seat.pan = std::clamp(seat.pan + pan, -1.0, 1.0);
    // The delay is positive, so even the first note starts after zero, as Mix::add needs.
    const double start = (m_barsBefore + step.start) * m_barSeconds + m_touch.between(0.002, 0.008);
    m_mix.add(start, player.instrument(hertz(note + m_transposed), step.length * m_barSeconds), seat);
}

} // namespace kivo::content::sound
