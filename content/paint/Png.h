#pragma once

#include <string>

namespace kivo::content {

class Canvas;

/// The bytes of an 8-bit RGBA PNG file with straight alpha.
std::string encodePng(const Canvas& picture);

} // namespace kivo::content
