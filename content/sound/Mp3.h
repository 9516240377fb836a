#pragma once

#include "sound/Signal.h"

#include <string>

namespace kivo::content::sound {

enum class Playback {
    Once,
    Music, ///< Its end joins its start.
    Drone, ///< The same, in the finest quality: a bare hum has nothing to hide the least step at the seam.
};

/// The bytes of an MP3 file that decodes to exactly the length of `sound`.
std::string encodeMp3(const Stereo& sound, Playback playback);

} // namespace kivo::content::sound
