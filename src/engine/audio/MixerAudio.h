#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace kivo {

/// Sound through SDL2_mixer; silent if there is no audio device.
std::unique_ptr<AudioBackend> makeMixerAudio();

} // namespace kivo
