#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace kivo {

/// Premultiplied pixels in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels = {};

    /// Nothing if the file is missing or broken. Without `decode` only the size is read. Safe on any thread.
    static std::optional<Image> loadPng(const std::string& path, bool decode = true);
    /// Writes the pixels as they are.
    bool savePng(const std::string& path) const;

    Color4 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace kivo
