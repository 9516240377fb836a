/*
 * Rounds each channel to one of 16 levels after adding a threshold that depends on the pixel's
 * position, so a level between two steps becomes a mix of both. The result is a new canvas.
 */
#include "paint/Dither.h"

namespace kivo::content {
namespace {

/// 255 levels become 15.
constexpr int step = 17;

/// From 0 up to, but short of, a whole step.
int thresholdAt(int x, int y, Dither dither)
{
    constexpr int ordered[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr double plasticNumber = 1.324717957244746; // Its powers spread points evenly, and never in rows.
    if (dither == Dither::Ordered)
        return ordered[y % 4][x % 4];
    return static_cast<int>(step * std::fmod((x + y / plasticNumber) / plasticNumber, 1));
}

} // namespace

Canvas ditheredTo4444(const Canvas& picture, Dither dither)
{
    const std::span<const std::uint32_t> pixels = picture.pixels();
    Canvas result(picture.width(), picture.height());
    result.shade([&](Point at) {
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        const auto channel = [&](int shift) {
            const int value = static_cast<int>(pixels[y * picture.width() + x] >> shift & 0xff);
            // With 100, which is 5 * 17 + 15, thresholds 0 and 1 give 5 and higher ones give 6.
            // Even 255 + 16 stays at 15.
            const int nibble = (value + thresholdAt(x, y, dither)) / step;
            return nibble / 15.0;
        };
        const double alpha = channel(24);
        // The shader wants straight alpha. All channels of a pixel share one threshold, so a
        // premultiplied colour never rounds above its alpha and the quotients stay within 1.
        return alpha == 0 ? Color{0, 0, 0, 0}
                          : Color{channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha};
    });
    return result;
}

} // namespace kivo::content
