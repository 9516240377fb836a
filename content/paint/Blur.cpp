/*
 * Approximates a Gaussian blur by running a moving average three times along every row and then
 * along every column. `BoxFilter` derives its width and weights from the wanted variance, and
 * `blurLines` serves both directions through its two steps. Lines are held as floats between the
 * passes, so values are rounded to bytes only once per direction.
 */
#include "paint/Blur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace kivo::content {
namespace {

using Channels = std::array<float, 4>;
using Bytes = std::array<std::uint8_t, 4>;
using Line = std::vector<Channels>;

/// Three boxes in a row are as good as a Gaussian to the eye.
constexpr int boxPasses = 3;

/// A moving average whose two outermost taps count in part, so that any sigma can be met exactly.
class BoxFilter final {
public:
    // The radius is the largest whole box whose variance doesn't exceed the wanted one; the outer
    // taps supply the rest. A sigma of 6 asks each pass for a variance of 12, which gives radius 5
    // and an outer weight of about 0.458.
    explicit BoxFilter(double variance) : m_radius(static_cast<int>((std::sqrt(12 * variance + 1) - 1) / 2))
    {
        const double r = m_radius;
        m_outerWeight =
            static_cast<float>((2 * r + 1) * (r * (r + 1) - 3 * variance) / (6 * (variance - (r + 1) * (r + 1))));
        m_normaliser = 1 / (static_cast<float>(2 * m_radius + 1) + 2 * m_outerWeight);
    }

    void apply(const Line& in, Line& out) const
    {
        const int last = static_cast<int>(in.size()) - 1;
        // Beyond the ends the outermost pixel repeats, so borders don't darken.
        const auto at = [&](int i) { return in[std::clamp(i, 0, last)]; };

        Channels sum{};
        for (int i = -m_radius; i <= m_radius; ++i)
            std::ranges::transform(sum, at(i), sum.begin(), std::plus{});
        for (int i = 0; i <= last; ++i) {
            const Channels before = at(i - m_radius - 1);
            const Channels leaving = at(i - m_radius);
            const Channels entering = at(i + m_radius + 1);
            Channels average;
            for (int c = 0; c < 4; ++c) {
                average[c] = (sum[c] + (before[c] + entering[c]) * m_outerWeight) * m_normaliser;
                // Sliding the sum costs the same for any radius. It must follow the average, which
                // still needs the window around `i`.
                sum[c] += entering[c] - leaving[c];
            }
            out[i] = average;
        }
    }

private:
    int m_radius;
    float m_outerWeight;
    float m_normaliser;
};

/// Blurs `count` lines of `length` pixels; lines start `lineStep` apart and their pixels lie `pixelStep` apart.
void blurLines(std::span<std::uint32_t> pixels, int count, int length, std::size_t lineStep, std::size_t pixelStep,
               const BoxFilter& box)
{
    Line line(length);
    Line spare(length);
    for (int index = 0; index < count; ++index) {
        std::uint32_t* first = &pixels[index * lineStep];
        for (int i = 0; i < length; ++i) {
            const auto bytes = std::bit_cast<Bytes>(first[i * pixelStep]);
            for (int c = 0; c < 4; ++c)
                line[i][c] = bytes[c];
        }
        for (int pass = 0; pass < boxPasses; ++pass) {
            // `apply` reads pixels behind the one it writes, so it needs a separate output line.
            box.apply(line, spare);
            line.swap(spare);
        }
        for (int i = 0; i < length; ++i) {
            Bytes bytes;
            for (int c = 0; c < 4; ++c)
                bytes[c] = static_cast<std::uint8_t>(line[i][c] + 0.5f); // NOLINT: never negative
            first[i * pixelStep] = std::bit_cast<std::uint32_t>(bytes);
        }
    }
}

} // namespace

void gaussianBlur(std::span<std::uint32_t> pixels, int width, int height, double sigma)
{
    if (sigma <= 0 || pixels.empty())
        return;
    // Variances add up over the passes, so each takes a third.
    const BoxFilter box(sigma * sigma / boxPasses);
    blurLines(pixels, height, width, width, 1, box);
    blurLines(pixels, width, height, 1, width, box);
}

} // namespace kivo::content
