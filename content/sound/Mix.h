#pragma once

#include "sound/Signal.h"

namespace kivo::content::sound {

/// Where a voice sits in a mix.
struct Seat {
    double decibels = 0;
    double pan = 0;      ///< From -1, left, to 1, right.
    double reverb = 0.3; ///< The share sent to the room's reverb...
    double echo = 0;     ///< ...and to its echo.
};

struct Room {
    double reverbSeconds = 1; ///< Until the reverb is 60 dB down.
    double echoSeconds = 0.2; ///< Between repeats.
};

/// Voices laid out in time, in one room.
class Mix final {
public:
    explicit Mix(Room room = {}) : m_room(room) {}

    Mix& add(double start, const Samples& voice, Seat seat = {});

    /// Everything, until the room has fallen silent.
    Stereo once() const;
    /// Exactly `seconds` long. Whatever rings past the end comes round to the start, so there is no seam to hide.
    Stereo looped(double seconds) const;

private:
    Stereo withRoom() const;

    Room m_room;
    Stereo m_dry;
    Samples m_toReverb;
    Samples m_toEcho;
};

} // namespace kivo::content::sound
