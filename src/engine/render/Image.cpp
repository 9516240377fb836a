/*
 * Reads and writes PNG files through libpng's simplified API. Loading reads the header first and
 * checks the claimed size before any pixel memory is taken, then decodes to RGBA and
 * premultiplies.
 */
#include "engine/render/Image.h"

#include <png.h>

namespace kivo {

namespace {

/// A header may claim any size; nothing larger is believed.
constexpr png_uint_32 LONGEST_SIDE = 8192;

// Frees libpng's state on every way out, early returns included. Copies are forbidden because each
// would free the same state.
struct PngImage : png_image {
    PngImage() : png_image() { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

} // namespace

std::optional<Image> Image::loadPng(const std::string& path, bool decode)
{
    PngImage png;
    if (!png_image_begin_read_from_file(&png, path.c_str()) || png.width > LONGEST_SIDE || png.height > LONGEST_SIDE)
        return std::nullopt;

    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    if (!decode)
        return image;

    png.format = PNG_FORMAT_RGBA;
    image.pixels.resize(std::size_t{png.width} * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    for (Color4& pixel : image.pixels) {
        // An opaque pixel is the same premultiplied, so it is left alone. A wholly clear one takes
        // the default colour, whatever the file held.
        if (pixel.a != OPAQUE)
            pixel = pixel.a == 0 ? Color4{} : pixel.premultiplied();
    }
    return image;
}

bool Image::savePng(const std::string& path) const
{
    PngImage png;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An image that was loaded without decoding has no pixels, so it fails here before a file is
    // written.
    return !pixels.empty() && png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr);
}

} // namespace kivo
