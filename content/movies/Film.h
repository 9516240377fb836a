#pragma once

#include "paint/Canvas.h"

#include <functional>
#include <vector>

namespace kivo::content {

/// A chord of the accompaniment, which sounds until the next one starts.
struct Chord {
    double start;           ///< In seconds.
    std::vector<int> notes; ///< MIDI note numbers, the bass first.
    double chimesPerSecond; ///< Bells that run up and down the chord; 0 for none.
};

struct Score {
    std::vector<Chord> chords;
    std::vector<double> thunderclaps; ///< When they strike, in seconds.
};

/// A cut-scene: what is seen at each moment, and what is heard.
struct Film {
    /// The stage that `draw` fills, whatever the size of the video.
    static constexpr Box stage{0, 0, 640, 360};
    static constexpr int pixelsPerUnit = 2;

    double seconds;
    std::function<void(Canvas&, double time)> draw;
    Score score;
};

/// After the first level: the gloom puts out the meadow.
Film gloomFalls();
/// After the tower: the gloom bursts, flees, and Kivo follows.
Film gloomFlees();
/// The ending: the light comes home.
Film lightReturns();

} // namespace kivo::content
