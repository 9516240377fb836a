#pragma once

#include <cstdint>
#include <span>

namespace kivo::content {

/// Blurs premultiplied pixels in place, in a time that does not depend on `sigma`.
void gaussianBlur(std::span<std::uint32_t> pixels, int width, int height, double sigma);

} // namespace kivo::content
