#pragma once

#include "sound/Signal.h"

#include <span>
#include <string_view>

namespace kivo::content::sound {

/// One MP3 file of the pack.
struct Sound {
    std::string_view name; ///< As the game asks for it.
    Stereo (*make)();
    double decibels = 0; ///< Above the others of its kind. What is heard all the time stands back.
};

/// In LUFS. With its default options the game plays effects 15 dB below music, so they are stored that much louder.
inline constexpr double trackLoudness = -24;
inline constexpr double effectLoudness = -9;

std::span<const Sound> tracks();
std::span<const Sound> effects();
/// Effects that repeat for as long as something goes on.
std::span<const Sound> loops();

} // namespace kivo::content::sound
