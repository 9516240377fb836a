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

/// In LUFS. The game plays effects at about a third of the volume of music, so they are stored louder.
inline constexpr double trackLoudness = -20;
inline constexpr double effectLoudness = -12;

std::span<const Sound> tracks();
std::span<const Sound> effects();
/// Effects that repeat for as long as something goes on.
std::span<const Sound> loops();

} // namespace kivo::content::sound
