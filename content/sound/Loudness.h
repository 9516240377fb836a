#pragma once

#include "sound/Signal.h"

namespace kivo::content::sound {

double peakOf(const Stereo& sound);

/// How loud a sound is to the ear, in LUFS: as ITU-R BS.1770 measures it, without the gate.
double averageLoudness(const Stereo& sound);
/// The same over its loudest fifth of a second, which is how a short sound is judged.
double topLoudness(const Stereo& sound);

/// Turns a sound up or down by `decibels`, and rounds off any peak that could clip once it is encoded.
Stereo amplified(Stereo sound, double decibels);

} // namespace kivo::content::sound
