/*
 * Names the pixel formats a texture can be created with, under fixed numbers.
 */
#pragma once

namespace kivo {

enum class PixelFormat { RGBA8888 = 0, RGB565 = 2, RGBA4444 = 6 };

} // namespace kivo
