#pragma once

#include <string>

namespace kivo::content {

class Canvas;

/// The bytes of a PNG file of at most 256 colours, chosen to suit the picture. For a tile of scenery the loss cannot
/// be seen, and the file is less than half the size.
std::string encodeIndexedPng(const Canvas& picture);

} // namespace kivo::content
