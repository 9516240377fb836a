/*
 * Repeatable random numbers and smooth noise share one bit scrambler: the generator feeds it a
 * running state, the noise a mix of grid corner and seed.
 */
#include "paint/Random.h"

namespace kivo::content {
namespace {

constexpr std::uint64_t goldenRatio = 0x9e3779b97f4a7c15;

/// The SplitMix64 finaliser, as a number from 0 to 1.
double scramble(std::uint64_t bits)
{
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

double latticeValue(double x, double y, std::uint64_t seed)
{
    const auto bits = [](double whole) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)); };
    // Adding 1 keeps corner (0, 0) of seed 0 from being zero, which the scrambler would leave at
    // zero.
    return 2 * scramble((bits(x) + (bits(y) << 20) + (seed << 40) + 1) * goldenRatio) - 1;
}

} // namespace

double Random::unit()
{
    m_state += goldenRatio;
    return scramble(m_state);
}

Point Random::inDisc(double radius)
{
    const double angle = between(0, tau);
    // Without the root, points would crowd the centre: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the area.
    return polar(angle, radius * std::sqrt(unit()));
}

double noise(Point at, std::uint64_t seed)
{
    const double left = std::floor(at.x);
    const double top = std::floor(at.y);
    const double across = smoothRamp(left, left + 1, at.x);
    const auto row = [&](double y) {
        return mix(latticeValue(left, y, seed), latticeValue(left + 1, y, seed), across);
    };
    return mix(row(top), row(top + 1), smoothRamp(top, top + 1, at.y));
}

// Each octave halves both the size and the weight of the hills. Three octaves weigh 1.75 in total,
// and dividing by that keeps the range of `noise`. `octaves` must be at least 1.
double fractalNoise(Point at, int octaves, std::uint64_t seed)
{
    double sum = 0;
    double total = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(at / weight, seed + octave);
        total += weight;
        weight /= 2;
    }
    return sum / total;
}

} // namespace kivo::content
