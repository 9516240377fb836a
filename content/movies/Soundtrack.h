#pragma once

#include "movies/Film.h"

#include <vector>

namespace kivo::content {

inline constexpr int soundtrackRate = 44100;

/// Mono samples, faded out at the end and brought to the same peak for every film.
std::vector<float> playScore(const Score& score, double seconds);

} // namespace kivo::content
