#pragma once

#include "movies/Film.h"

#include <vector>

namespace kivo::content {

inline constexpr int soundtrackRate = 44100;

/// Mono samples, faded out at the end and about as loud as the music of the game.
std::vector<float> playScore(const Score& score, double seconds);

} // namespace kivo::content
