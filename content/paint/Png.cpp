/*
 * Writes a picture as an RGBA PNG of 8 bits a channel, held in a string. The premultiplied pixels
 * are first converted to straight bytes, then `compress` feeds them to libpng row by row, and
 * `append` collects the output. The buffers live in `encodePng`, outside the function that a
 * libpng error leaves by a long jump.
 */
#include "paint/Png.h"

#include "paint/Canvas.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <stdexcept>

namespace kivo::content {
namespace {

std::vector<png_byte> straightRgba(const Canvas& picture)
{
    std::vector<png_byte> bytes(picture.pixels().size() * 4);
    png_byte* out = bytes.data();
    for (const std::uint32_t pixel : picture.pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = pixel >> shift & 0xff;
            // Only partly transparent pixels need the division; adding half of alpha rounds to
            // nearest. Channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            const bool isPartial = alpha != 0 && alpha != 255;
            *out++ = static_cast<png_byte>(isPartial ? std::min(255u, (channel * 255 + alpha / 2) / alpha) : channel);
        }
        *out++ = static_cast<png_byte>(alpha);
    }
    return bytes;
}

void append(png_structp png, png_bytep bytes, std::size_t count)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

/// libpng reports errors by a long jump, so nothing with a destructor lives in here.
bool compress(png_structp png, png_infop info, const png_byte* rgba, std::size_t width, std::size_t height)
{
    // An error in a later libpng call comes back to this line with a non-zero value, so it must be
    // set up before those calls.
    if (setjmp(png_jmpbuf(png)))
        return false;
    // On smooth gradients this is as small as the defaults, and several times as quick.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (std::size_t row = 0; row < height; ++row)
        png_write_row(png, rgba + row * width * 4);
    png_write_end(png, info);
    return true;
}

} // namespace

std::string encodePng(const Canvas& picture)
{
    const std::vector<png_byte> rgba = straightRgba(picture);
    std::string file;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Hands over `file` as the pointer that `append` gets back; a string has nothing to flush,
    // hence the empty function.
    png_set_write_fn(png, &file, append, [](png_structp) {});
    const bool succeeded = info && compress(png, info, rgba.data(), picture.width(), picture.height());
    // Comes before the check, so libpng's structures are released on failure as well.
    png_destroy_write_struct(&png, &info);

    if (!succeeded)
        throw std::runtime_error("the picture cannot be encoded as PNG");
    return file;
}

} // namespace kivo::content
