#pragma once

#include "movies/Film.h"

#include <filesystem>

namespace kivo::content {

/// Writes H.264 and AAC into the container that the file's extension names. A failure throws.
void encodeFilm(const Film& film, const std::filesystem::path& file);

} // namespace kivo::content
