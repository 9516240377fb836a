/*
 * Turns a picture into a PNG with a palette by median-cut-like clustering of its premultiplied
 * colours. The pixels are first counted per distinct colour, then the colours are split into
 * clusters until there are 256 or each holds a single colour. Each cluster's mean becomes a
 * palette entry, and a map from colour to entry turns the pixels into indexes for libpng. The
 * clusters are views into one vector of tallies, which must outlive them.
 */
#include "paint/IndexedPng.h"

#include "paint/Canvas.h"

#include <png.h>

#include <array>
#include <bit>
#include <stdexcept>
#include <unordered_map>

namespace kivo::content {
namespace {

constexpr std::size_t paletteSize = 256;
constexpr int channels = 4;

/// One premultiplied colour of the picture, and how many pixels have it.
struct Tally {
    // As 0xAARRGGBB; `channel` rotates it to 0xRRGGBBAA, so that index 0 reads the top byte.
    std::uint32_t pixel;
    double count;

    /// Red, green, blue, alpha.
    int channel(int index) const { return static_cast<int>(std::rotl(pixel, 8) >> (24 - 8 * index) & 0xff); }
};

/// Colours that will share one entry of the palette.
struct Cluster {
    explicit Cluster(std::span<Tally> colors) : tallies(colors)
    {
        for (int index = 0; index < channels; ++index) {
            double count = 0, sum = 0, squares = 0;
            for (const Tally& tally : tallies) {
                const double value = tally.channel(index);
                count += tally.count;
                sum += tally.count * value;
                squares += tally.count * value * value;
            }
            mean[index] = sum / count;
            // The spread is the sum of squared distances from the mean, weighted by pixels: three
            // pixels of 10 and one of 50 have mean 20 and spread 2800 - 80 * 20 = 1200. A lone
            // colour keeps error 0 even if rounding leaves a residue, because it cannot be split.
            if (const double spread = squares - sum * mean[index]; tallies.size() > 1 && spread > error) {
                error = spread;
                widestChannel = index;
            }
        }
    }

    std::span<Tally> tallies;
    std::array<double, channels> mean{};
    // The largest spread of a single channel, not the sum over the channels; 0 means there is
    // nothing to split.
    double error = 0;
    int widestChannel = 0;
};

std::vector<Tally> talliesOf(std::span<const std::uint32_t> pixels)
{
    std::vector<std::uint32_t> sorted(pixels.begin(), pixels.end());
    // Sorting puts equal pixels side by side, so comparing with the last tally is enough to count
    // them.
    std::ranges::sort(sorted);
    std::vector<Tally> tallies;
    for (const std::uint32_t pixel : sorted) {
        if (tallies.empty() || tallies.back().pixel != pixel)
            tallies.push_back({pixel, 0});
        ++tallies.back().count;
    }
    return tallies;
}

/// Halves the cluster that fits its colours worst, again and again.
std::vector<Cluster> clustersOf(std::span<Tally> tallies)
{
    std::vector<Cluster> clusters{Cluster(tallies)};
    while (clusters.size() < paletteSize) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        if (worst.error == 0)
            break;
        const auto isLow = [&](const Tally& tally) {
            return tally.channel(worst.widestChannel) < worst.mean[worst.widestChannel];
        };
        // `partition` reorders the caller's tallies in place. The mean lies between the lowest and
        // highest value of the widest channel, so neither half is empty.
        const std::span<Tally> all = worst.tallies;
        const auto firstHigh = std::partition(all.begin(), all.end(), isLow);
        // `worst` refers into `clusters`, so it must be overwritten before `emplace_back`, which
        // may move the elements; `all` keeps the old range for the second half.
        worst = Cluster({all.begin(), firstHigh});
        clusters.emplace_back(std::span(firstHigh, all.end()));
    }
    return clusters;
}

std::array<png_byte, channels> straightColorOf(const Cluster& cluster)
{
    // The means are premultiplied while PNG stores straight colour. Rounding alpha first can push
    // a quotient past the limit: red and alpha of 10.4 give 10.4 * 255 / 10 = 265, hence the cap
    // at 255.
    const double alpha = std::round(cluster.mean[3]);
    const auto straight = [&](int index) {
        return static_cast<png_byte>(alpha == 0 ? 0 : std::min(255.0, std::round(cluster.mean[index] * 255 / alpha)));
    };
    return {straight(0), straight(1), straight(2), static_cast<png_byte>(alpha)};
}

} // namespace

std::string encodeIndexedPng(const Canvas& picture)
{
    std::vector<Tally> tallies = talliesOf(picture.pixels());
    std::vector<std::array<png_byte, channels>> palette;
    std::unordered_map<std::uint32_t, png_byte> indexOf;
    for (const Cluster& cluster : clustersOf(tallies)) {
        for (const Tally& tally : cluster.tallies)
            indexOf[tally.pixel] = static_cast<png_byte>(palette.size());
        palette.push_back(straightColorOf(cluster));
    }
    std::vector<png_byte> indexes;
    for (const std::uint32_t pixel : picture.pixels())
        indexes.push_back(indexOf[pixel]);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width();
    image.height = picture.height();
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = palette.size();
    // This is an upper bound for the file; the write call replaces `size` with the length really
    // used, and the string is cut to that afterwards.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, indexes.data(), 0, palette.data()))
        throw std::runtime_error(std::string("the picture cannot be encoded as PNG: ") + image.message);
    file.resize(size);
    return file;
}

} // namespace kivo::content
