#pragma once

#include "sound/Signal.h"

namespace kivo::content::sound {

/// Plays one note that is held for `seconds`. The samples run on for as long as it rings.
using Instrument = Samples (*)(double hertz, double seconds);

// Struck and plucked: these ring for their own time.
Samples musicBox(double hertz, double seconds);
Samples glassBell(double hertz, double seconds);
Samples marimba(double hertz, double seconds);
Samples harp(double hertz, double seconds);

// Held.
Samples flute(double hertz, double seconds);
Samples horn(double hertz, double seconds);
Samples organ(double hertz, double seconds);
Samples strings(double hertz, double seconds);
Samples choir(double hertz, double seconds);
Samples electricPiano(double hertz, double seconds);
Samples roundBass(double hertz, double seconds);
Samples growlBass(double hertz, double seconds);

// Drums, tuned by their pitch.
Samples drum(double hertz, double seconds);
Samples snare(double hertz, double seconds);
Samples shaker(double hertz, double seconds);

/// A crack and a long roll.
Samples thunder(double seconds);

} // namespace kivo::content::sound
