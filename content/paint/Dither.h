#pragma once

#include "paint/Canvas.h"

namespace kivo::content {

enum class Dither {
    Ordered,   ///< Packs small, but shows its grid when enlarged.
    Scattered, ///< An even grain without a pattern.
};

/// Saves the gradients of a picture of which the game keeps four bits a channel.
Canvas ditheredTo4444(const Canvas& picture, Dither dither);

} // namespace kivo::content
